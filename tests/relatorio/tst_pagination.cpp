/*
 * Runs Paginator and paginate over reports built in code and compares where each band lands on
 * each page. layout assembles a layout from a Setup (paper, margins, columns) and a Bands
 * (heights). Rows supplies a table of labels through a PipelineRegistry. signature turns a page
 * into lines such as D1@7,25: band code, data row, then origin in millimetres. Other tests cover
 * the handler raised before each page, a silent abort, paper size, pipeline opening and the label
 * places counted by labelSheet.
 */
#include "plataforma/Exception.h"
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/Paginator.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/format/Schema.h"

#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

// Band heights and offsets in thousandths of a millimetre; a negative height leaves the band
// out of the layout.
struct Bands {
    int header = -1;
    int columnHeader = -1;
    int detail = 10000;
    int bottomOffset = 0;
    int columnFooter = -1;
    int footer = -1;
};

// Paper, margins and column sizes, in thousandths of a millimetre. With positions empty, columns
// follow the left margin one column width apart. firstPosition is the zero-based place on the
// sheet for the first label.
struct Setup {
    int paperWidth = 100000;
    int paperHeight = 100000;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    int columns = 1;
    std::vector<int> positions{};
    int columnWidth = 40000;
    bool leftToRight = false;
    int firstPosition = 0;
};

} // namespace

Q_DECLARE_METATYPE(Bands)
Q_DECLARE_METATYPE(Setup)

namespace {

// Builds a millimetre layout named ppReport1 for the Selecionados pipeline. Bands are added in the
// order header, column header, detail, column footer, footer, and only the detail band gets a
// bottom offset and a traversal.
format::Object layout(const Setup& s, const Bands& b) {
    Report report(format::newObject(u"TppReport"_s, u"ppReport1"_s));
    report.setDataPipelineName(u"Selecionados"_s);
    report.setUnits(Units::Millimeters);
    report.setColumns(s.columns);
    report.setColumnPositions(s.positions);
    report.setMmColumnWidth(s.columnWidth);
    PrinterSetup page = report.printerSetup();
    page.setMmPaperWidth(s.paperWidth);
    page.setMmPaperHeight(s.paperHeight);
    page.setMargins({s.top, s.bottom, s.left, s.right});
    // A band with a negative height is not added at all; a height of zero adds a band that takes
    // no room.
    const auto band = [&](BandKind kind, int height) {
        if (height >= 0)
            report.addBand(kind).setMmHeight(height);
    };
    band(BandKind::Header, b.header);
    band(BandKind::ColumnHeader, b.columnHeader);
    if (b.detail >= 0) {
        Band detail = report.addBand(BandKind::Detail);
        detail.setMmHeight(b.detail);
        detail.setMmBottomOffset(b.bottomOffset);
        detail.setColumnTraversal(s.leftToRight ? ColumnTraversal::LeftToRight
                                                : ColumnTraversal::TopToBottom);
    }
    band(BandKind::ColumnFooter, b.columnFooter);
    band(BandKind::Footer, b.footer);
    return report.layout();
}

QString signature(const Page& page) {
    // Indexed by BandKind cast to int, so the codes must follow the enum's order from header to
    // footer.
    static const char* const codes[] = {"H", "CH", "D", "CF", "F"};
    QStringList parts;
    for (const BandPlacement& band : page.bands) {
        // row is the data row a band belongs to, or -1 when there is none. Origins are millimetres
        // printed by QString::arg, so values such as 19.579 and 6.35 keep their decimals.
        parts << u"%1%2@%3,%4"_s.arg(QLatin1StringView(codes[static_cast<int>(band.kind)]))
                     .arg(band.row)
                     .arg(band.origin.x())
                     .arg(band.origin.y());
    }
    return parts.join(u' ');
}

// Label rows for the report, as a table of descriptions.
class Rows {
public:
    // Fills count rows named PRODUTO 0, PRODUTO 1 and so on, then registers the pipeline under the
    // name that layout uses.
    explicit Rows(int count) {
        m_table.addField("CDESCRICAO", plataforma::FieldType::Text, 60);
        m_table.open();
        for (int i = 0; i < count; ++i) {
            m_table.append();
            m_table.setString("CDESCRICAO", u"PRODUTO %1"_s.arg(i));
            m_table.post();
        }
        m_registry.add(m_pipeline);
    }
    void bind(Report& report) { report.setPipelines(&m_registry); }

private:
    plataforma::MemTable m_table;
    // Declared after m_table, so the table exists when the pipeline is built from it; m_registry
    // comes later still.
    MemTablePipeline m_pipeline{u"Selecionados"_s, m_table};
    PipelineRegistry m_registry;
};

// One signature for each page that paginate produces.
QStringList signatures(Report& report) {
    QStringList pages;
    for (const Page& page : paginate(report))
        pages << signature(page);
    return pages;
}

} // namespace

