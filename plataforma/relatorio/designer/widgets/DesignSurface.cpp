/*
 * Draws a report's bands, controls, selection handles, grid dots and snap guides, and turns mouse
 * and keyboard input into layout edits. A left press picks a Drag state from what lies under the
 * pointer. Moves then advance that state, and the release completes it. Every edit goes through
 * the LayoutEditor together with a gesture id taken at the press, and painting reads the selection
 * back from the editor. Geometry is measured in pixels on the DesignSheet and converted to
 * thousandths of a millimetre for the editor. A layout or unit change rebuilds the sheet and
 * renderer from the report.
 */
#include "plataforma/relatorio/designer/widgets/DesignSurface.h"

#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/designer/LayoutEditor.h"
#include "plataforma/relatorio/designer/NewControl.h"
#include "plataforma/relatorio/designer/Snapping.h"
#include "plataforma/relatorio/designer/UnitDisplay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;
using Handle = DesignSheet::Handle;

namespace {

// Converts the logical DPI into pixels per millimetre: at 96 dpi and 100% zoom that is about 3.78.
constexpr double MillimetresPerInch = 25.4;
// A press moves nothing until the pointer has gone this far, so that a click never nudges.
constexpr double DragThreshold = 3;
// A drag shorter than this adds a control of the kind's own size.
constexpr double AddThreshold = 4;

// Desk fills the widget behind the bands, BeyondColumn and Hatch mark the area past the label's
// column, and Bar and BarLine draw each band's height bar.
const QColor Desk(0xD5, 0xDA, 0xE1);
const QColor BeyondColumn(0xF4, 0xF5, 0xF7);
const QColor Hatch(0xC8, 0xCE, 0xD6);
const QColor Bar(0xC4, 0xCE, 0xDB);
const QColor BarLine(0x8A, 0x98, 0xAB);
const QColor Selection(0x1F, 0x6F, 0xD0);
const QColor GridDot(0x9A, 0xA4, 0xB2);
const QColor Guide(0xE0, 0x1E, 0x8C);
// Grid dots closer than this many pixels would grey the band: only every so many are drawn.
constexpr double DotSpacing = 6;

// A corner handle moves two edges and a side handle moves one, so each handle answers true for at
// most one horizontal and one vertical predicate below.
bool movesLeftEdge(Handle handle) {
    return handle == Handle::TopLeft || handle == Handle::Left || handle == Handle::BottomLeft;
}
bool movesRightEdge(Handle handle) {
    return handle == Handle::TopRight || handle == Handle::Right || handle == Handle::BottomRight;
}
bool movesTopEdge(Handle handle) {
    return handle == Handle::TopLeft || handle == Handle::Top || handle == Handle::TopRight;
}
bool movesBottomEdge(Handle handle) {
    return handle == Handle::BottomLeft || handle == Handle::Bottom ||
           handle == Handle::BottomRight;
}

// Opposite corners share a diagonal cursor, and opposite sides share a straight one.
Qt::CursorShape handleCursor(Handle handle) {
    switch (handle) {
    case Handle::TopLeft:
    case Handle::BottomRight:
        return Qt::SizeFDiagCursor;
    case Handle::TopRight:
    case Handle::BottomLeft:
        return Qt::SizeBDiagCursor;
    case Handle::Top:
    case Handle::Bottom:
        return Qt::SizeVerCursor;
    case Handle::Left:
    case Handle::Right:
        return Qt::SizeHorCursor;
    }
    Q_UNREACHABLE();
}

} // namespace

// A layout or unit change alters geometry and captions, so it rebuilds. A selection change only
// repaints, because painting reads the selection from the editor. The final rebuild creates
// m_sheet before sizeHint or paintEvent can dereference it.
DesignSurface::DesignSurface(LayoutEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor) {
    setObjectName(u"designSurface"_s);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    connect(&m_editor, &LayoutEditor::layoutChanged, this, &DesignSurface::rebuild);
    connect(&m_editor, &LayoutEditor::selectionChanged, this, qOverload<>(&QWidget::update));
    connect(&m_editor, &LayoutEditor::displayUnitsChanged, this, &DesignSurface::rebuild);
    rebuild();
}

