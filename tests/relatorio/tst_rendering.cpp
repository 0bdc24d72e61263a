/*
 * Tests how the report engine draws label batches. A Labels helper fills an in-memory product
 * table and hands a Report a pointer to its pipeline registry. labelLayout and gondolaLabel build
 * a three-column A4 template tree whose detail band holds the given controls. Most cases run the
 * whole job through writePdf and read the PDF back as text, or render a Document page at 254 dpi,
 * where a millimetre is ten dots. Other cases call FieldBinding or TextShaper directly on the
 * layout's first detail control, with no drawing at all.
 */
#include "plataforma/Exception.h"
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/Document.h"
#include "plataforma/relatorio/FieldBinding.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/PdfOutput.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/format/Schema.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/ControlesDeTeste.h"
#include "tests/apoio/Execucao.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;
using plataforma::Date;
using plataforma::FieldType;
using plataforma::Money;

namespace {

// The sections before and after ';' format positive and negative values. valueFormats shows the
// output uses a decimal comma and dot thousands: 12.5 prints as $12,50, 1234567.89 as
// $1.234.567,89 and -3 as ($3,00).
const QString PriceFormat = u"$#,0.00;($#,0.00)"_s;
const QString PipelineName = u"Selecionados"_s;

// The inputs of one table row. The default barcode prints with no problem listed
// (pdfHoldsFormattedTexts checks this), so only cases that pass their own code test bad ones.
struct Product {
    QString description;
    double price = 0;
    QString barcode = u"7891000000014"_s;
};

// The label rows a report prints, with the fields and display formats of a label batch.
class Labels {
public:
    // All fields are added before open(), and rows are appended only later, through add(). The
    // pipeline is registered under PipelineName, which every control built by dataText names.
    Labels() {
        m_table.addField("CID_PROD", FieldType::Integer).setDisplayFormat(u"0"_s);
        m_table.addField("CBARRAS", FieldType::Text, 13);
        m_table.addField("CDESCRICAO", FieldType::Text, 60);
        m_table.addField("CVLD_PRO", FieldType::Date).setDisplayFormat(u"dd/mm/yyyy"_s);
        // A control with an empty display format falls back to this one: in valueFormats, 2345.6
        // prints as 2.345,60.
        m_table.addField("CPRECOPRAT", FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
        m_table.open();
        m_registry.add(m_pipeline);
    }

    // Appends copies identical rows. CID_PROD takes rowCount() after append(), so ids run 1, 2, 3
    // down the table; the integer case prints 001 for its single row under format 000. Every row
    // gets the same expiry date. Returning *this lets calls chain.
    Labels& add(const Product& product, int copies = 1) {
        for (int i = 0; i < copies; ++i) {
            m_table.append();
            m_table.setInteger("CID_PROD", m_table.rowCount());
            m_table.setString("CBARRAS", product.barcode);
            m_table.setString("CDESCRICAO", product.description);
            m_table.setDate("CVLD_PRO", *Date::fromQDate(QDate(2024, 12, 25)));
            m_table.setFloat("CPRECOPRAT", product.price);
            m_table.post();
        }
        return *this;
    }

    void bind(Report& report) { report.setPipelines(&m_registry); }

private:
    plataforma::MemTable m_table;
    MemTablePipeline m_pipeline{PipelineName, m_table};
    PipelineRegistry m_registry;
};

// Edits object through a Control handle and returns it; gondolaLabel shows that setters on such a
// handle change the object. Each text reads from the PipelineName pipeline in 12-point Arial,
// centred, transparent and wrapping. An empty displayFormat leaves the field's own format in
// force.
format::Object dataText(const QString& name, const QString& field, const MmBox& box,
                        const QString& displayFormat = {}) {
    format::Object object = control(ControlKind::DataText, name, box);
    Control text(object);
    text.setDataField(field);
    text.setDataPipelineName(PipelineName);
    text.setFont({.name = u"Arial"_s, .size = 12});
    text.setDisplayFormat(displayFormat);
    text.setTextAlignment(TextAlignment::Center);
    text.setTransparent(true);
    text.setWordWrap(true);
    return object;
}

// One label per row down an A4 page in millimetres, as the gondola templates have them.
format::Object labelLayout(std::vector<format::Object> controls, int detailHeight = 32808) {
    // Starts from a bare TppReport object, not a default Report's starting layout. It moves the
    // controls into the layout's last child, the detail band added below. Sizes are thousandths of
    // a millimetre, so the default 32808 is a 32.808 mm band.
    Report report(format::newObject(u"TppReport"_s, u"ppReport1"_s));
    report.setDataPipelineName(PipelineName);
    report.setUnits(Units::Millimeters);
    report.setColumns(3);
    // Each column starts 68.666 mm after the previous one, its own width, so the three columns
    // abut. The first starts 2 mm from the paper's edge; with the 1 mm top margin, the first
    // label's corner is at (2, 1) mm, which picturesStretchedOrNatural relies on.
    report.setColumnPositions({2000, 70666, 139332});
    report.setMmColumnWidth(68666);
    // PrinterSetup is a handle: setters on this copy change the report's layout, just as unitsRead
    // sets values through a temporary.
    PrinterSetup page = report.printerSetup();
    page.setPaperName(u"A4"_s);
    page.setPaperSize(9);
    page.setMmPaperWidth(210000);
    page.setMmPaperHeight(297000);
    page.setMargins({.top = 1000});
    report.addBand(BandKind::Detail).setMmHeight(detailHeight);
    format::Object layout = report.layout();
    layout.children.back().children = std::move(controls);
    return layout;
}

// The label holds a frame shape the size of the label, a wrapped description across its top, an
// EAN-13 bar code from 12.965 mm down, and a bold 17-point price to its right. Boxes are left,
// top, width and height in thousandths of a millimetre.
std::vector<format::Object> gondolaLabel() {
    format::Object price =
        dataText(u"ppDBText2"_s, u"CPRECOPRAT"_s, {36248, 17463, 24384, 7154}, PriceFormat);
    // Each Control(price) is a temporary handle writing into price. Word wrap, which dataText
    // turns on, goes off for the auto-sized price.
    Control(price).setFont({.name = u"Arial"_s, .size = 17, .bold = true});
    Control(price).setAutoSize(true);
    Control(price).setWordWrap(false);
    format::Object barcode = eanBarcode(u"ppDBBarCode1"_s, {0, 12965, 41275, 17992}, 330);
    Control(barcode).setMmWideBarRatio(55880);
    return {control(ControlKind::Shape, u"ppShape1"_s, {0, 0, 68792, 32544}),
            dataText(u"ppDBText1"_s, u"CDESCRICAO"_s, {794, 2117, 67204, 10054}), price, barcode};
}

} // namespace

class TestRendering : public QObject {
    Q_OBJECT

private slots:
    void pdfHoldsFormattedTexts();
    void valueFormats_data();
    void valueFormats();
    void unencodableBarcodeListedAndRunGoesOn();
    void missingFieldPrintsEmpty();
    void silentAbortLeavesNoPdf();
    void pdfPaperFromTemplate_data();
    void pdfPaperFromTemplate();
    void autoSizeKeepsAnchor_data();
    void autoSizeKeepsAnchor();
    void wordWrapAndClipping();
    void columnsPastThePaperEdge();
    void picturesStretchedOrNatural_data();
    void picturesStretchedOrNatural();
    void unknownControlsDrawNothing();
};

// Builds three rows: two of DIPIRONA with the default 13-digit code and one with a 12-digit code.
// The single page must list no problem, so the bar code control accepts the 12-digit code.
void TestRendering::pdfHoldsFormattedTexts() {
    Labels labels;
    labels.add({u"DIPIRONA 500MG"_s, 12.5}, 2)
        .add({u"ÁGUA OXIGENADA"_s, 1234.5, u"789100000001"_s});
    std::vector<format::Object> controls = gondolaLabel();
    // The mask spaces the 13 digits as 7 891000 000014. On the 12-digit code, the last empty slot
    // shows the blank character, '_'. The control ends at 32.5 mm, inside the 32.808 mm band.
    format::Object masked =
        dataText(u"ppDBText3"_s, u"CBARRAS"_s, {0, 30000, 60000, 2500}, u"9 999999 999999;0;_"_s);
    Control(masked).setFont({.name = u"Arial"_s, .size = 6});
    controls.push_back(masked);
    Report report;
    report.setLayout(labelLayout(controls));
    labels.bind(report);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"etiquetas.pdf"_s);
    const RunSummary summary = writePdf(report, path);
    QCOMPARE(summary.pages, 1);
    QVERIFY(summary.problems.empty());
    const QString text = textoDoPdf(path);
    QCOMPARE(text.count(u"DIPIRONA 500MG"_s), 2);
    QCOMPARE(text.count(u"$12,50"_s), 2);
    QCOMPARE(text.count(u"7 891000 000014"_s), 2);
    QVERIFY2(text.contains(u"7 891000 00001_"_s), qPrintable(text));
    QVERIFY2(text.contains(u"ÁGUA OXIGENADA"_s), qPrintable(text));
    QVERIFY2(text.contains(u"$1.234,50"_s), qPrintable(text));
}