class TestPagination : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void pageRequestRaisedBeforeEachPage();
    void silentAbortProducesNoPage();
    void handlerChangingBandHeightIsHonoured();
    void pipelineOpenedWhenClosed();
    void paperSizeAsStored();
    void labelSheetCountsPositions_data();
    void labelSheetCountsPositions();
    void firstPositionKeepsRowAndColumn();
};

void TestPagination::layout_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("pages");

    // Paper 50 mm, top margin 5 mm, bands 20 mm high. Bands at 5 and 25 end by 45, and a third
    // would end at 65, so each page holds two and five rows need three pages.
    QTest::newRow("one column at the left margin, page breaks")
        << Setup{.paperHeight = 50000, .top = 5000, .left = 7000} << Bands{.detail = 20000} << 5
        << QStringList{u"D0@7,5 D1@7,25"_s, u"D2@7,5 D3@7,25"_s, u"D4@7,5"_s};
    // Columns sit at their positions 15 and 48, not at the 17 mm margin. Two 19.579 mm rows end at
    // 39.158, inside 40. The zero-high column headers and footers take the first and last data row
    // of their column, and on page two only the column in use gets them.
    QTest::newRow("left to right, columns where the template puts them")
        << Setup{.paperWidth = 81000,
                 .paperHeight = 40000,
                 .left = 17000,
                 .columns = 2,
                 .positions = {15000, 48000},
                 .columnWidth = 33000,
                 .leftToRight = true}
        << Bands{.columnHeader = 0, .detail = 19579, .columnFooter = 0} << 5
        << QStringList{u"CH0@15,0 CH1@48,0 D0@15,0 D1@48,0 D2@15,19.579 D3@48,19.579 "
                       u"CF2@15,40 CF3@48,40"_s,
                       u"CH4@15,0 D4@15,0 CF4@15,40"_s};
    // Each band takes 30 + 1 = 31 mm. Places 0, 31 and 62 fill the first column, then the second
    // column at 105 fills, so the seventh row starts page two.
    QTest::newRow("top to bottom fills a column first")
        << Setup{.paperWidth = 210000,
                 .columns = 2,
                 .positions = {2000, 105000},
                 .columnWidth = 103000}
        << Bands{.detail = 30000, .bottomOffset = 1000} << 7
        << QStringList{u"D0@2,0 D1@2,31 D2@2,62 D3@105,0 D4@105,31 D5@105,62"_s, u"D6@2,0"_s};
    // At 70 the third band ends at exactly 100 and goes in, even though its 5 mm offset would pass
    // the edge of the paper.
    QTest::newRow("bottom offset is space below, a band that just fits goes in")
        << Setup{} << Bands{.detail = 30000, .bottomOffset = 5000} << 4
        << QStringList{u"D0@0,0 D1@0,35 D2@0,70"_s, u"D3@0,0"_s};
    // With a 10 mm offset the step is 40, and a band at 80 would end at 110.
    QTest::newRow("bottom offset pushes the next band off the page")
        << Setup{} << Bands{.detail = 30000, .bottomOffset = 10000} << 3
        << QStringList{u"D0@0,0 D1@0,40"_s, u"D2@0,0"_s};
    // Margins are 10 mm on 100 mm paper, and the default 40 mm width puts columns at 10 and 50.
    // Details start at 25 and must end by 75, where the column footers sit above the footer at 80,
    // so each column holds two. The header takes the page's first row and the footer its last.
    QTest::newRow("header and footer per page, column bands per used column")
        << Setup{.top = 10000, .bottom = 10000, .left = 10000, .right = 10000, .columns = 2}
        << Bands{.header = 10000,
                 .columnHeader = 5000,
                 .detail = 20000,
                 .columnFooter = 5000,
                 .footer = 10000}
        << 5
        << QStringList{u"H0@10,10 CH0@10,20 CH2@50,20 D0@10,25 D1@10,45 D2@50,25 D3@50,45 "
                       u"CF1@10,75 CF3@50,75 F3@10,80"_s,
                       u"H4@10,10 CH4@10,20 D4@10,25 CF4@10,75 F4@10,80"_s};
    // A second row of labels would start at 17.081 and end past the 18 mm paper, so the third
    // label goes to a new page.
    QTest::newRow("left to right starts a page when a row of labels does not fit")
        << Setup{.paperWidth = 90000,
                 .paperHeight = 18000,
                 .left = 3000,
                 .columns = 2,
                 .positions = {5000, 52000},
                 .columnWidth = 43500,
                 .leftToRight = true}
        << Bands{.detail = 15081, .bottomOffset = 2000} << 3
        << QStringList{u"D0@5,0 D1@52,0"_s, u"D2@5,0"_s};
    // Columns fall at 6.35, 6.35 + 30 and 6.35 + 60.
    QTest::newRow("columns without positions follow the left margin")
        << Setup{.left = 6350, .columns = 3, .columnWidth = 30000, .leftToRight = true}
        << Bands{.detail = 60000} << 4
        << QStringList{u"D0@6.35,0 D1@36.35,0 D2@66.35,0"_s, u"D3@6.35,0"_s};
    QTest::newRow("a band taller than the page prints alone on each page")
        << Setup{.paperHeight = 30000} << Bands{.detail = 40000} << 2
        << QStringList{u"D0@0,0"_s, u"D1@0,0"_s};
    // Top to bottom, the six places run down the first column and then the second, so index 4 is
    // the second column's middle place, at 105,31.
    QTest::newRow("top to bottom from the fifth position: the first column's top rows empty")
        << Setup{.paperWidth = 210000,
                 .columns = 2,
                 .positions = {2000, 105000},
                 .columnWidth = 103000,
                 .firstPosition = 4}
        << Bands{.detail = 30000, .bottomOffset = 1000} << 4
        << QStringList{u"D0@105,31 D1@105,62"_s, u"D2@2,0 D3@2,31"_s};
    // Left to right, the places run across each row. With three 30 mm rows, index 4 is row 1,
    // column 1, at 36.35,30.
    QTest::newRow("left to right from the fifth position")
        << Setup{.left = 6350,
                 .columns = 3,
                 .columnWidth = 30000,
                 .leftToRight = true,
                 .firstPosition = 4}
        << Bands{.detail = 30000} << 6
        << QStringList{u"D0@36.35,30 D1@66.35,30 D2@6.35,60 D3@36.35,60 D4@66.35,60"_s,
                       u"D5@6.35,0"_s};
    // 50 mm paper holds two places, so position 10 falls back to the last one, at 20.
    QTest::newRow("a first position past the page starts on its last position")
        << Setup{.paperHeight = 50000, .firstPosition = 10} << Bands{.detail = 20000} << 3
        << QStringList{u"D0@0,20"_s, u"D1@0,0 D2@0,20"_s};
    // With no rows there is a single page, with header and footer on row -1; the footer sits at 50
    // - 10 = 40.
    QTest::newRow("no rows: one page of header and footer")
        << Setup{.paperHeight = 50000} << Bands{.header = 10000, .footer = 10000} << 0
        << QStringList{u"H-1@0,0 F-1@0,40"_s};
    // Without a detail band the three rows are not laid out, leaving one page with the header.
    QTest::newRow("no detail band: one page")
        << Setup{} << Bands{.header = 10000, .detail = -1} << 3 << QStringList{u"H-1@0,0"_s};
}