DesignSurface::~DesignSurface() = default;

Units DesignSurface::units() const {
    return m_editor.displayUnits();
}

void DesignSurface::setGrid(int step, bool snapping) {
    m_gridStep = step;
    m_snapping = snapping;
    update();
}

// An unchanged percent returns early, which avoids rebuilding the sheet.
void DesignSurface::setZoom(int percent) {
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    rebuild();
}

// Any drag in progress is dropped, so an Adding drag can never outlive the kind it would add.
void DesignSurface::setPendingKind(std::optional<ControlKind> kind) {
    m_pendingKind = kind;
    m_drag = Drag::None;
    updateCursor(m_pointer);
    update();
}

// Emits after the kind is gone, so receivers already see no pending kind.
void DesignSurface::clearPendingKind() {
    setPendingKind(std::nullopt);
    emit pendingKindCleared();
}

// Relies on m_sheet, which the constructor's rebuild always creates.
QSize DesignSurface::sizeHint() const {
    return m_sheet->size().toSize();
}

void DesignSurface::rebuild() {
    // Pixels per millimetre times the zoom: 96 dpi at 150% gives 96 / 25.4 × 1.5 ≈ 5.67.
    const double scale = logicalDpiX() / MillimetresPerInch * m_zoom / 100.0;
    // Drag state is held as control names and millimetre boxes, not as sheet items. A rebuild
    // between two mouse events therefore leaves it usable.
    m_sheet = std::make_unique<DesignSheet>(m_editor.report(), scale);
    m_renderer = std::make_unique<DesignRenderer>(m_editor.report());
    // The minimum size grows with the sheet, so a containing scroll area can scroll over all of
    // it.
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
    emit sheetChanged();
}

