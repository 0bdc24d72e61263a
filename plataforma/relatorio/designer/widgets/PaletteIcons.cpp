/*
 * Paints the designer's icons at run time into 24×24 transparent pixmaps: one per control kind for
 * the palette, a selection arrow, and one per arrangement. drawn gives every icon the same painter
 * setup (antialiasing, a 1.5 px pen in Ink, no fill), and each lambda adds only its own shapes.
 * The arrangement pictures are plain data from pictureOf, which arrangementIcon paints as filled
 * boxes under a magenta guide line.
 */
#include "plataforma/relatorio/designer/widgets/PaletteIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <vector>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// The side of every icon in pixels. Every coordinate below is in this 24×24 space.
constexpr int Size = 24;
const QColor Ink(0x2B, 0x3A, 0x4E);

// Each icon starts from a fully transparent pixmap, so only the shapes that the lambda draws are
// visible.
template <typename Draw> QIcon drawn(Draw draw) {
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return QIcon(pixmap);
}

// Centres the text in the whole icon square: the label icon uses a bold 17 px "A", and the
// data-text icon uses a regular 12 px "ab".
void letters(QPainter& painter, const QString& text, bool bold) {
    QFont font(u"Sans Serif"_s);
    font.setPixelSize(bold ? 17 : 12);
    font.setBold(bold);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, text);
}

} // namespace

QIcon paletteIcon(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        // The Label icon is only the bold letter drawn by letters.
        return drawn([](QPainter& p) { letters(p, u"A"_s, true); });
    case ControlKind::Image:
        return drawn([](QPainter& p) {
            p.drawRect(QRectF(3, 5, 18, 14));
            p.setBrush(Ink);
            p.drawPolygon(QPolygonF({QPointF(5, 17), QPointF(10, 10), QPointF(14, 15),
                                     QPointF(16, 13), QPointF(19, 17)}));
            p.drawEllipse(QPointF(16, 9), 1.5, 1.5);
        });
    case ControlKind::Shape:
        return drawn([](QPainter& p) { p.drawRect(QRectF(4, 6, 16, 12)); });
    case ControlKind::Line:
        return drawn([](QPainter& p) {
            p.setPen(QPen(Ink, 2));
            p.drawLine(QPointF(3, 12), QPointF(21, 12));
        });
    case ControlKind::DataText:
        return drawn([](QPainter& p) {
            // A dashed frame stands for a field's bounds. The pen is reset to a solid Ink pen
            // before the letters are drawn.
            p.setPen(QPen(Ink, 1, Qt::DashLine));
            p.drawRect(QRectF(2.5, 5.5, 19, 13));
            p.setPen(Ink);
            letters(p, u"ab"_s, false);
        });
    case ControlKind::DataBarcode:
        return drawn([](QPainter& p) {
            // Alternates bar and gap widths, and only even indices are filled. Each width is
            // scaled by 0.9 and followed by 0.6 px. For example, the last filled bar (index 8)
            // starts at 3 + 15×0.9 + 8×0.6 = 21.3 and ends at 22.2, inside the square; the
            // trailing gap at index 9 only moves x.
            constexpr std::array bars{4.0, 1.0, 2.0, 1.0, 3.0, 1.0, 1.0, 2.0, 1.0, 3.0};
            double x = 3;
            for (std::size_t i = 0; i < bars.size(); ++i) {
                if (i % 2 == 0)
                    p.fillRect(QRectF(x, 4, bars[i] * 0.9, 16), Ink);
                x += bars[i] * 0.9 + 0.6;
            }
        });
    // Unknown, like any kind without a case, falls through to a null QIcon.
    case ControlKind::Unknown:
        break;
    }
    return {};
}

QIcon selectionIcon() {
    return drawn([](QPainter& p) {
        p.setBrush(Ink);
        p.drawPolygon(QPolygonF({QPointF(7, 3), QPointF(7, 19), QPointF(11, 15), QPointF(14, 21),
                                 QPointF(16, 20), QPointF(13, 14), QPointF(18, 14)}));
    });
}

namespace {

// An arrangement's picture: the boxes as they end up, and the line they meet on.
struct ArrangementPicture {
    std::vector<QRectF> boxes;
    QLineF guide;
};

// Each rectangle is x, y, width, height, and each line is x1, y1, x2, y2. For AlignRight, both
// boxes end at x = 19 (5+14 and 11+8), and the guide sits at x = 20, just past them. CentreInLabel
// has no guide: it gets a null line.
ArrangementPicture pictureOf(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::AlignLeft:
        return {{{5, 5, 14, 5}, {5, 14, 8, 5}}, {4, 2, 4, 22}};
    case Arrangement::AlignRight:
        return {{{5, 5, 14, 5}, {11, 14, 8, 5}}, {20, 2, 20, 22}};
    case Arrangement::AlignTop:
        return {{{5, 5, 5, 14}, {14, 5, 5, 8}}, {2, 4, 22, 4}};
    case Arrangement::AlignBottom:
        return {{{5, 5, 5, 14}, {14, 11, 5, 8}}, {2, 20, 22, 20}};
    case Arrangement::AlignHorizontalCentres:
        return {{{5, 5, 14, 5}, {8, 14, 8, 5}}, {12, 2, 12, 22}};
    case Arrangement::AlignVerticalCentres:
        return {{{5, 5, 5, 14}, {14, 8, 5, 8}}, {2, 12, 22, 12}};
    case Arrangement::SameWidth:
        return {{{5, 5, 14, 5}, {5, 14, 14, 5}}, {5, 22, 19, 22}};
    case Arrangement::SameHeight:
        return {{{5, 5, 5, 14}, {14, 5, 5, 14}}, {22, 5, 22, 19}};
    case Arrangement::DistributeHorizontally:
        return {{{3, 7, 4, 10}, {10, 7, 4, 10}, {17, 7, 4, 10}}, {2, 20, 22, 20}};
    case Arrangement::DistributeVertically:
        return {{{7, 3, 10, 4}, {7, 10, 10, 4}, {7, 17, 10, 4}}, {20, 2, 20, 22}};
    case Arrangement::CentreInLabel:
        return {{{8, 9, 8, 6}}, {}};
    }
    Q_UNREACHABLE();
}

} // namespace

QIcon arrangementIcon(Arrangement arrangement) {
    return drawn([arrangement](QPainter& p) {
        const ArrangementPicture picture = pictureOf(arrangement);
        // A rounded frame stands for the label. The single box inside it is centred at 12, 12
        // (8+8/2, 9+6/2).
        if (arrangement == Arrangement::CentreInLabel)
            p.drawRoundedRect(QRectF(2.5, 3.5, 19, 17), 3, 3);
        for (const QRectF& box : picture.boxes)
            p.fillRect(box, Ink);
        // The guide is drawn after the boxes, so it lies over them. fillRect ignores the pen, so
        // the boxes keep the Ink colour.
        p.setPen(QPen(QColor(0xE0, 0x1E, 0x8C), 1.5));
        // A default QLineF has both points at the origin and counts as null, so CentreInLabel
        // draws no guide.
        if (!picture.guide.isNull())
            p.drawLine(picture.guide);
    });
}

} // namespace plataforma::relatorio