void TestPagination::layout() {
    QFETCH(Setup, setup);
    QFETCH(Bands, bands);
    QFETCH(int, rows);
    QFETCH(QStringList, pages);
    Rows data(rows);
    Report report;
    // ::layout names the free function, which the slot of the same name would otherwise hide.
    report.setLayout(::layout(setup, bands));
    report.setFirstPosition(setup.firstPosition);
    data.bind(report);
    QCOMPARE(signatures(report), pages);
}

// 20 mm paper holds two 10 mm details, so five rows make three pages. The handler must not run
// when the Paginator is built, and must run once for each nextPage.
void TestPagination::pageRequestRaisedBeforeEachPage() {
    Rows data(5);
    Report report;
    report.setLayout(::layout(Setup{.paperHeight = 20000}, Bands{}));
    data.bind(report);
    HandlerRegistry handlers;
    int requests = 0;
    handlers.publish(u"ppReport1PageRequest"_s, [&](Report&) { ++requests; });
    report.setHandlers(&handlers);
    report.setOnPageRequest(u"ppReport1PageRequest"_s);

    Paginator paginator(report);
    QCOMPARE(requests, 0);
    int pages = 0;
    while (paginator.hasNextPage()) {
        paginator.nextPage();
        QCOMPARE(requests, ++pages);
    }
    QCOMPARE(pages, 3);
}

