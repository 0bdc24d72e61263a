#pragma once

#include "plataforma/relatorio/Control.h"

#include <QPoint>
#include <QSize>
#include <array>
#include <optional>
#include <vector>

namespace plataforma::relatorio {

// The grid steps the operator may choose, in thousandths of a millimetre.
inline constexpr std::array gridSteps{500, 1000, 2000, 5000};

// The value rounded to the nearest multiple of step.
int roundToStep(int value, int step);

// The smallest box holding all the boxes; an empty box for none.
MmBox boundsOf(const std::vector<MmBox>& boxes);

// Where a moving edge, or a moving box, comes to rest along one axis: how far to shift it, and
// where the guide line goes when it met another control's edge.
struct AxisSnap {
    int shift = 0;
    std::optional<int> guide;

    bool operator==(const AxisSnap&) const = default;
};

// Edges of a moving thing at their wanted place (a box gives its start, centre and end) and
// the edges it may stick to. The nearest pair closer than tolerance wins; failing one, the
// first edge lands on the grid (a step of 0: no grid). Thousandths of a millimetre.
AxisSnap snapAlong(const std::vector<int>& edges, const std::vector<int>& targets, int tolerance,
                   int gridStep);

// A box's start, centre and end along an axis.
std::vector<int> edgesAlong(const MmBox& box, Qt::Orientation axis);

// The edges along an axis that a moving thing sticks to: the other boxes' starts, centres and
// ends, and the label's, which spans label from the band's corner.
std::vector<int> edgeTargets(const std::vector<MmBox>& others, QSize label, Qt::Orientation axis);

struct BoxSnap {
    QPoint shift;
    AxisSnap x;
    AxisSnap y;
};

// A box dragged to its wanted place among the other boxes of its band, whose edges and the
// label's it sticks to.
BoxSnap snapBox(const MmBox& moving, const std::vector<MmBox>& others, QSize label, int tolerance,
                int gridStep);

} // namespace plataforma::relatorio
