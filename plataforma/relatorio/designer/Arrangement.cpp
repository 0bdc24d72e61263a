/*
 * Computes new positions and sizes for the designer's selected control boxes. arrange checks the
 * arrangement's minimum count and then hands its own copy of the vector to one axis-generic
 * helper, or to two for centring in the label. Each helper reads and writes a box's start and
 * length through Span, so the same code serves left/width and top/height. Boxes keep their order;
 * only their fields change.
 */
#include "plataforma/relatorio/designer/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// One axis of a box: where it starts and how long it is.
struct Span {
    // These are references into the box, so writing through a Span changes the box itself.
    int& start;
    int& length;
};

Span along(MmBox& box, Qt::Orientation axis) {
    return axis == Qt::Horizontal ? Span{box.left, box.width} : Span{box.top, box.height};
}

// Needs a non-empty vector because it reads front(); arrange's minimum of at least one box
// guarantees this.
int firstStart(std::vector<MmBox>& boxes, Qt::Orientation axis) {
    int start = along(boxes.front(), axis).start;
    for (MmBox& box : boxes)
        start = std::min(start, along(box, axis).start);
    return start;
}

int lastEnd(std::vector<MmBox>& boxes, Qt::Orientation axis) {
    int end = along(boxes.front(), axis).start + along(boxes.front(), axis).length;
    for (MmBox& box : boxes)
        end = std::max(end, along(box, axis).start + along(box, axis).length);
    return end;
}

void alignStarts(std::vector<MmBox>& boxes, Qt::Orientation axis) {
    const int start = firstStart(boxes, axis);
    for (MmBox& box : boxes)
        along(box, axis).start = start;
}

void alignEnds(std::vector<MmBox>& boxes, Qt::Orientation axis) {
    const int end = lastEnd(boxes, axis);
    for (MmBox& box : boxes)
        along(box, axis).start = end - along(box, axis).length;
}

void alignCentres(std::vector<MmBox>& boxes, Qt::Orientation axis) {
    // Using twice the centre keeps the halving to one integer division per box: for a selection
    // from 0 to 100, a box 30 long goes to (100 − 30) / 2 = 35.
    const int twiceCentre = firstStart(boxes, axis) + lastEnd(boxes, axis);
    for (MmBox& box : boxes)
        along(box, axis).start = (twiceCentre - along(box, axis).length) / 2;
}

void sameLength(std::vector<MmBox>& boxes, Qt::Orientation axis) {
    // The first box in the given order sets the length, not the largest or the leftmost box.
    const int length = along(boxes.front(), axis).length;
    for (MmBox& box : boxes)
        along(box, axis).length = length;
}

// The first and the last box (by where they start) stay; the others go where the gaps between
// neighbours come out equal.
void distribute(std::vector<MmBox>& boxes, Qt::Orientation axis) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so boxes that start at the same place keep their given order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return along(boxes[a], axis).start < along(boxes[b], axis).start;
    });
    MmBox& first = boxes[order.front()];
    MmBox& last = boxes[order.back()];
    int lengths = 0;
    for (MmBox& box : boxes)
        lengths += along(box, axis).length;
    const int start = along(first, axis).start;
    // Room is the distance from the first start to the last box's end, minus all lengths, shared
    // among boxes.size() − 1 gaps. For example, starts 0, 15 and 50 with lengths 10, 10 and 20
    // give a room of 30 and a gap of 15. The middle box then moves to 0 + 10 + 15 = 25, and the
    // last stays at 0 + 20 + 30 = 50.
    const int room = along(last, axis).start + along(last, axis).length - start - lengths;
    const double gap = static_cast<double>(room) / static_cast<double>(boxes.size() - 1);
    int before = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Span span = along(boxes[order[i]], axis);
        // Each offset is rounded from the first start rather than added gap by gap, so rounding
        // errors do not accumulate.
        span.start = start + before + static_cast<int>(std::lround(gap * static_cast<double>(i)));
        before += span.length;
    }
}

void centreIn(std::vector<MmBox>& boxes, Qt::Orientation axis, int extent) {
    const int start = firstStart(boxes, axis);
    const int length = lastEnd(boxes, axis) - start;
    // The group's start moves to half the leftover space, or to 0 when the group is longer than
    // the extent. For a label 100000 wide and a group from 20000 to 50000, the shift is 35000 −
    // 20000 = 15000.
    const int shift = std::max(0, (extent - length) / 2) - start;
    for (MmBox& box : boxes)
        along(box, axis).start += shift;
}

} // namespace

QString arrangementName(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::AlignLeft:
        return u"Alinhar à esquerda"_s;
    case Arrangement::AlignRight:
        return u"Alinhar à direita"_s;
    case Arrangement::AlignTop:
        return u"Alinhar pelo topo"_s;
    case Arrangement::AlignBottom:
        return u"Alinhar pela base"_s;
    case Arrangement::AlignHorizontalCentres:
        return u"Centralizar horizontalmente"_s;
    case Arrangement::AlignVerticalCentres:
        return u"Centralizar verticalmente"_s;
    case Arrangement::SameWidth:
        return u"Mesma largura"_s;
    case Arrangement::SameHeight:
        return u"Mesma altura"_s;
    case Arrangement::DistributeHorizontally:
        return u"Distribuir horizontalmente"_s;
    case Arrangement::DistributeVertically:
        return u"Distribuir verticalmente"_s;
    case Arrangement::CentreInLabel:
        return u"Centralizar na etiqueta"_s;
    }
    Q_UNREACHABLE();
}

int arrangementMinimum(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::DistributeHorizontally:
    case Arrangement::DistributeVertically:
        return 3;
    case Arrangement::CentreInLabel:
        return 1;
    default:
        return 2;
    }
}

std::vector<MmBox> arrange(Arrangement arrangement, std::vector<MmBox> boxes, QSize label) {
    // Returning early stops the helpers from reading front() of an empty vector and stops
    // distribute from dividing by zero gaps.
    if (static_cast<int>(boxes.size()) < arrangementMinimum(arrangement))
        return boxes;
    switch (arrangement) {
    case Arrangement::AlignLeft:
        alignStarts(boxes, Qt::Horizontal);
        break;
    case Arrangement::AlignRight:
        alignEnds(boxes, Qt::Horizontal);
        break;
    case Arrangement::AlignTop:
        alignStarts(boxes, Qt::Vertical);
        break;
    case Arrangement::AlignBottom:
        alignEnds(boxes, Qt::Vertical);
        break;
    case Arrangement::AlignHorizontalCentres:
        alignCentres(boxes, Qt::Horizontal);
        break;
    case Arrangement::AlignVerticalCentres:
        alignCentres(boxes, Qt::Vertical);
        break;
    case Arrangement::SameWidth:
        sameLength(boxes, Qt::Horizontal);
        break;
    case Arrangement::SameHeight:
        sameLength(boxes, Qt::Vertical);
        break;
    case Arrangement::DistributeHorizontally:
        distribute(boxes, Qt::Horizontal);
        break;
    case Arrangement::DistributeVertically:
        distribute(boxes, Qt::Vertical);
        break;
    case Arrangement::CentreInLabel:
        // Each axis is centred on its own, so the group moves both across and down.
        centreIn(boxes, Qt::Horizontal, label.width());
        centreIn(boxes, Qt::Vertical, label.height());
        break;
    }
    return boxes;
}

} // namespace plataforma::relatorio