// The second page request throws SilentAbort out of nextPage. The next call lays out the refused
// page, rows 2 and 3, so no row is lost.
void TestPagination::silentAbortProducesNoPage() {
    Rows data(5);
    Report report;
    report.setLayout(::layout(Setup{.paperHeight = 20000}, Bands{}));
    data.bind(report);
    HandlerRegistry handlers;
    int requests = 0;
    handlers.publish(u"ppReport1PageRequest"_s, [&](Report&) {
        if (++requests == 2)
            throw plataforma::SilentAbort();
    });
    report.setHandlers(&handlers);
    report.setOnPageRequest(u"ppReport1PageRequest"_s);

    Paginator paginator(report);
    QCOMPARE(signature(paginator.nextPage()), u"D0@0,0 D1@0,10"_s);
    QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, paginator.nextPage());
    QCOMPARE(signature(paginator.nextPage()), u"D2@0,0 D3@0,10"_s);
}

// The 40 mm column header is taller than the 30 mm paper. The handler, raised before each page,
// shrinks it to 27 mm, and each page then holds the header and one detail at 27.
void TestPagination::handlerChangingBandHeightIsHonoured() {
    Rows data(3);
    Report report;
    report.setLayout(::layout(Setup{.paperHeight = 30000}, Bands{.columnHeader = 40000}));
    data.bind(report);
    HandlerRegistry handlers;
    // What the page-height check does when the operator accepts: the band is shrunk so that it
    // leaves 3 units of the paper.
    handlers.publish(u"ppReport1PageRequest"_s, [](Report& sender) {
        // The band is taken by value, yet the change made through it reaches the report, as the
        // mmHeight check after paginating shows.
        Band band = *sender.band(BandKind::ColumnHeader);
        const float paper = sender.printerSetup().paperHeight();
        if (paper - band.height() < 3)
            band.setHeight(paper - 3);
    });
    report.setHandlers(&handlers);
    report.setOnPageRequest(u"ppReport1PageRequest"_s);
    QCOMPARE(signatures(report),
             (QStringList{u"CH0@0,0 D0@0,27"_s, u"CH1@0,0 D1@0,27"_s, u"CH2@0,0 D2@0,27"_s}));
    QCOMPARE(report.band(BandKind::ColumnHeader)->mmHeight(), 27000);
}

