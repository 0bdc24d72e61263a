/*
 * Turns a report, or a document laid out already, into painted pages on a Qt paint device.
 * pageLayoutOf converts the template's paper, stored in thousandths of a millimetre, into a
 * margin-free QPageLayout. paintReport and paintDocument both go through paintPages, which opens
 * one QPainter, scales it to millimetres and calls a per-page drawer, starting each page after the
 * first with the caller's nextPage. paintReport paginates the whole report before the painter
 * begins, then checks each page with its renderer just before drawing it.
 */
#include "plataforma/relatorio/PaintReport.h"

#include "plataforma/Exception.h"
#include "plataforma/relatorio/Document.h"
#include "plataforma/relatorio/PageRenderer.h"
#include "plataforma/relatorio/Paginator.h"
#include "plataforma/relatorio/Report.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <functional>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

QPageLayout pageLayoutOf(Report& report) {
    PrinterSetup setup = report.printerSetup();
    // Dividing by 1000 gives millimetres: a stored width of 210000 becomes 210.
    const QSizeF paper = QSizeF(setup.mmPaperWidth(), setup.mmPaperHeight()) / 1000;
    // Paper sizes are portrait; landscape paper is a portrait size turned.
    const bool turned =
        paper.width() > paper.height() && setup.orientation() == Orientation::Landscape;
    // A landscape template stores its wider side as width, say 297 by 210 mm; that is transposed
    // to 210 by 297 and the layout marked landscape. A landscape template whose width is not the
    // greater side stays as given and is laid out portrait.
    const QSizeF portrait = turned ? paper.transposed() : paper;
    // Matched to a standard size by its dimensions alone: label templates give their rolls the
    // name of some other paper.
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, turned ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
}

namespace {

// Draws pages one after the other, each by drawPage on a painter whose user space is
// millimetres from the paper's corner.
void paintPages(QPaintDevice& device, const std::function<void()>& nextPage, int count,
                const std::function<void(QPainter&, int)>& drawPage) {
    QPainter painter;
    if (!painter.begin(&device))
        throw Exception(u"Não foi possível iniciar a impressão do relatório."_s);
    // Logical dots per inch over 25.4 gives dots per millimetre: at 300 dpi one millimetre is
    // about 11.81 device units.
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    for (int i = 0; i < count; ++i) {
        // The device is already on its first page once the painter begins, so nextPage is called
        // only between pages.
        if (i > 0)
            nextPage();
        drawPage(painter, i);
    }
    if (!painter.end())
        throw Exception(u"Não foi possível concluir a impressão do relatório."_s);
}

} // namespace

RunSummary paintReport(Report& report, QPagedPaintDevice& device, int resolution) {
    return paintReport(
        report, device, [&device] { device.newPage(); }, resolution);
}

RunSummary paintReport(Report& report, QPaintDevice& device, const std::function<void()>& nextPage,
                       int resolution) {
    // paginate returns at least one page, so a report without rows still paints its header and
    // footer once.
    const std::vector<Page> pages = paginate(report);
    PageRenderer renderer(report, resolution);
    const int count = static_cast<int>(pages.size());
    paintPages(device, nextPage, count, [&](QPainter& painter, int i) {
        const Page& page = pages[static_cast<std::size_t>(i)];
        renderer.check(page, i);
        renderer.render(painter, page);
    });
    // The renderer gathers the problems of every page it checked, and they are read once after the
    // painter has ended.
    return {count, renderer.problems().items()};
}

RunSummary paintDocument(Document& document, QPagedPaintDevice& device) {
    return paintDocument(document, device, [&device] { device.newPage(); });
}

RunSummary paintDocument(Document& document, QPaintDevice& device,
                         const std::function<void()>& nextPage) {
    paintPages(device, nextPage, document.pageCount(),
               [&document](QPainter& painter, int i) { document.renderPage(painter, i); });
    return {document.pageCount(), document.problems()};
}

} // namespace plataforma::relatorio
