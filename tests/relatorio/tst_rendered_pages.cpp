// Pins what label batches of built-in templates draw, so that work on the engine's speed cannot
// change a printed page unnoticed. Each case's PDF, without its creation date, must keep the
// checksum it had when the case was written; and every built-in template's batch must print
// what Qt's own PDF writer prints of it: the same pages, dot for dot on a printer's raster but
// for the edges of glyphs (ours are the font file's own outlines, Qt's its redrawing of them),
// the same bar codes read back and the same text.

#include "CodigosNasEtiquetas.h"
#include "Execucao.h"
#include "modelos/SalvarModelo.h"
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/PaintReport.h"
#include "plataforma/relatorio/PdfOutput.h"
#include "plataforma/relatorio/Report.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;
using plataforma::FieldType;
using plataforma::Money;

namespace {

const QString PipelineName = u"Selecionados"_s;
constexpr int BuiltInTemplates = 23;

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

// A built-in template opened as the operator opens it after exporting it, over the products.
struct Batch {
    plataforma::MemTable table;
    MemTablePipeline pipeline{PipelineName, table};
    PipelineRegistry pipelines;
    Report report;

    Batch(int templateId, const QString& folder) {
        table.addField("CBARRAS", FieldType::Text, 13);
        table.addField("CDESCRICAO", FieldType::Text, 60);
        table.addField("CPRECO", FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
        table.addField("CPRECOPRAT", FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
        table.open();
        fill(table);
        pipelines.add(pipeline);
        const QString templateFile = QDir(folder).filePath(u"modelo.rtm"_s);
        modelos::SalvarModelo(templateId, templateFile);
        report.loadFromFile(templateFile);
        report.setPipelines(&pipelines);
        report.setLabelRules({.codeField = {},
                              .descriptionField = u"CDESCRICAO"_s,
                              .priceFields = {u"CPRECO"_s, u"CPRECOPRAT"_s},
                              .noPrice = Money::fromUnits(99999999900)});
    }
};

// The same job through Qt's own PDF writer, as the engine wrote its PDFs before it had one.
void writeWithQt(Report& report, const QString& path, int resolution) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageLayout(pageLayoutOf(report));
    paintReport(report, writer, resolution);
}

// Dots that differ together with their four neighbours: something drawn in one raster and not
// in the other, or drawn elsewhere. A glyph's edge drawn a little differently makes dots that
// differ alone or in thin lines.
int solidDifferences(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.convertToFormat(QImage::Format_Grayscale8);
    const auto differs = [&](int i, int j) {
        return x.constScanLine(j)[i] != y.constScanLine(j)[i];
    };
    int solid = 0;
    for (int j = 1; j + 1 < x.height(); ++j) {
        for (int i = 1; i + 1 < x.width(); ++i) {
            if (differs(i, j) && differs(i - 1, j) && differs(i + 1, j) && differs(i, j - 1) &&
                differs(i, j + 1))
                ++solid;
        }
    }
    return solid;
}

} // namespace

class TestRenderedPages : public QObject {
    Q_OBJECT

private slots:
    void samePdfAsBefore_data();
    void samePdfAsBefore();
    void sameDrawingAsQtWriter_data();
    void sameDrawingAsQtWriter();
};

void TestRenderedPages::samePdfAsBefore_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QByteArray>("checksum");
    // Template 4: one thermal label, Code 128 and a price; 9: three columns, frame, description,
    // price and EAN-13; 20: seven columns of small labels. Vector output and bars on the dots of
    // a printer.
    QTest::newRow("code 128 thermal, vector")
        << 4 << 0 << QByteArray("a6688bcdf6dd76655348903395c5dbf06e5238c3c6dafcca4292077070d5928f");
    QTest::newRow("code 128 thermal, 203 dpi")
        << 4 << 203
        << QByteArray("2f022f63fcb9ffce2b1b6a9ba45acc2de6578ff2051725f708cb28e63f4a88fa");
    QTest::newRow("gondola 3 x 8, vector")
        << 9 << 0 << QByteArray("c8f613ce8154f696b2cb77bd06bcf7be907dca4c7b18bf4353e33df94db45f0b");
    QTest::newRow("gondola 3 x 8, 203 dpi")
        << 9 << 203
        << QByteArray("ae24111f2ad15e6135cb9c9386c96da009fca52aa7e788edffb610bcee92ccc6");
    QTest::newRow("7 x 18, vector")
        << 20 << 0
        << QByteArray("09945ec7f362e0d5f41ae7832d6ee5c28006ea5312806e942f8ee49120dce964");
    QTest::newRow("7 x 18, 300 dpi")
        << 20 << 300
        << QByteArray("3bcef108a5f326e701277c93edb22f5434dc706dfc87d0be4f6b79190c54c517");
}

void TestRenderedPages::samePdfAsBefore() {
    QFETCH(int, templateId);
    QFETCH(int, resolution);
    QFETCH(QByteArray, checksum);
    QTemporaryDir dir;
    Batch batch(templateId, dir.path());
    const QString pdfFile = dir.filePath(u"etiquetas.pdf"_s);
    writePdf(batch.report, pdfFile, resolution);

    QFile pdf(pdfFile);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = withoutCreationDate(pdf.readAll());
    QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), checksum);
}

void TestRenderedPages::sameDrawingAsQtWriter_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("resolution");
    for (int id = 1; id <= BuiltInTemplates; ++id)
        QTest::addRow("template %d", id) << id << 0;
    QTest::newRow("template 4, 203 dpi") << 4 << 203;
    QTest::newRow("template 9, 203 dpi") << 9 << 203;
    QTest::newRow("template 20, 300 dpi") << 20 << 300;
}

void TestRenderedPages::sameDrawingAsQtWriter() {
    QFETCH(int, templateId);
    QFETCH(int, resolution);
    QTemporaryDir dir;
    Batch batch(templateId, dir.path());
    const QString ours = dir.filePath(u"ours.pdf"_s);
    const QString qts = dir.filePath(u"qt.pdf"_s);
    writePdf(batch.report, ours, resolution);
    writeWithQt(batch.report, qts, resolution);

    // As a thermal printer prints them: one bit a dot, at 203 dots per inch.
    constexpr double Dpi = 203;
    QDir(dir.path()).mkdir(u"ours"_s);
    QDir(dir.path()).mkdir(u"qt"_s);
    const QList<QImage> ourPages = paginasDoPdf(ours, Dpi, {u"-mono"_s}, dir.filePath(u"ours"_s));
    const QList<QImage> qtPages = paginasDoPdf(qts, Dpi, {u"-mono"_s}, dir.filePath(u"qt"_s));
    QVERIFY(!qtPages.isEmpty());
    QCOMPARE(ourPages.size(), qtPages.size());
    for (qsizetype i = 0; i < ourPages.size(); ++i) {
        QCOMPARE(ourPages[i].size(), qtPages[i].size());
        QCOMPARE(solidDifferences(ourPages[i], qtPages[i]), 0);
    }
    const auto labels = etiquetasPorPagina(batch.report);
    QCOMPARE(codigosLidos(ourPages, labels, Dpi, dir.filePath(u"ours"_s)),
             codigosLidos(qtPages, labels, Dpi, dir.filePath(u"qt"_s)));
    QCOMPARE(textoDoPdf(ours, {u"-raw"_s}), textoDoPdf(qts, {u"-raw"_s}));
}

QTEST_MAIN(TestRenderedPages)
#include "tst_rendered_pages.moc"
