// Pins what label batches of built-in templates draw, so that work on the engine's speed cannot
// change a printed page unnoticed: each case's PDF, without its creation date, must keep the
// checksum it had when the case was written (with Qt 6.4.2, whose name the file carries).

#include "modelos/SalvarModelo.h"
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/PdfOutput.h"
#include "plataforma/relatorio/Report.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QHashSeed>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;
using plataforma::FieldType;
using plataforma::Money;

namespace {

const QString PipelineName = u"Selecionados"_s;

// Products with short, wrapped and accented descriptions, prices from cents to thousands, each
// printed once or twice in a row; one bar code cannot be encoded and prints nothing.
void fill(plataforma::MemTable& table) {
    struct Product {
        const char16_t* barcode;
        const char16_t* description;
        double price;
        int copies;
    };
    static const Product products[] = {
        {u"7891000315507", u"DIPIRONA SÓDICA 500MG 10 COMPRIMIDOS", 3.5, 2},
        {u"7896004000013", u"PARACETAMOL 750MG", 12.99, 1},
        {u"7891234567895", u"SHAMPOO ANTICASPA 200ML FRASCO COM VÁLVULA", 1234.5, 1},
        {u"7890000000000", u"ESCOVA DENTAL MACIA", 0.05, 2},
        {u"7891234567890", u"CÓDIGO COM DÍGITO ERRADO", 7.77, 1},
        {u"0000000000000", u"VITAMINA C EFERVESCENTE 1G 10 COMPRIMIDOS", 45.9, 1},
        {u"7898357410015", u"ÁGUA OXIGENADA 10 VOLUMES", 2.49, 3},
    };
    for (const Product& product : products) {
        for (int i = 0; i < product.copies; ++i) {
            table.append();
            table.setString("CBARRAS", QString::fromUtf16(product.barcode));
            table.setString("CDESCRICAO", QString::fromUtf16(product.description));
            table.setFloat("CPRECO", product.price);
            table.setFloat("CPRECOPRAT", product.price * 0.9);
            table.post();
        }
    }
}

// The creation date, the one thing that two runs of the same job write differently.
QByteArray withoutCreationDate(QByteArray pdf) {
    static const QRegularExpression date(uR"(/CreationDate ?\(D:[^)]*\))"_s);
    QString text = QString::fromLatin1(pdf);
    text.remove(date);
    return text.toLatin1();
}

} // namespace

class TestRenderedPages : public QObject {
    Q_OBJECT

private slots:
    void samePdfAsBefore_data();
    void samePdfAsBefore();
};

void TestRenderedPages::samePdfAsBefore_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QByteArray>("checksum");
    // Template 4: one thermal label, Code 128 and a price; 9: three columns, frame, description,
    // price and EAN-13; 20: seven columns of small labels. Vector output and bars on the dots of
    // a printer.
    QTest::newRow("code 128 thermal, vector")
        << 4 << 0 << QByteArray("ffcce0f8e8520019de851e0e3673ea89b217de640f050bb52f870c4088be319f");
    QTest::newRow("code 128 thermal, 203 dpi")
        << 4 << 203
        << QByteArray("a96aa0751934c512a2f928154036dbe7eaa8efb7f962c370099e800ee792ffde");
    QTest::newRow("gondola 3 x 8, vector")
        << 9 << 0 << QByteArray("b6e21c7d0fa89dd0c1b619d11db0ca6874675ca050abbfe6c7d5bb8b96f0c52a");
    QTest::newRow("gondola 3 x 8, 203 dpi")
        << 9 << 203
        << QByteArray("f851928caade4664d21c573749f7ef2d8b4e89ed341ec7b4d133e021695aeba9");
    QTest::newRow("7 x 18, vector")
        << 20 << 0
        << QByteArray("43f27ad68c2ff4f794844153c470f2c077caa53afd0c779f76b194e59a402453");
    QTest::newRow("7 x 18, 300 dpi")
        << 20 << 300
        << QByteArray("05ed912b4be6d527c55cc5ca8a8eb157fad84dc9c12328b72fb6ab5a6fe33303");
}

void TestRenderedPages::samePdfAsBefore() {
    QFETCH(int, templateId);
    QFETCH(int, resolution);
    QFETCH(QByteArray, checksum);
    QTemporaryDir dir;
    plataforma::MemTable table;
    table.addField("CBARRAS", FieldType::Text, 13);
    table.addField("CDESCRICAO", FieldType::Text, 60);
    table.addField("CPRECO", FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
    table.addField("CPRECOPRAT", FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
    table.open();
    fill(table);
    MemTablePipeline pipeline(PipelineName, table);
    PipelineRegistry pipelines;
    pipelines.add(pipeline);
    const QString templateFile = dir.filePath(u"modelo.rtm"_s);
    modelos::SalvarModelo(templateId, templateFile);
    Report report;
    report.loadFromFile(templateFile);
    report.setPipelines(&pipelines);
    report.setLabelRules({.codeField = {},
                          .descriptionField = u"CDESCRICAO"_s,
                          .priceFields = {u"CPRECO"_s, u"CPRECOPRAT"_s},
                          .noPrice = Money::fromUnits(99999999900)});
    const QString pdfFile = dir.filePath(u"etiquetas.pdf"_s);
    writePdf(report, pdfFile, resolution);

    QFile pdf(pdfFile);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = withoutCreationDate(pdf.readAll());
    QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), checksum);
}

// The PDF writer orders fonts and other objects by hashing; the same seed in every run keeps
// that order, and with it the file's bytes, from one run to the next.
int main(int argc, char** argv) {
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    TestRenderedPages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_rendered_pages.moc"