// With masks, short values are padded with the blank character from the last section: in front
// when the mask starts with !, after the value otherwise. Characters beyond the last slot are
// kept: DIPIRONA 500MG passes whole through five slots, and 1234567 through 999-99 gives 123-4567.
// > and < set the case of the slots that follow them.
void TestRendering::valueFormats_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("format");
    QTest::addColumn<Product>("product");
    QTest::addColumn<QString>("expected");
    QTest::newRow("price") << u"CPRECOPRAT"_s << PriceFormat << Product{u"X"_s, 12.5}
                           << u"$12,50"_s;
    QTest::newRow("price, thousands")
        << u"CPRECOPRAT"_s << PriceFormat << Product{u"X"_s, 1234567.89} << u"$1.234.567,89"_s;
    QTest::newRow("price, negative")
        << u"CPRECOPRAT"_s << PriceFormat << Product{u"X"_s, -3} << u"($3,00)"_s;
    QTest::newRow("field's own format")
        << u"CPRECOPRAT"_s << QString() << Product{u"X"_s, 2345.6} << u"2.345,60"_s;
    QTest::newRow("integer") << u"CID_PROD"_s << u"000"_s << Product{u"X"_s} << u"001"_s;
    QTest::newRow("date") << u"CVLD_PRO"_s << u"dd/mm/yyyy"_s << Product{u"X"_s} << u"25/12/2024"_s;
    QTest::newRow("mask keeps a long description whole")
        << u"CDESCRICAO"_s << u"!99999;0; "_s << Product{u"DIPIRONA 500MG"_s}
        << u"DIPIRONA 500MG"_s;
    QTest::newRow("mask pads a short value in front")
        << u"CDESCRICAO"_s << u"!99999;0; "_s << Product{u"AB"_s} << u"   AB"_s;
    QTest::newRow("mask pads at the end without !")
        << u"CDESCRICAO"_s << u"99999;0;_"_s << Product{u"12"_s} << u"12___"_s;
    QTest::newRow("mask inserts literals")
        << u"CBARRAS"_s << u"(99) 9999-9999;0;_"_s << Product{u"X"_s, 0, u"1133334444"_s}
        << u"(11) 3333-4444"_s;
    QTest::newRow("mask changes case")
        << u"CDESCRICAO"_s << u">LLL<ll;1;_"_s << Product{u"abcDE"_s} << u"ABCde"_s;
    QTest::newRow("mask, extra characters after the last slot")
        << u"CBARRAS"_s << u"999-99;0;_"_s << Product{u"X"_s, 0, u"1234567"_s} << u"123-4567"_s;
}

