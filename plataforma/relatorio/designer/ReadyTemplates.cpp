/*
 * Draws a preview of a template from its stream. The stream is loaded into a throwaway Report, and
 * the label is measured from its column width, or else its printable width, and from its detail
 * band's height. It is then scaled to fit the picture, drawn by DesignRenderer on white, and
 * framed. A stream that fails to load gives a null image, and a label with no width or height
 * gives a transparent one.
 */
#include "plataforma/relatorio/designer/ReadyTemplates.h"

#include "plataforma/Exception.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/designer/DesignRenderer.h"

#include <QPainter>
#include <algorithm>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

QImage labelPicture(QByteArrayView stream, QSize size) {
    Report report;
    try {
        report.loadFromStream(stream, u"modelo pronto"_s);
    } catch (const Exception&) {
        // A load failure gives a null QImage, which differs from the transparent blank returned
        // further down for a template whose label can't be measured.
        return {};
    }
    const std::optional<Band> detail = report.band(BandKind::Detail);
    PrinterSetup setup = report.printerSetup();
    const MmMargins margins = setup.margins();
    // Millimetres: the column width when one is set, else the paper width less both side margins.
    // For example, paper of 100000 with margins of 5000 gives 90 mm.
    const double width =
        (report.mmColumnWidth() > 0 ? report.mmColumnWidth()
                                    : setup.mmPaperWidth() - margins.left - margins.right) /
        1000.0;
    const double height = detail ? detail->mmHeight() / 1000.0 : 0;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Without a detail band, or with no width, nothing is drawn; this also keeps the scale below
    // from dividing by zero.
    if (width <= 0 || height <= 0)
        return picture;
    // Pixels per millimetre. One pixel is taken off each side of the size to leave room for the
    // frame. For example, 201×101 pixels and a 100×25 mm label give min(2, 4) = 2, a 200×50 label
    // placed 25 pixels down.
    const double scale = std::min((size.width() - 1) / width, (size.height() - 1) / height);
    const QRectF label(((size.width() - 1) - width * scale) / 2,
                       ((size.height() - 1) - height * scale) / 2, width * scale, height * scale);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.fillRect(label, Qt::white);
    painter.save();
    painter.translate(label.topLeft());
    painter.scale(scale, scale);
    // The painter now maps millimetres to pixels, so the band is drawn from the label's corner
    // with the label's size in millimetres.
    DesignRenderer(report).renderBand(painter, BandKind::Detail, QPointF(),
                                      QRectF(0, 0, width, height));
    // Restored before framing, so the frame's pen is one pixel wide and not scaled.
    painter.restore();
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(label);
    return picture;
}

} // namespace plataforma::relatorio
