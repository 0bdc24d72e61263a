/*
 * Draws a sheet of label positions as a grid of boxes and finds the box under a point. positionBox
 * is the one layout rule, used both to draw each box and to hit-test, so a click always lands on
 * the box drawn there. Boxes share the picture after an Edge of paper on every side, and each is
 * Gap smaller than its cell, which leaves a strip between neighbours that belongs to no position.
 */
#include "plataforma/relatorio/designer/SheetPicture.h"

#include <QPainter>

namespace plataforma::relatorio {

namespace {

constexpr double Edge = 3; // pixels of paper around the boxes
constexpr double Gap = 1;  // pixels between two boxes

} // namespace

QRectF positionBox(const LabelSheet& sheet, int position, QSize size) {
    // Cell size: the picture less both edges, split by columns or rows. For example, a width of
    // 106 and 4 columns gives 25 pixels a cell and a box 24 wide.
    const double width = (size.width() - 2 * Edge) / sheet.columns;
    const double height = (size.height() - 2 * Edge) / sheet.rows;
    return QRectF(Edge + sheet.column(position) * width, Edge + sheet.row(position) * height,
                  width - Gap, height - Gap);
}

std::optional<int> positionAt(const LabelSheet& sheet, QSize size, QPoint point) {
    // A linear scan. A point in the gap or on the edge matches no box and gives none.
    for (int position = 0; position < sheet.positions(); ++position) {
        if (positionBox(sheet, position, size).contains(point))
            return position;
    }
    return std::nullopt;
}

QImage sheetPicture(const LabelSheet& sheet, int firstPosition, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    // The half-pixel offset puts the one-pixel pen on whole pixels.
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    const QColor used(0xA0, 0xA0, 0xA0);
    const QColor first(0x2A, 0x6E, 0xBB);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (int position = 0; position < sheet.positions(); ++position) {
        const QRectF box = positionBox(sheet, position, size);
        // Used positions are grey, the first one blue, and later ones white.
        painter.setBrush(position < firstPosition    ? used
                         : position == firstPosition ? first
                                                     : QColor(Qt::white));
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    return picture;
}

} // namespace plataforma::relatorio