// Tests formatting alone. The layout's only control, with an empty box, is bound against the
// report's pipeline. text(0, value(0)) formats the single row; row 1, one past the end, must give
// an empty string, and no problem may be recorded.
void TestRendering::valueFormats() {
    QFETCH(QString, field);
    QFETCH(QString, format);
    QFETCH(Product, product);
    QFETCH(QString, expected);
    Labels labels;
    labels.add(product);
    Report report;
    report.setLayout(labelLayout({dataText(u"ppDBText1"_s, field, {}, format)}));
    labels.bind(report);
    ProblemList problems;
    const FieldBinding binding(report, report.band(BandKind::Detail)->controls().front(), problems);
    QCOMPARE(binding.text(0, binding.value(0)), expected);
    QCOMPARE(binding.text(1, binding.value(1)), QString());
    QVERIFY(problems.isEmpty());
}

// Builds five rows: PRIMEIRO, three copies of SEGUNDO with the unencodable code 123, then
// TERCEIRO. Every description still prints, and the summary lists one problem per bad label, in
// row order.
void TestRendering::unencodableBarcodeListedAndRunGoesOn() {
    Labels labels;
    labels.add({u"PRIMEIRO"_s, 1}).add({u"SEGUNDO"_s, 2, u"123"_s}, 3).add({u"TERCEIRO"_s, 3});
    Report report;
    report.setLayout(labelLayout(gondolaLabel()));
    labels.bind(report);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"etiquetas.pdf"_s);
    const RunSummary summary = writePdf(report, path);
    const QString text = textoDoPdf(path);
    for (const QString& description : {u"PRIMEIRO"_s, u"SEGUNDO"_s, u"TERCEIRO"_s})
        QVERIFY2(text.contains(description), qPrintable(text));
    // Each of the three labels, down the first column.
    QCOMPARE(summary.problems.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Problem& problem = summary.problems[static_cast<std::size_t>(i)];
        QCOMPARE(problem.row, 1 + i);
        QCOMPARE(problem.label, (LabelPosition{0, 1 + i, 0}));
        QCOMPARE(problem.control, u"ppDBBarCode1"_s);
        QCOMPARE(problem.data, u"123"_s);
        QCOMPARE(problem.reason, u"Código de barras EAN-13 inválido: \"123\" (são necessários 12 "
                                 u"ou 13 dígitos)"_s);
    }
    QCOMPARE(summary.problems.front().describe(),
             u"Página 1, linha 2, coluna 1, ppDBBarCode1: Código de barras EAN-13 inválido: "
             u"\"123\" (são necessários 12 ou 13 dígitos)"_s);
}

