// The checks a run makes on every label once its pages are laid out, before anything is drawn.
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/Document.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/PdfOutput.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/format/Schema.h"
#include "tests/apoio/ControlesDeTeste.h"

#include <QTemporaryDir>
#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;
using plataforma::FieldType;
using plataforma::Money;

namespace {

// The report, the pipeline built by Rows and every text control all refer to the data by this
// name.
const QString PipelineName = u"Selecionados"_s;
// A positive section and a parenthesised negative section, split by ';'. findingsNameTheirLabel
// expects a zero price to come out as "$0,00".
const QString PriceFormat = u"$#,0.00;($#,0.00)"_s;
const Money NoPrice = Money::fromUnits(99999999900);
// Too long for the 40 mm boxes at Arial 12. Wrapped in a 9 mm box it needs 3 lines where 1 fits,
// and unwrapped it is wider than the box.
const QString LongText = u"DIPIRONA SODICA 500MG COM 10 COMPRIMIDOS"_s;

// The defaults give a short description, a non-zero price and an EAN-13 with a correct check
// digit, so a default Row raises no finding. Each case overrides only what it tests.
struct Row {
    QString description = u"DIPIRONA 1G"_s;
    double price = 4.99;
    QString barcode = u"7891000315507"_s;
};

// Label rows with a code, a description, a bar code and a price, under "Selecionados".
class Rows {
public:
    // CID_PROD is set from rowCount() after append(), so the codes run 1, 2, 3… The tests expect
    // "1" for a single row and "6" for the sixth.
    explicit Rows(const std::vector<Row>& rows) {
        m_table.addField("CID_PROD", FieldType::Integer).setDisplayFormat(u"0"_s);
        m_table.addField("CDESCRICAO", FieldType::Text, 60);
        m_table.addField("CBARRAS", FieldType::Text, 13);
        m_table.addField("CPRECO", FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
        m_table.open();
        for (const Row& row : rows) {
            m_table.append();
            m_table.setInteger("CID_PROD", m_table.rowCount());
            m_table.setString("CDESCRICAO", row.description);
            m_table.setString("CBARRAS", row.barcode);
            m_table.setFloat("CPRECO", row.price);
            m_table.post();
        }
        // The registry takes the pipeline, which reads m_table. All three live as long as this
        // Rows.
        m_registry.add(m_pipeline);
    }

    // The report keeps a pointer to the registry, so Rows must outlive the report's use of it. The
    // tests declare rows before the report.
    void bind(Report& report) { report.setPipelines(&m_registry); }

private:
    plataforma::MemTable m_table;
    // Built from m_table, so m_table must stay declared before it.
    MemTablePipeline m_pipeline{PipelineName, m_table};
    PipelineRegistry m_registry;
};

// With withPrices false, priceFields is empty. A zero price is then expected to raise no finding.
LabelRules rules(bool withPrices = true) {
    return {.codeField = u"CID_PROD"_s,
            .descriptionField = u"CDESCRICAO"_s,
            .priceFields = withPrices ? QStringList{u"CPRECO"_s} : QStringList(),
            .noPrice = NoPrice};
}

// Sizes are in thousandths of a millimetre, so 40000 is 40 mm. The name ppDBText1 is what
// described findings quote.
format::Object text(const QString& field, const MmBox& box) {
    format::Object object = control(ControlKind::DataText, u"ppDBText1"_s, box);
    Control text(object);
    text.setDataField(field);
    text.setDataPipelineName(PipelineName);
    text.setFont({.name = u"Arial"_s, .size = 12});
    text.setTransparent(true);
    return object;
}

format::Object wrapped(const MmBox& box) {
    format::Object t = text(u"CDESCRICAO"_s, box);
    Control(t).setWordWrap(true);
    return t;
}

format::Object autoSized(const MmBox& box) {
    format::Object t = text(u"CDESCRICAO"_s, box);
    Control(t).setAutoSize(true);
    return t;
}

// A 40 × 6 mm box, 10 mm down. PriceFormat on the control is what shows in the finding's data:
// "$0,00", not the field's "###,###,##0.00".
format::Object price() {
    format::Object t = text(u"CPRECO"_s, {0, 10000, 40000, 6000});
    Control(t).setDisplayFormat(PriceFormat);
    return t;
}

// A 30 × 12 mm EAN control. The invalid case expects its message to quote the row's CBARRAS value.
format::Object barcode() {
    return eanBarcode(u"ppDBBarCode1"_s, {0, 0, 30000, 12000}, 250);
}

// Labels 45 x 20 mm in two columns on a paper 100 x 50 mm: two rows of labels to a page.
format::Object labels(std::vector<format::Object> controls, bool leftToRight = true) {
    // Columns start at 5 and 55 mm and are each 45 mm wide. With a 5 mm top margin and 20 mm
    // bands, 5 + 20 + 20 = 45 ≤ 50 mm of paper, so each page holds two rows of two labels, four in
    // all.
    Report report(format::newObject(u"TppReport"_s, u"ppReport1"_s));
    report.setDataPipelineName(PipelineName);
    report.setUnits(Units::Millimeters);
    report.setColumns(2);
    report.setColumnPositions({5000, 55000});
    report.setMmColumnWidth(45000);
    PrinterSetup page = report.printerSetup();
    page.setMmPaperWidth(100000);
    page.setMmPaperHeight(50000);
    page.setMargins({.top = 5000});
    Band detail = report.addBand(BandKind::Detail);
    detail.setMmHeight(20000);
    detail.setColumnTraversal(leftToRight ? ColumnTraversal::LeftToRight
                                          : ColumnTraversal::TopToBottom);
    format::Object layout = report.layout();
    // The controls replace the children of the layout's last child, the detail band added above.
    layout.children.back().children = std::move(controls);
    return layout;
}

} // namespace

class TestPreflight : public QObject {
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
    void findingsNameTheirLabel_data();
    void findingsNameTheirLabel();
    void printRunFindsWhatThePreviewFinds();
};

void TestPreflight::findings_data() {
    QTest::addColumn<format::Object>("control");
    QTest::addColumn<Row>("row");
    QTest::addColumn<bool>("priceRule");
    QTest::addColumn<QStringList>("reasons");

    // The 9 mm high box holds one line of Arial 12, and LongText wraps to three in 40 mm.
    const QString noRoom = u"O texto não cabe na caixa: tem 3 linhas e só cabem 1."_s;
    QTest::newRow("wrapped text with lines that do not fit")
        << format::Object(wrapped({0, 0, 40000, 9000})) << Row{LongText} << true
        << QStringList{noRoom};
    QTest::newRow("wrapped text that fits")
        << format::Object(wrapped({0, 0, 40000, 9000})) << Row{} << true << QStringList{};
    QTest::newRow("a line wider than a box that does not wrap")
        << format::Object(text(u"CDESCRICAO"_s, {0, 0, 40000, 6000})) << Row{LongText} << true
        << QStringList{u"O texto é mais largo que a caixa, que não quebra linhas."_s};
    // 30 mm in plus the grown width of "DIPIRONA 1G" passes the 45 mm label.
    QTest::newRow("auto size past the label's edge")
        << format::Object(autoSized({30000, 0, 10000, 6000})) << Row{} << true
        << QStringList{u"O texto passa da borda da etiqueta."_s};
    QTest::newRow("auto size within the label")
        << format::Object(autoSized({0, 0, 10000, 6000})) << Row{} << true << QStringList{};
    // The label starts 5 mm in, so 5 + 94 = 99 mm leaves under 1 mm before the 100 mm paper edge.
    QTest::newRow("text past the paper's edge")
        << format::Object(autoSized({94000, 0, 10000, 6000})) << Row{} << true
        << QStringList{u"O texto passa da borda do papel."_s};
    QTest::newRow("price zero") << format::Object(price()) << Row{u"A"_s, 0} << true
                                << QStringList{u"Preço zerado."_s};
    QTest::newRow("the amount that stands for no price")
        << format::Object(price()) << Row{u"A"_s, NoPrice.toDouble()} << true
        << QStringList{u"Produto sem preço: a etiqueta mostra o valor que indica a falta de "
                       u"preço."_s};
    QTest::newRow("a price") << format::Object(price()) << Row{u"A"_s, 0.01} << true
                             << QStringList{};
    // Same zero price as "price zero", but with no price fields in the rules nothing is reported.
    QTest::newRow("zero in a field the application calls no price")
        << format::Object(price()) << Row{u"A"_s, 0} << false << QStringList{};
    // Differs from the default code only in its last digit. The expected message names 7 as the
    // correct check digit.
    QTest::newRow("bar code that cannot be encoded")
        << format::Object(barcode()) << Row{u"A"_s, 1, u"7891000315508"_s} << true
        << QStringList{u"Código de barras EAN-13 inválido: \"7891000315508\" (o dígito "
                       u"verificador deveria ser 7)"_s};
    QTest::newRow("bar code that can")
        << format::Object(barcode()) << Row{} << true << QStringList{};
    // 5 + 90 + 10 = 105 mm, past the 100 mm paper.
    QTest::newRow("shape off the paper")
        << control(ControlKind::Shape, u"ppShape1"_s, {90000, 0, 10000, 5000}) << Row{} << true
        << QStringList{u"O controle sai da área de impressão do papel."_s};
    // 5 + 40 + 20 = 65 mm: past the 45 mm label but on the paper, which is not a finding.
    QTest::newRow("shape outside its label, on the paper")
        << control(ControlKind::Shape, u"ppShape1"_s, {40000, 0, 20000, 5000}) << Row{} << true
        << QStringList{};
}

void TestPreflight::findings() {
    QFETCH(format::Object, control);
    QFETCH(Row, row);
    QFETCH(bool, priceRule);
    QFETCH(QStringList, reasons);
    Rows rows({row});
    Report report;
    report.setLayout(labels({control}));
    report.setLabelRules(rules(priceRule));
    rows.bind(report);
    const Document document(report);
    QStringList found;
    for (const Problem& problem : document.problems()) {
        found << problem.reason;
        QCOMPARE(problem.label, (LabelPosition{0, 0, 0}));
        QCOMPARE(problem.productCode, u"1"_s);
        QCOMPARE(problem.description, row.description);
    }
    // Compared as a list, so the order of the reasons matters too.
    QCOMPARE(found, reasons);
}

void TestPreflight::findingsNameTheirLabel_data() {
    QTest::addColumn<bool>("leftToRight");
    QTest::addColumn<LabelPosition>("position");
    QTest::addColumn<QString>("described");
    // Six labels, four to a page: the sixth is the second of the second page.
    QTest::newRow("across the rows first")
        << true << LabelPosition{1, 0, 1}
        << u"Página 2, linha 1, coluna 2 (6 PRODUTO 6), ppDBText1: Preço zerado."_s;
    QTest::newRow("down the columns first")
        << false << LabelPosition{1, 1, 0}
        << u"Página 2, linha 2, coluna 1 (6 PRODUTO 6), ppDBText1: Preço zerado."_s;
}

// Six rows where only the sixth has a zero price, so exactly one problem, on row 5 counting from
// zero.
void TestPreflight::findingsNameTheirLabel() {
    QFETCH(bool, leftToRight);
    QFETCH(LabelPosition, position);
    QFETCH(QString, described);
    std::vector<Row> data;
    for (int i = 1; i <= 6; ++i)
        data.push_back({u"PRODUTO %1"_s.arg(i), i == 6 ? 0.0 : 1.0});
    Rows rows(data);
    Report report;
    report.setLayout(labels({price()}, leftToRight));
    report.setLabelRules(rules());
    rows.bind(report);
    Document document(report);
    QCOMPARE(document.pageCount(), 2);
    QCOMPARE(document.labelCount(), 6);
    QCOMPARE(document.problems().size(), 1u);
    const Problem& problem = document.problems().front();
    QCOMPARE(problem.row, 5);
    QCOMPARE(problem.label, position);
    QCOMPARE(problem.describe(), described);
    QCOMPARE(problem.data, u"$0,00"_s);
    const QRectF box = document.labelBox(position);
    QCOMPARE(box, QRectF(leftToRight ? 55 : 5, leftToRight ? 5 : 25, 45, 20));
    // The single problem makes one label out of the six a label with problems.
    QCOMPARE(labelsWithProblems(document.problems(), document.labelCount()), 1);
}

// The print run checks each page just before drawing it; what it finds is what the preview,
// which checks every page first, lists.
void TestPreflight::printRunFindsWhatThePreviewFinds() {
    // Odd i (1, 3, 5, 7) gives 4 descriptions that do not fit. i divisible by 3 (0, 3, 6) gives 3
    // zero prices. i == 4 gives 1 bad bar code. That makes 4 + 3 + 1 findings.
    std::vector<Row> data;
    for (int i = 0; i < 9; ++i)
        data.push_back({i % 2 ? LongText : u"CURTO"_s, i % 3 ? 1.0 : 0.0,
                        i == 4 ? u"123"_s : u"7891000315507"_s});
    Rows rows(data);
    Report report;
    report.setLayout(labels({wrapped({0, 0, 40000, 9000}), price(), barcode()}));
    report.setLabelRules(rules());
    rows.bind(report);
    const std::vector<Problem> previewed = Document(report).problems();
    QCOMPARE(previewed.size(), 4u + 3u + 1u);
    QTemporaryDir dir;
    // Vectors compare element by element, so the print run must find the same problems in the same
    // order.
    QCOMPARE(writePdf(report, dir.filePath(u"etiquetas.pdf"_s)).problems, previewed);
}

QTEST_MAIN(TestPreflight)
#include "tst_preflight.moc"
