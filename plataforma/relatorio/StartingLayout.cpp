/*
 * Builds the default layout by wrapping a bare TppReport tree in a Report, setting its properties
 * through the typed handles, and returning the resulting tree.
 */
#include "plataforma/relatorio/StartingLayout.h"

#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/format/Schema.h"

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

format::Object startingLayout() {
    constexpr int Margin = 6350;
    constexpr int BandHeight = 13229;
    Report report(format::newObject(u"TppReport"_s, u"ppReport1"_s));
    // The run ends when the page-request handler says so, not at the end of the data.
    report.setAutoStop(false);
    report.setColumns(5);
    report.setDataPipelineName(u"Selecionados"_s);
    PrinterSetup setup = report.printerSetup();
    setup.setBinName(u"Default"_s);
    setup.setDocumentName(u"Report"_s);
    setup.setPaperName(u"A4"_s);
    setup.setPrinterName(u"Default"_s);
    setup.setMargins({Margin, Margin, Margin, Margin});
    setup.setMmPaperHeight(297000);
    setup.setMmPaperWidth(210000);
    setup.setPaperSize(9);
    report.setOnPageRequest(u"ppReport1PageRequest"_s);
    // Five columns of 39.46 mm plus two 6.35 mm side margins fill the 210 mm paper width exactly:
    // 5 × 39460 + 2 × 6350 = 210000.
    report.setMmColumnWidth(39460);
    for (BandKind kind : {BandKind::Header, BandKind::ColumnHeader, BandKind::Detail,
                          BandKind::ColumnFooter, BandKind::Footer}) {
        // Each band is changed before the next addBand, which leaves earlier handles invalid; the
        // column header and footer keep their default height.
        Band band = report.addBand(kind);
        if (kind != BandKind::ColumnHeader && kind != BandKind::ColumnFooter)
            band.setMmHeight(BandHeight);
    }
    return report.layout();
}

} // namespace plataforma::relatorio