// CLOTE is not a table field. Its control prints nothing while the description and price still
// print. The single problem carries row -1, not tied to any row.
void TestRendering::missingFieldPrintsEmpty() {
    Labels labels;
    labels.add({u"COM LOTE"_s, 5});
    Report report;
    report.setLayout(labelLayout(
        {dataText(u"ppDBText1"_s, u"CDESCRICAO"_s, {0, 0, 60000, 8000}),
         dataText(u"ppDBText4"_s, u"CLOTE"_s, {0, 10000, 60000, 8000}),
         dataText(u"ppDBText2"_s, u"CPRECOPRAT"_s, {0, 20000, 60000, 8000}, PriceFormat)}));
    labels.bind(report);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"etiquetas.pdf"_s);
    const RunSummary summary = writePdf(report, path);
    const QString text = textoDoPdf(path);
    QVERIFY2(text.contains(u"COM LOTE"_s) && text.contains(u"$5,00"_s), qPrintable(text));
    QCOMPARE(summary.problems, (std::vector<Problem>{{-1, u"ppDBText4"_s, u"CLOTE"_s,
                                                      u"O campo \"CLOTE\" não existe no pipeline "
                                                      u"\"Selecionados\"."_s}}));
}

// At most nine 32.808 mm bands fit down 297 mm paper, so three columns hold at most 27 labels. The
// 40 rows therefore need a second page, and the handler throws SilentAbort on the second request.
void TestRendering::silentAbortLeavesNoPdf() {
    Labels labels;
    labels.add({u"PRODUTO"_s, 1}, 40);
    Report report;
    report.setLayout(labelLayout(gondolaLabel()));
    labels.bind(report);
    HandlerRegistry handlers;
    int requests = 0;
    handlers.publish(u"ppReport1PageRequest"_s, [&](Report&) {
        if (++requests == 2)
            throw plataforma::SilentAbort();
    });
    report.setHandlers(&handlers);
    report.setOnPageRequest(u"ppReport1PageRequest"_s);

    QTemporaryDir dir;
    const QString fresh = dir.filePath(u"novo.pdf"_s);
    // The abort passes out of writePdf, and a path that did not exist is still absent afterwards.
    QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, writePdf(report, fresh));
    QVERIFY(!QFile::exists(fresh));

    const QString existing = dir.filePath(u"existente.pdf"_s);
    QVERIFY(escreverArquivo(existing, "anterior"));
    // Resetting the count makes the second run throw at the same point. A file that already
    // existed must keep its earlier bytes.
    requests = 0;
    QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, writePdf(report, existing));
    QCOMPARE(lerArquivo(existing), QByteArray("anterior"));
}