// A report with no layout still builds a Paginator, and building it opens its pipeline's closed
// table.
void TestPagination::pipelineOpenedWhenClosed() {
    plataforma::MemTable table;
    table.addField("CDESCRICAO", plataforma::FieldType::Text, 60);
    MemTablePipeline pipeline(u"Selecionados"_s, table);
    PipelineRegistry registry;
    registry.add(pipeline);
    Report report;
    report.setPipelines(&registry);
    Paginator paginator(report);
    QVERIFY(table.isOpen());
    QCOMPARE(paginator.rowCount(), 0);
}

// Landscape does not swap the stored 297 x 210 mm paper; the page reports the size exactly as
// stored, in millimetres.
void TestPagination::paperSizeAsStored() {
    Report report;
    report.setLayout(::layout(Setup{.paperWidth = 297000, .paperHeight = 210000}, Bands{}));
    report.printerSetup().setOrientation(Orientation::Landscape);
    Paginator paginator(report);
    QCOMPARE(paginator.nextPage().paperSize, QSizeF(297, 210));
}

void TestPagination::labelSheetCountsPositions_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Bands>("bands");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    QTest::newRow("bands and offsets between the margins")
        << Setup{.paperHeight = 100000, .top = 5000, .bottom = 5000, .columns = 3}
        << Bands{.detail = 20000, .bottomOffset = 2000} << 4 << 3;
    QTest::newRow("header and footer take their room")
        << Setup{.paperHeight = 100000, .columns = 2}
        << Bands{.header = 10000, .detail = 20000, .footer = 10000} << 4 << 2;
    QTest::newRow("a band taller than the page still has one place")
        << Setup{.paperHeight = 30000} << Bands{.detail = 40000} << 1 << 1;
    QTest::newRow("bands of no height do not count without end")
        << Setup{.columns = 2} << Bands{.detail = 0} << 1 << 2;
}

void TestPagination::labelSheetCountsPositions() {
    QFETCH(Setup, setup);
    QFETCH(Bands, bands);
    QFETCH(int, rows);
    QFETCH(int, columns);
    Report report;
    report.setLayout(::layout(setup, bands));
    const LabelSheet sheet = labelSheet(report);
    QCOMPARE(sheet.rows, rows);
    QCOMPARE(sheet.columns, columns);
}

void TestPagination::firstPositionKeepsRowAndColumn() {
    // The checks name a label by its row and column on the sheet: the empty places before the
    // first label count.
    for (const bool leftToRight : {false, true}) {
        Rows data(3);
        Report report;
        report.setLayout(::layout(Setup{.paperHeight = 40000,
                                        .columns = 3,
                                        .columnWidth = 30000,
                                        .leftToRight = leftToRight},
                                  Bands{.detail = 10000}));
        data.bind(report);
        const LabelSheet sheet = labelSheet(report);
        // 40 mm paper holds four 10 mm rows in each of three columns.
        QCOMPARE(sheet.positions(), 12);
        // position(2, 1) turns row 2, column 1 into an index for either traversal order. The first
        // label then has data row 0 but sits on page row 2 in column 1, and row() and column()
        // turn the index back.
        report.setFirstPosition(sheet.position(2, 1));
        const Page page = paginate(report).front();
        const BandPlacement& first = page.bands.front();
        QCOMPARE(first.row, 0);
        QCOMPARE(first.pageRow, 2);
        QCOMPARE(first.column, 1);
        QCOMPARE(sheet.row(sheet.position(2, 1)), 2);
        QCOMPARE(sheet.column(sheet.position(2, 1)), 1);
    }
}

QTEST_GUILESS_MAIN(TestPagination)
#include "tst_pagination.moc"