// Order matters: bands with their controls first, then selection frames and handles above them,
// then guides. The dashed rectangle from the press point to the pointer comes last.
void DesignSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Desk);
    for (const DesignSheet::BandRow& row : m_sheet->bands())
        paintBand(painter, row);
    paintSelection(painter);
    paintGuides(painter);
    if (m_drag == Drag::RubberBand || m_drag == Drag::Adding) {
        painter.setPen(QPen(Selection, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(dragRect(m_pointer));
    }
}

void DesignSurface::paintBand(QPainter& painter, const DesignSheet::BandRow& row) {
    painter.fillRect(row.area, Qt::white);
    if (!row.beyondColumn.isEmpty()) {
        // Past the label's right edge: the next column's place, hatched.
        painter.fillRect(row.beyondColumn, BeyondColumn);
        painter.fillRect(row.beyondColumn, QBrush(Hatch, Qt::BDiagPattern));
        painter.setPen(QPen(Hatch, 1, Qt::DashLine));
        painter.drawLine(row.beyondColumn.topLeft(), row.beyondColumn.bottomLeft());
    }

    // The renderer works in millimetres, so the painter is scaled. The band's pixel area is
    // divided by the scale: at 4 px/mm, an area starting at (0, 200) becomes (0, 50) mm.
    const double scale = m_sheet->pixelsPerMillimetre();
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    const QRectF clip(row.area.topLeft() / scale, row.area.size() / scale);
    m_renderer->renderBand(painter, row.kind, clip.topLeft(), clip);
    // Restoring returns the painter to pixel units for the grid, outlines and bar below.
    painter.restore();
    // Over the controls: a shape filled white, as a label's border often is, would hide it.
    if (m_snapping)
        paintGrid(painter, row);

    // Every control's box, faintly, so that a transparent text with nothing to show can still
    // be found.
    painter.setPen(QPen(QColor(0xA0, 0xA8, 0xB4), 1, Qt::DotLine));
    // Only unselected controls get the faint outline, since paintSelection frames selected ones.
    // The box is clipped to the band area, and shrinking by one pixel keeps the one-pixel pen
    // inside it.
    painter.setBrush(Qt::NoBrush);
    for (const DesignSheet::ControlItem& item : m_sheet->controls()) {
        if (item.band == row.kind && !m_editor.selection().contains(item.name))
            painter.drawRect((item.rect & row.area).adjusted(0, 0, -1, -1));
    }

    // The bar is the strip that pressOnSheet treats as a height drag. Its caption gives the band's
    // height in the editor's display units.
    painter.fillRect(row.bar, Bar);
    painter.setPen(BarLine);
    painter.drawLine(row.bar.topLeft(), row.bar.topRight());
    painter.setPen(Qt::black);
    const QString caption =
        u"▲ %1 (%2)"_s.arg(bandDisplayName(row.kind), formatLength(row.mmHeight, units()));
    painter.drawText(row.bar.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

// Spacing is the smallest multiple of the grid step that is at least DotSpacing pixels. With a 1
// mm grid at 3.78 px/mm, ceil(6 / 3.78) = 2, so dots stand 7.56 px apart. Dots start at the band's
// top-left, as band coordinates do.
void DesignSurface::paintGrid(QPainter& painter, const DesignSheet::BandRow& row) {
    const double step = m_sheet->toPixels(m_gridStep);
    const double spacing = step * std::ceil(DotSpacing / step);
    QList<QPointF> dots;
    for (double y = row.area.top(); y <= row.area.bottom(); y += spacing) {
        for (double x = row.area.left(); x <= row.area.right(); x += spacing)
            dots.append(QPointF(x, y));
    }
    painter.setPen(QPen(GridDot, 1));
    painter.drawPoints(dots.constData(), static_cast<int>(dots.size()));
}

// Guides are band-relative thousandths, offset by the top-left of the band in m_band. Nothing is
// drawn while neither guide is set.
void DesignSurface::paintGuides(QPainter& painter) {
    const DesignSheet::BandRow* row = m_sheet->band(m_band);
    if (row == nullptr || (!m_guideX && !m_guideY))
        return;
    painter.setPen(QPen(Guide, 1, Qt::DashLine));
    if (m_guideX) {
        const double x = row->area.left() + m_sheet->toPixels(*m_guideX);
        painter.drawLine(QPointF(x, row->area.top()), QPointF(x, row->area.bottom()));
    }
    if (m_guideY) {
        const double y = row->area.top() + m_sheet->toPixels(*m_guideY);
        painter.drawLine(QPointF(row->area.left(), y), QPointF(row->area.right(), y));
    }
}

// Handles are filled only when one control is selected, matching grabHandle. White handles show a
// multiple selection that cannot be resized.
void DesignSurface::paintSelection(QPainter& painter) {
    const QStringList& selection = m_editor.selection();
    painter.setBrush(Qt::NoBrush);
    for (const QString& name : selection) {
        // A selected name with no item on the sheet is skipped.
        const DesignSheet::ControlItem* item = m_sheet->control(name);
        if (item == nullptr)
            continue;
        painter.setPen(QPen(Selection, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item->rect);
        // Only a control selected alone can be resized.
        painter.setPen(Selection);
        painter.setBrush(selection.size() == 1 ? Selection : QColor(Qt::white));
        for (const QRectF& handle : DesignSheet::handleRects(item->rect))
            painter.drawRect(handle);
    }
}

// Checks run in the order a left press uses: pending kind, then a handle of the lone selection,
// then a band bar, then a control. The cursor therefore shows what a press would do.
void DesignSurface::updateCursor(QPointF point) {
    Qt::CursorShape shape = Qt::ArrowCursor;
    const QStringList& selection = m_editor.selection();
    const DesignSheet::ControlItem* selected =
        selection.size() == 1 ? m_sheet->control(selection.first()) : nullptr;
    if (m_pendingKind) {
        shape = m_sheet->bandAt(point) == BandKind::Detail ? Qt::CrossCursor : Qt::ForbiddenCursor;
    } else if (const auto handle =
                   selected ? DesignSheet::handleAt(selected->rect, point) : std::nullopt) {
        shape = handleCursor(*handle);
    } else if (m_sheet->barAt(point)) {
        shape = Qt::SplitVCursor;
    } else if (m_sheet->controlAt(point)) {
        shape = Qt::SizeAllCursor;
    }
    setCursor(shape);
}

// The right button only prepares a context menu. A control already in the selection keeps the
// whole selection, so the menu can act on all of it.
void DesignSurface::mousePressEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (event->button() == Qt::RightButton) {
        // The context menu acts on what was clicked.
        const DesignSheet::ControlItem* item = m_sheet->controlAt(point);
        if (item && !m_editor.selection().contains(item->name))
            m_editor.select({item->name});
        if (const std::optional<BandKind> band = m_sheet->bandAt(point))
            m_currentBand = band;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Every left press takes a fresh gesture id, and every edit until release passes it.
    m_pressPoint = m_pointer = point;
    m_gesture = m_editor.beginGesture();
    // A press outside every band leaves m_currentBand as it was.
    if (const std::optional<BandKind> band = m_sheet->bandAt(point))
        m_currentBand = band;
    m_drag = Drag::None;
    // With a kind pending, only a press in the detail band starts adding. Elsewhere the press does
    // nothing.
    if (m_pendingKind) {
        if (m_sheet->bandAt(point) == BandKind::Detail)
            m_drag = Drag::Adding;
        return;
    }
    if (!grabHandle(point))
        pressOnSheet(point, event->modifiers() & Qt::ShiftModifier);
}

// The start box is kept because resizeTo recomputes the box from it on every move, never from the
// previous move.
bool DesignSurface::grabHandle(QPointF point) {
    const QStringList& selection = m_editor.selection();
    const DesignSheet::ControlItem* item =
        selection.size() == 1 ? m_sheet->control(selection.first()) : nullptr;
    const std::optional<Handle> handle =
        item ? DesignSheet::handleAt(item->rect, point) : std::nullopt;
    if (!handle)
        return false;
    m_drag = Drag::Resizing;
    m_resized = item->name;
    m_handle = *handle;
    m_startBox = item->box;
    return true;
}

// A band bar takes precedence over a control at the same point.
void DesignSurface::pressOnSheet(QPointF point, bool adding) {
    if (const auto band = m_sheet->barAt(point)) {
        m_drag = Drag::BandHeight;
        m_band = *band;
        m_startHeight = m_sheet->band(*band)->mmHeight;
        return;
    }
    if (const DesignSheet::ControlItem* item = m_sheet->controlAt(point)) {
        // Shift toggles the clicked control and starts no drag.
        if (adding) {
            m_editor.toggleSelected(item->name);
            return;
        }
        // Pressing an already selected control keeps a multiple selection, so it all moves
        // together.
        if (!m_editor.selection().contains(item->name))
            m_editor.select({item->name});
        // The drag stays Pending until the pointer passes DragThreshold.
        m_drag = Drag::Pending;
        m_moved = {};
        m_band = item->band;
        // Only selected controls in the pressed control's band make up the bounds that snapping
        // moves.
        std::vector<MmBox> moved;
        for (const QString& name : m_editor.selection()) {
            const DesignSheet::ControlItem* selected = m_sheet->control(name);
            if (selected != nullptr && selected->band == item->band)
                moved.push_back(selected->box);
        }
        m_startBounds = boundsOf(moved);
        return;
    }
    // A press on empty sheet clears the selection unless Shift is held, then starts a rubber band.
    if (!adding)
        m_editor.select({});
    m_drag = Drag::RubberBand;
}

void DesignSurface::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    m_pointer = point;
    const std::optional<BandKind> band = m_sheet->bandAt(point);
    // Outside every band, the position sent is an empty point.
    emit pointerMoved(band, band ? m_sheet->inBand(*band, point) : QPoint());
    if (m_drag == Drag::None)
        updateCursor(point);
    else
        drag(point, event->modifiers());
}

// Alt switches snapping off for a single drag without changing the setting.
bool DesignSurface::snapsWith(Qt::KeyboardModifiers modifiers) const {
    return m_snapping && !(modifiers & Qt::AltModifier);
}

// Travel is always measured from the press point, so each handler computes a total rather than a
// step.
void DesignSurface::drag(QPointF point, Qt::KeyboardModifiers modifiers) {
    const QPointF travel = point - m_pressPoint;
    const bool snap = snapsWith(modifiers);
    switch (m_drag) {
    case Drag::Pending:
        // Distance is the larger of the two axes: a 2 px right, 2 px down wobble stays Pending.
        if (std::max(std::abs(travel.x()), std::abs(travel.y())) < DragThreshold)
            return;
        m_drag = Drag::Moving;
        // Falls through so that the move crossing the threshold already moves.
        [[fallthrough]];
    case Drag::Moving:
        moveTo(travel, snap);
        break;
    case Drag::Resizing:
        resizeTo(point, snap);
        break;
    case Drag::BandHeight:
        // A height that would fall below zero is held at zero.
        m_editor.setBandHeight(m_band, std::max(0, heightAt(travel.y(), snap)), m_gesture);
        break;
    case Drag::RubberBand:
    case Drag::Adding:
        update();
        break;
    case Drag::None:
        break;
    }
}

// Selected controls are left out so that a moving selection never sticks to itself.
std::vector<MmBox> DesignSurface::othersIn(BandKind band) const {
    std::vector<MmBox> others;
    for (const DesignSheet::ControlItem& item : m_sheet->controls()) {
        if (item.band == band && !m_editor.selection().contains(item.name))
            others.push_back(item.box);
    }
    return others;
}

void DesignSurface::moveTo(QPointF travel, bool snap) {
    // Without snapping, travel is only rounded to FineStep.
    QPoint wanted(snapped(travel.x()), snapped(travel.y()));
    m_guideX = m_guideY = std::nullopt;
    if (snap) {
        // The start bounds are shifted by the raw travel, and snapBox gives the extra shift that
        // sticks them. The wanted displacement is the new corner plus that shift, minus the start
        // corner.
        MmBox moving = m_startBounds;
        moving.left += m_sheet->toThousandths(travel.x());
        moving.top += m_sheet->toThousandths(travel.y());
        const BoxSnap stuck = snapBox(moving, othersIn(m_band), m_editor.labelSize(m_band),
                                      m_sheet->toThousandths(SnapDistance), m_gridStep);
        wanted = QPoint(moving.left, moving.top) + stuck.shift -
                 QPoint(m_startBounds.left, m_startBounds.top);
        m_guideX = stuck.x.guide;
        m_guideY = stuck.y.guide;
    }
    // The editor is asked only for what is still missing: wanted (3000, 0) after (2000, 0) asks
    // for (1000, 0). m_moved adds what the editor reports, not what was asked.
    m_moved += m_editor.moveSelection(wanted - m_moved, m_gesture);
    update();
}

QPoint DesignSurface::handleTravel(QPointF point, bool snap) {
    const QPointF travel = point - m_pressPoint;
    m_guideX = m_guideY = std::nullopt;
    if (!snap)
        return {snapped(travel.x()), snapped(travel.y())};
    // The edges that the handle drags stick, each along its own axis.
    m_band = m_editor.bandOf(m_resized).value_or(BandKind::Detail);
    const std::vector<MmBox> others = othersIn(m_band);
    const QSize label = m_editor.labelSize(m_band);
    // An axis the handle does not move returns its raw travel, which resizeTo ignores. Otherwise
    // the moving edge is the start or the end of the box. snapAlong's shift is added to the
    // travel, and its guide is stored.
    const auto stick = [&](int start, int length, bool moves, bool movesStart, double pixels,
                           Qt::Orientation axis, std::optional<int>& guide) {
        const int raw = m_sheet->toThousandths(pixels);
        if (!moves)
            return raw;
        const AxisSnap stuck = snapAlong({(movesStart ? start : start + length) + raw},
                                         edgeTargets(others, label, axis),
                                         m_sheet->toThousandths(SnapDistance), m_gridStep);
        guide = stuck.guide;
        return raw + stuck.shift;
    };
    return {stick(m_startBox.left, m_startBox.width,
                  movesLeftEdge(m_handle) || movesRightEdge(m_handle), movesLeftEdge(m_handle),
                  travel.x(), Qt::Horizontal, m_guideX),
            stick(m_startBox.top, m_startBox.height,
                  movesTopEdge(m_handle) || movesBottomEdge(m_handle), movesTopEdge(m_handle),
                  travel.y(), Qt::Vertical, m_guideY)};
}

// Edges opposite the handle stay where they started.
void DesignSurface::resizeTo(QPointF point, bool snap) {
    const QPoint travel = handleTravel(point, snap);
    const int dx = travel.x();
    const int dy = travel.y();
    const int minimum = LayoutEditor::MinimumSize;
    const int right = m_startBox.left + m_startBox.width;
    const int bottom = m_startBox.top + m_startBox.height;
    MmBox box = m_startBox;
    if (movesLeftEdge(m_handle)) {
        // The left edge stays at or right of zero and at least the minimum size left of the fixed
        // right edge. With left 5000, width 3000 and dx -7000, left clamps to 0 and width becomes
        // 8000. A box whose right edge is under the minimum gets exactly the minimum width.
        box.left = std::clamp(m_startBox.left + dx, std::min(0, right - minimum), right - minimum);
        box.width = right - box.left;
    } else if (movesRightEdge(m_handle)) {
        // Right and bottom edges only keep the minimum size and have no upper bound.
        box.width = std::max(minimum, m_startBox.width + dx);
    }
    if (movesTopEdge(m_handle)) {
        box.top = std::clamp(m_startBox.top + dy, std::min(0, bottom - minimum), bottom - minimum);
        box.height = bottom - box.top;
    } else if (movesBottomEdge(m_handle)) {
        box.height = std::max(minimum, m_startBox.height + dy);
    }
    // The whole box is sent each time, computed from the start box.
    m_editor.setBox(m_resized, box, m_gesture);
}

// Only the left button ends a drag, as only it starts one.
void DesignSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pointer = event->position();
    finishDrag(m_pointer, event->modifiers());
}

// A double click is ignored while a kind is pending, so the adding press is not taken for
// activation.
void DesignSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_pendingKind)
        return;
    if (const DesignSheet::ControlItem* item = m_sheet->controlAt(event->position())) {
        m_editor.select({item->name});
        emit controlActivated(item->name);
    }
}

