/*
 * Keeps one list of copied controls for the whole process in a function-local static. put replaces
 * the list whole and emits changed. pasteOffset works out how far a pasted group must move so that
 * it shows and stays inside its band. userNameFor gives the name the operator sees.
 */
#include "plataforma/relatorio/designer/ControlClipboard.h"

#include "plataforma/relatorio/designer/Snapping.h"

#include <algorithm>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

ControlClipboard& ControlClipboard::instance() {
    static ControlClipboard clipboard;
    return clipboard;
}

void ControlClipboard::put(std::vector<CopiedControl> controls) {
    m_contents = std::move(controls);
    emit changed();
}

namespace {

// True when any pasted box, moved by shift, would have its top-left corner exactly on the top-left
// corner of a box in the band; boxes that only overlap do not count.
bool coversAny(const std::vector<MmBox>& pasted, QPoint shift, const std::vector<MmBox>& inBand) {
    return std::ranges::any_of(pasted, [&](const MmBox& box) {
        return std::ranges::any_of(inBand, [&](const MmBox& there) {
            return there.left == box.left + shift.x() && there.top == box.top + shift.y();
        });
    });
}

} // namespace

QPoint pasteOffset(const std::vector<MmBox>& pasted, const std::vector<MmBox>& inBand,
                   int bandHeight, int step) {
    if (pasted.empty())
        return {};
    const MmBox bounds = boundsOf(pasted);
    const int left = bounds.left;
    const int top = bounds.top;
    const int bottom = bounds.top + bounds.height;
    QPoint shift;
    // With step 1000, a copy at (5000, 2000) pasted over its original gets shift (1000, 1000); if
    // an earlier paste already sits at (6000, 3000), the shift grows to (2000, 2000).
    while (coversAny(pasted, shift, inBand))
        shift += QPoint(step, step);
    // Past the band's bottom the copies would not print: up to fit, but not past its top.
    shift.setY(std::min(shift.y(), std::max(bandHeight - bottom, -top)));
    shift.setX(std::max(shift.x(), -left));
    // Applied last, so when the group is taller than the band, keeping it off the top wins over
    // fitting the bottom.
    shift.setY(std::max(shift.y(), -top));
    return shift;
}

QString userNameFor(const QString& objectName) {
    // Drops only the first two characters; other names are returned unchanged.
    return objectName.startsWith(u"pp"_s) ? objectName.mid(2) : objectName;
}

} // namespace plataforma::relatorio
