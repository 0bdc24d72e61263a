/*
 * Works out where a dragged box comes to rest, in thousandths of a millimetre. snapBox runs
 * snapAlong once per axis. The candidates are the moving box's start, centre and end; the targets
 * are the same three edges of the label, taken as a box at the band's corner, and of every other
 * box. The closest pair within tolerance wins and reports a guide line. Otherwise the box's start
 * edge is rounded to the grid, with no guide. The two axes are independent, so one can stick to a
 * control while the other lands on the grid.
 */
#include "plataforma/relatorio/designer/Snapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace plataforma::relatorio {

// lround rounds halves away from zero: 1250 with a step of 500 is 2.5, then 3, then 1500. Step
// must not be zero.
int roundToStep(int value, int step) {
    return static_cast<int>(std::lround(static_cast<double>(value) / step)) * step;
}

// Starts from the first box rather than from zero, so boxes away from the origin are not stretched
// to reach it.
MmBox boundsOf(const std::vector<MmBox>& boxes) {
    if (boxes.empty())
        return {};
    int left = boxes.front().left;
    int top = boxes.front().top;
    int right = left + boxes.front().width;
    int bottom = top + boxes.front().height;
    for (const MmBox& box : boxes) {
        left = std::min(left, box.left);
        top = std::min(top, box.top);
        right = std::max(right, box.left + box.width);
        bottom = std::max(bottom, box.top + box.height);
    }
    return {left, top, right - left, bottom - top};
}

// Strict < keeps the first pair found among equally near ones. For example, edges {1000, 2000,
// 3000} against a target of 3200 with tolerance 300 give a shift of 200 and a guide at 3200.
AxisSnap snapAlong(const std::vector<int>& edges, const std::vector<int>& targets, int tolerance,
                   int gridStep) {
    AxisSnap snap;
    int nearest = std::numeric_limits<int>::max();
    for (int edge : edges) {
        for (int target : targets) {
            const int distance = std::abs(target - edge);
            if (distance <= tolerance && distance < nearest) {
                nearest = distance;
                snap = {target - edge, target};
            }
        }
    }
    // A set guide means an edge won, so the grid is skipped. Otherwise only the start edge is
    // rounded: a start of 1300 on a step of 500 gives a shift of 200.
    if (snap.guide || gridStep <= 0 || edges.empty())
        return snap;
    return {roundToStep(edges.front(), gridStep) - edges.front(), std::nullopt};
}

std::vector<int> edgesAlong(const MmBox& box, Qt::Orientation axis) {
    const int start = axis == Qt::Horizontal ? box.left : box.top;
    const int length = axis == Qt::Horizontal ? box.width : box.height;
    // The centre uses integer division: a length of 3001 puts it at start + 1500.
    return {start, start + length / 2, start + length};
}

std::vector<int> edgeTargets(const std::vector<MmBox>& others, QSize label, Qt::Orientation axis) {
    // The label counts as a box at the origin, so the band's edges and its centre are targets as
    // well.
    std::vector<int> targets = edgesAlong({0, 0, label.width(), label.height()}, axis);
    for (const MmBox& other : others) {
        for (int edge : edgesAlong(other, axis))
            targets.push_back(edge);
    }
    return targets;
}

BoxSnap snapBox(const MmBox& moving, const std::vector<MmBox>& others, QSize label, int tolerance,
                int gridStep) {
    BoxSnap snap;
    snap.x = snapAlong(edgesAlong(moving, Qt::Horizontal),
                       edgeTargets(others, label, Qt::Horizontal), tolerance, gridStep);
    snap.y = snapAlong(edgesAlong(moving, Qt::Vertical), edgeTargets(others, label, Qt::Vertical),
                       tolerance, gridStep);
    snap.shift = {snap.x.shift, snap.y.shift};
    return snap;
}

} // namespace plataforma::relatorio