void DesignSurface::finishDrag(QPointF point, Qt::KeyboardModifiers modifiers) {
    // The state is reset first, so clearPendingKind and any rebuild triggered by the edits below
    // already see no drag.
    const Drag finished = std::exchange(m_drag, Drag::None);
    const QRectF area = dragRect(point);
    m_guideX = m_guideY = std::nullopt;
    if (finished == Drag::RubberBand) {
        // Shift extends the current selection. Each control whose visible part within its band
        // meets the rectangle is added once.
        QStringList names = modifiers & Qt::ShiftModifier ? m_editor.selection() : QStringList();
        for (const DesignSheet::ControlItem& item : m_sheet->controls()) {
            const QRectF shown = item.rect & m_sheet->band(item.band)->area;
            if (shown.intersects(area) && !names.contains(item.name))
                names.append(item.name);
        }
        m_editor.select(names);
    } else if (finished == Drag::Adding) {
        // Adding is set only while a kind is pending, and setPendingKind resets m_drag, so the
        // kind is present here.
        const ControlKind kind = *m_pendingKind;
        MmBox box = defaultControlSize(kind);
        // The rectangle's top-left may lie above or left of the band when dragged up-left. It is
        // rounded to the grid, or to FineStep without snapping, then held at zero.
        const QPoint corner = m_sheet->inBand(BandKind::Detail, area.topLeft());
        const int step = snapsWith(modifiers) ? m_gridStep : FineStep;
        box.left = std::max(0, roundToStep(corner.x(), step));
        box.top = std::max(0, roundToStep(corner.y(), step));
        // A drag under AddThreshold on either axis counts as a click: 10×2 px keeps the kind's
        // default size.
        if (area.width() >= AddThreshold && area.height() >= AddThreshold) {
            box.width = std::max(LayoutEditor::MinimumSize, snapped(area.width()));
            box.height = std::max(LayoutEditor::MinimumSize, snapped(area.height()));
        }
        // The kind is cleared before adding, so pendingKindCleared is emitted before controlAdded.
        clearPendingKind();
        const QString name = m_editor.addControl(kind, box);
        emit controlAdded(name, kind);
    }
    updateCursor(point);
    update();
}