// Points are 1/72 inch: 210 mm is 210 / 25.4 × 72 = 595.3, expected as 595. 105 x 30 mm is 297.6 x
// 85.0, expected as 298 x 85. Only sizes that match A4 are named.
void TestRendering::pdfPaperFromTemplate_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("A4") << 210000 << 297000 << u"poPortrait"_s << u"595 x 842 pts (A4)"_s;
    QTest::newRow("A4 landscape") << 297000 << 210000 << u"poLandscape"_s
                                  << u"842 x 595 pts (A4)"_s;
    QTest::newRow("Zebra label 105 x 30")
        << 105000 << 30000 << u"poPortrait"_s << u"298 x 85 pts"_s;
    QTest::newRow("Argox label 111 x 23")
        << 111000 << 23000 << u"poPortrait"_s << u"315 x 65 pts"_s;
}

// A report with no rows or pipeline still writes one page sized by its printer setup. Landscape
// rows give width and height already swapped, and the page keeps them as given, so the page is not
// turned a second time. The size is read back with pdfinfo.
void TestRendering::pdfPaperFromTemplate() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, orientation);
    QFETCH(QString, expected);
    Report report;
    PrinterSetup setup = report.printerSetup();
    setup.setMmPaperWidth(width);
    setup.setMmPaperHeight(height);
    setup.setOrientation(orientation == u"poLandscape"_s ? Orientation::Landscape
                                                         : Orientation::Portrait);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"papel.pdf"_s);
    QCOMPARE(writePdf(report, path).pages, 1);
    const QString info = executarPrograma(u"pdfinfo"_s, {path}).saida;
    QVERIFY2(info.contains(u"Page size:       "_s + expected), qPrintable(info));
}

void TestRendering::autoSizeKeepsAnchor_data() {
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<double>("anchor"); // the share of the box's width that stays put
    QTest::newRow("left edge") << u"taLeftJustified"_s << 0.0;
    QTest::newRow("centre") << u"taCentered"_s << 0.5;
    QTest::newRow("right edge") << u"taRightJustified"_s << 1.0;
}

// The control is 60 mm wide at x = 20 mm, but the shaped box uses the control's own coordinates.
// The check pins the point at anchor × width of the text to anchor × 60. For example, centred text
// 12 mm wide must start at 24. A 12-point line is about 4.23 mm, hence the 4 to 6 mm bounds.
void TestRendering::autoSizeKeepsAnchor() {
    QFETCH(QString, alignment);
    QFETCH(double, anchor);
    format::Object text = dataText(u"ppDBText1"_s, u"CPRECOPRAT"_s, {20000, 0, 60000, 5000});
    format::setProperty(text, u"TextAlignment"_s, format::Value::identifier(alignment));
    Control(text).setAutoSize(true);
    Control(text).setWordWrap(false);
    Report report;
    report.setLayout(labelLayout({text}));
    const Control control = report.band(BandKind::Detail)->controls().front();
    const TextStyle style = TextStyle::of(control);
    TextShaper shaper;
    const ShapedText shaped = *shaper.shape(0, style, u"$12,50"_s);
    QVERIFY(shaped.box.width() > 5 && shaped.box.width() < 30);
    QVERIFY(!shaped.clip);
    QCOMPARE(shaped.box.left() + anchor * shaped.box.width(), anchor * 60);
    QVERIFY(shaped.box.height() > 4 && shaped.box.height() < 6);
}

