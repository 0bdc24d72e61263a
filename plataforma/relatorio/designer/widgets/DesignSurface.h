#pragma once

#include "plataforma/relatorio/designer/DesignRenderer.h"
#include "plataforma/relatorio/designer/DesignSheet.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace plataforma::relatorio {

class LayoutEditor;

// The design page's sheet: the report's bands with their controls as they print, the
// selection with its handles, and the mouse and keyboard work on them. Every change goes to
// the layout editor; the sheet draws whatever the layout then holds.
class DesignSurface : public QWidget {
    Q_OBJECT

public:
    explicit DesignSurface(LayoutEditor& editor, QWidget* parent = nullptr);
    ~DesignSurface() override;

    const DesignSheet& sheet() const { return *m_sheet; }
    Units units() const;
    void setZoom(int percent);
    // The kind of control the next click or drag in the detail band adds; none to select.
    void setPendingKind(std::optional<ControlKind> kind);

    QSize sizeHint() const override;

    // The grid that drags stick to, and that arrow keys step along: one of gridSteps, in
    // thousandths of a millimetre. Without snapping, drags go by FineStep and stick to
    // nothing; Alt held while dragging does the same.
    void setGrid(int step, bool snapping);
    int gridStep() const { return m_gridStep; }
    bool snapping() const { return m_snapping; }
    // The band the operator last pressed in, where pasted controls go.
    std::optional<BandKind> currentBand() const { return m_currentBand; }
    // The guide lines shown while a drag sticks to another control's edge, in thousandths of a
    // millimetre in the band being dragged in.
    std::optional<int> verticalGuide() const { return m_guideX; }
    std::optional<int> horizontalGuide() const { return m_guideY; }

    // Arrow keys with Shift move or resize by this much, and so does dragging without snapping.
    static constexpr int FineStep = 100;
    // How close, in pixels, an edge must come to another to stick to it.
    static constexpr double SnapDistance = 5;

signals:
    // The sheet's geometry changed: a new layout, a zoom.
    void sheetChanged();
    void controlAdded(const QString& name, ControlKind kind);
    // The pending kind was dropped: a control was added, or the operator pressed Escape.
    void pendingKindCleared();
    // The operator double-clicked a control: they mean to change what it shows.
    void controlActivated(const QString& name);
    // Where the pointer is: its band and its place in it, in thousandths of a millimetre.
    void pointerMoved(std::optional<BandKind> band, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Pending, Moving, Resizing, BandHeight, RubberBand, Adding };

    void rebuild();
    void clearPendingKind();
    void paintBand(QPainter& painter, const DesignSheet::BandRow& row);
    void paintSelection(QPainter& painter);
    void updateCursor(QPointF point);
    // Starts resizing when the press is on a handle of the control selected alone.
    bool grabHandle(QPointF point);
    // Starts whatever else a press on the sheet begins; adding (Shift) adds to the selection.
    void pressOnSheet(QPointF point, bool adding);
    void drag(QPointF point, Qt::KeyboardModifiers modifiers);
    void finishDrag(QPointF point, Qt::KeyboardModifiers modifiers);
    void moveTo(QPointF travel, bool snap);
    void resizeTo(QPointF point, bool snap);
    // How far the dragged handle has gone, stuck to the grid and to other controls' edges.
    QPoint handleTravel(QPointF point, bool snap);
    // Whether a drag with these keys held sticks to the grid and to other controls.
    bool snapsWith(Qt::KeyboardModifiers modifiers) const;
    int snapped(double pixels) const;
    // The height a band bar dragged so far gives its band.
    int heightAt(double travel, bool snap) const;
    // The unselected controls of the band, which a drag in it sticks to.
    std::vector<MmBox> othersIn(BandKind band) const;
    void paintGrid(QPainter& painter, const DesignSheet::BandRow& row);
    void paintGuides(QPainter& painter);
    void arrowKey(QKeyEvent* event, QPoint direction);
    QRectF dragRect(QPointF point) const { return QRectF(m_pressPoint, point).normalized(); }

    LayoutEditor& m_editor;
    int m_zoom = 100;
    std::unique_ptr<DesignSheet> m_sheet;
    std::unique_ptr<DesignRenderer> m_renderer;
    std::optional<ControlKind> m_pendingKind;

    Drag m_drag = Drag::None;
    QPointF m_pressPoint;
    QPointF m_pointer;
    quint64 m_gesture = 0;
    QPoint m_moved;                 // what a move drag has moved so far
    QString m_resized;              // the control a handle resizes
    DesignSheet::Handle m_handle{}; // the handle it drags
    MmBox m_startBox;               // its box when the drag began
    BandKind m_band{};              // the band whose height is dragged, or the band moved in
    int m_startHeight = 0;          // its height when the drag began
    MmBox m_startBounds;            // the moved selection's bounds in that band at the start

    int m_gridStep = 1000;
    bool m_snapping = true;
    std::optional<BandKind> m_currentBand;
    std::optional<int> m_guideX;
    std::optional<int> m_guideY;
    int m_repeatedKey = 0; // the arrow key whose auto-repeat folds into one step
    quint64 m_keyGesture = 0;
};

} // namespace plataforma::relatorio