// A pixel distance as thousandths, rounded to FineStep: 10 px at 3.78 px/mm is about 2646, which
// rounds to a multiple of 100.
int DesignSurface::snapped(double pixels) const {
    return roundToStep(m_sheet->toThousandths(pixels), FineStep);
}

// With a 1 mm grid, a 12.3 mm band is snapped to a whole millimetre, not moved by whole
// millimetres from 12.3.
int DesignSurface::heightAt(double travel, bool snap) const {
    // On the grid it is the height that lands on a step, not the travel.
    if (snap)
        return roundToStep(m_startHeight + m_sheet->toThousandths(travel), m_gridStep);
    return m_startHeight + snapped(travel);
}

void DesignSurface::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        arrowKey(event, {-1, 0});
        return;
    case Qt::Key_Right:
        arrowKey(event, {1, 0});
        return;
    case Qt::Key_Up:
        arrowKey(event, {0, -1});
        return;
    case Qt::Key_Down:
        arrowKey(event, {0, 1});
        return;
    // During a drag or with a kind pending, Escape clears the kind, and setPendingKind drops the
    // drag. Otherwise it clears the selection.
    case Qt::Key_Escape:
        if (m_pendingKind || m_drag != Drag::None)
            clearPendingKind();
        else
            m_editor.select({});
        return;
    // Other keys go to QWidget so that they can propagate to the parent.
    default:
        QWidget::keyPressEvent(event);
    }
}

void DesignSurface::arrowKey(QKeyEvent* event, QPoint direction) {
    // A key held down repeats; the whole run is one step to undo.
    const int key = event->key() | static_cast<int>(event->modifiers());
    if (!event->isAutoRepeat() || key != m_repeatedKey)
        m_keyGesture = m_editor.beginGesture();
    m_repeatedKey = key;
    // Shift steps by FineStep and otherwise by the grid step: Left on a 1000 grid moves by (-1000,
    // 0). Ctrl resizes instead of moving.
    const int step = event->modifiers() & Qt::ShiftModifier ? FineStep : m_gridStep;
    if (event->modifiers() & Qt::ControlModifier)
        m_editor.resizeSelection(direction * step, m_keyGesture);
    else
        m_editor.moveSelection(direction * step, m_keyGesture);
}

} // namespace plataforma::relatorio