// The 40 x 9 mm box sits at the band's corner, and the shaped box keeps those millimetres.
void TestRendering::wordWrapAndClipping() {
    const QString description = u"DIPIRONA SODICA 500MG COM 10 COMPRIMIDOS GENERICO"_s;
    format::Object text = dataText(u"ppDBText1"_s, u"CDESCRICAO"_s, {0, 0, 40000, 9000});
    Report report;
    report.setLayout(labelLayout({text}));
    TextShaper shaper;
    const TextStyle wrapped = TextStyle::of(report.band(BandKind::Detail)->controls().front());
    const ShapedText lines = *shaper.shape(0, wrapped, description);
    QCOMPARE(lines.box, QRectF(0, 0, 40, 9));
    // Four lines of 12 points, of which one fits whole in 9 mm: only that one is drawn, and
    // nothing needs cutting.
    QCOMPARE(lines.lines, 4);
    QCOMPARE(lines.linesThatFit, 1);
    QVERIFY(!lines.clip);
    QVERIFY(lines.ink.bottom() < 9);
    // The lowest glyph position stays in the box's top half, because only the first line is drawn.
    double lowest = 0;
    for (const QGlyphRun& run : lines.glyphs) {
        for (const QPointF& position : run.positions())
            lowest = std::max(lowest, position.y());
    }
    QVERIFY(lowest > 0 && lowest < 9 / 2.0);
    const ShapedText fitting = *shaper.shape(0, wrapped, u"DIPIRONA 500MG"_s);
    QCOMPARE(fitting.box, QRectF(0, 0, 40, 9));
    QVERIFY(!fitting.clip);
    QCOMPARE(fitting.linesThatFit, fitting.lines);

    // The same text without wrapping forms one line wider than 40 mm. It is marked too wide and
    // clipped, and shape() gets 1 where the calls above get 0.
    TextStyle single = wrapped;
    single.wordWrap = false;
    const ShapedText line = *shaper.shape(1, single, description);
    QVERIFY(line.clip);
    QVERIFY(line.tooWide);
    // Cut at the box's sides: its ink fills the box's width.
    QCOMPARE(line.ink.left(), 0.0);
    QCOMPARE(line.ink.width(), 40.0);
    QVERIFY(line.glyphs.front().boundingRect().height() * single.scale < 6);
}

// Two columns at 5 and 52 mm, each 43.5 mm wide, on 90 mm paper. The second shape, 41.54 mm wide,
// ends at 93.54 mm, past the paper's edge. Rows run left to right, so the two rows fill one line.
// The first edge lands at 5 mm, the column position itself, not 5 mm past the 3 mm left margin.
void TestRendering::columnsPastThePaperEdge() {
    Labels labels;
    labels.add({u"A"_s, 1}, 2);
    Report report(format::newObject(u"TppReport"_s, u"ppReport1"_s));
    report.setDataPipelineName(PipelineName);
    report.setColumns(2);
    report.setColumnPositions({5000, 52000});
    report.setMmColumnWidth(43500);
    PrinterSetup paper = report.printerSetup();
    paper.setMmPaperWidth(90000);
    paper.setMmPaperHeight(18000);
    paper.setMargins({.left = 3000});
    Band detail = report.addBand(BandKind::Detail);
    detail.setMmHeight(15081);
    detail.setColumnTraversal(ColumnTraversal::LeftToRight);
    detail.addControl(ControlKind::Shape, u"ppShape1"_s).setBox({0, 0, 41540, 14000});
    labels.bind(report);
    Document document(report);
    QCOMPARE(document.pageCount(), 1);
    const QImage page = document.pageImage(0, 254); // ten dots per millimetre
    // At 254 dpi, 90 x 18 mm becomes 900 x 180 dots.
    QCOMPARE(page.size(), QSize(900, 180));
    const auto dark = [&](double x, double y) {
        return qGray(page.pixel(int(x * 10), int(y * 10))) < 128;
    };
    QVERIFY(dark(5.1, 7)); // the first label's left edge, inside the left margin
    QVERIFY(!dark(4.8, 7));
    QVERIFY(dark(52.1, 7)); // the second label, cut by the paper's right edge
    QVERIFY(!dark(51.8, 7));
    QVERIFY(!dark(70, 7)); // inside the white shape
}

