#pragma once

#include "plataforma/relatorio/Paginator.h"

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <optional>

namespace plataforma::relatorio {

// A picture of a sheet of labels for choosing where a run starts: one box per position, the
// positions before the first shaded as used already, the first one marked.
QImage sheetPicture(const LabelSheet& sheet, int firstPosition, QSize size);
// Where a position's box is in that picture.
QRectF positionBox(const LabelSheet& sheet, int position, QSize size);
// The position whose box is under a point of the picture; none between boxes or outside.
std::optional<int> positionAt(const LabelSheet& sheet, QSize size, QPoint point);

} // namespace plataforma::relatorio