// The box is 30 x 10 mm. Stretched without keeping proportions, the picture fills the box. With
// proportions kept, the 2:1 picture scaled to the 10 mm height is 20 mm wide, from the box's left.
void TestRendering::picturesStretchedOrNatural_data() {
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("keepAspect");
    QTest::addColumn<QRectF>("red"); // millimetres, from the label's corner
    // A 20 x 10 pixel picture at 96 dpi is 5.29 x 2.65 mm.
    QTest::newRow("natural size") << false << true << QRectF(0, 0, 5.29, 2.65);
    QTest::newRow("stretched") << true << false << QRectF(0, 0, 30, 10);
    QTest::newRow("stretched, proportions kept") << true << true << QRectF(0, 0, 20, 10);
}

void TestRendering::picturesStretchedOrNatural() {
    QFETCH(bool, stretch);
    QFETCH(bool, keepAspect);
    QFETCH(QRectF, red);
    // Builds a solid red picture stored as PNG bytes under class TPNGObject.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    Labels labels;
    labels.add({u"A"_s, 1});
    Report report;
    format::Object image = control(ControlKind::Image, u"ppImage1"_s, {0, 0, 30000, 10000});
    Control settings(image);
    settings.setMaintainAspectRatio(keepAspect);
    settings.setStretch(stretch);
    settings.setPicture(u"TPNGObject"_s, png);
    report.setLayout(labelLayout({image}));
    labels.bind(report);
    Document document(report);
    const QImage page = document.pageImage(0, 254);
    const QPointF label(2, 1); // first column, top margin
    const auto isRed = [&](double x, double y) {
        const QRgb pixel = page.pixel(int((label.x() + x) * 10), int((label.y() + y) * 10));
        return qRed(pixel) > 200 && qGreen(pixel) < 80;
    };
    // Probes sit 0.2 mm inside the expected rectangle's corners and 0.3 mm past its right and
    // bottom edges. At ten dots a millimetre, a dot of rounding cannot flip them.
    QVERIFY(isRed(red.left() + 0.2, red.top() + 0.2));
    QVERIFY(isRed(red.right() - 0.2, red.bottom() - 0.2));
    QVERIFY(!isRed(red.right() + 0.3, red.top() + 0.2));
    QVERIFY(!isRed(red.left() + 0.2, red.bottom() + 0.3));
    QVERIFY(document.problems().empty());
}

// A TppMemo with only an mmLeft is added to the layout's first child, the detail band. The run
// must list no problem for it and still print the data text beside it.
void TestRendering::unknownControlsDrawNothing() {
    Labels labels;
    labels.add({u"PRODUTO"_s, 1});
    format::Object layout =
        labelLayout({dataText(u"ppDBText1"_s, u"CDESCRICAO"_s, {0, 0, 60000, 8000})});
    layout.children.front().children.push_back(
        {u"TppMemo"_s, u"ppMemo1"_s, {}, {{u"mmLeft"_s, format::Value::integer(0)}}, {}});
    Report report;
    report.setLayout(layout);
    labels.bind(report);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"etiquetas.pdf"_s);
    const RunSummary summary = writePdf(report, path);
    QVERIFY(summary.problems.empty());
    QVERIFY(textoDoPdf(path).contains(u"PRODUTO"_s));
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
