/*
 * Turns QPainter calls into PDF content-stream operators, one page at a time. begin starts a page,
 * newPage ends it and starts another, and end ends the last. Each page goes to
 * DocumentWriter::addPage. updateState only records the painter's state; prepare writes it just
 * before something is drawn. The clip goes in an outer q…Q and the transform in an inner one, so
 * that closing the transform falls back to the clip. Fill, stroke and line settings are cached in
 * m_written and forgotten whenever a Q discards them. Text uses glyph numbers only when
 * expectGlyphRun was called just before the painter's text item; otherwise QPaintEngine's own
 * drawing is used.
 */
#include "plataforma/relatorio/pdf/PaintEngine.h"

#include "plataforma/relatorio/pdf/DocumentWriter.h"

#include <QImage>
#include <QPixmap>
#include <QRawFont>
#include <cmath>

namespace plataforma::relatorio::pdf {

namespace {

// Everything a page can show, so that the painter never draws anything through a picture of
// its own in place of the engine.
QPaintEngine::PaintEngineFeatures features() {
    return QPaintEngine::AllFeatures &
           ~(QPaintEngine::PorterDuff | QPaintEngine::PerspectiveTransform |
             QPaintEngine::ObjectBoundingModeGradients | QPaintEngine::ConicalGradientFill);
}

// A painter places glyphs in sixty-fourths of its units, cut off, as it does for Qt's own
// writer.
double inSixtyFourths(double value) {
    // The cast cuts toward zero. For example, 10.03 × 64 = 641.92 becomes 641, which gives
    // 10.015625; -0.01 gives 0.
    return static_cast<int>(value * 64) / 64.0;
}

// The four corners of a path that is a rectangle on the axes, or a null rectangle.
QRectF rectangleOf(const QPainterPath& path) {
    // A rectangle is a move followed by four lines, the last returning to the start.
    if (path.elementCount() != 5 || !path.elementAt(0).isMoveTo())
        return {};
    const QPainterPath::Element a = path.elementAt(0);
    const QPainterPath::Element b = path.elementAt(1);
    const QPainterPath::Element c = path.elementAt(2);
    const QPainterPath::Element d = path.elementAt(3);
    const QPainterPath::Element e = path.elementAt(4);
    const bool lines = b.isLineTo() && c.isLineTo() && d.isLineTo() && e.isLineTo();
    const bool closed = e.x == a.x && e.y == a.y;
    // Only a rectangle whose first edge is horizontal passes. One whose first edge is vertical
    // goes through the general path code instead.
    const bool axes = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x;
    if (!lines || !closed || !axes)
        return {};
    // a and c are opposite corners. If c lies left of or above a, the width or height is negative,
    // which the re operator accepts.
    return QRectF(QPointF(a.x, a.y), QPointF(c.x, c.y));
}

} // namespace

PaintEngine::PaintEngine(DocumentWriter& document, int resolution)
    : QPaintEngine(features()), m_document(document) {
    // A point is 1/72 inch, so at 300 dpi one dot is 0.24 pt.
    const double scale = 72.0 / resolution;
    ContentStream matrix;
    // The matrix flips y about the page height, so the painter's top edge is the page's top. For
    // example, at 300 dpi, y = 300 dots lands 72 pt below the top.
    matrix << scale << "0 0 " << -scale << "0 " << document.pageSize().height() << "cm\n";
    m_pageMatrix = matrix.bytes().toByteArray();
}

// Only the pointer is kept, so the run must outlive the next drawTextItem.
void PaintEngine::expectGlyphRun(const QGlyphRun* run, QPointF position) {
    m_expectedRun = run;
    m_expectedPosition = position;
}

bool PaintEngine::begin(QPaintDevice*) {
    startPage();
    return true;
}

bool PaintEngine::end() {
    finishPage();
    return true;
}

void PaintEngine::newPage() {
    finishPage();
    startPage();
}

void PaintEngine::startPage() {
    m_page.clear();
    m_page << m_pageMatrix;
    // A new content stream starts in the default graphics state, so nothing cached still holds.
    // The clip is marked changed so it is written again on this page even if the painter's state
    // stays the same.
    m_written = Written();
    m_clipChanged = true;
}

void PaintEngine::finishPage() {
    // Closing both q levels leaves every q matched by a Q before the page is handed over.
    closeClip();
    m_document.addPage(m_page.bytes());
}

void PaintEngine::updateState(const QPaintEngineState& state) {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyTransform)
        m_transform = state.transform();
    if (dirty & DirtyPen)
        m_pen = state.pen();
    if (dirty & DirtyBrush)
        m_brush = state.brush();
    if (dirty & DirtyClipEnabled) {
        m_clipEnabled = state.isClipEnabled();
        m_clipChanged = true;
    }
    if (dirty & DirtyClipPath)
        setClip(state.clipOperation(), state.clipPath());
    if (dirty & DirtyClipRegion) {
        QPainterPath path;
        path.addRegion(state.clipRegion());
        setClip(state.clipOperation(), path);
    }
}

// Paths are mapped by the current transform and kept in device coordinates. prepare writes them
// with only the page matrix in force.
void PaintEngine::setClip(Qt::ClipOperation operation, QPainterPath path) {
    m_clipChanged = true;
    if (operation == Qt::NoClip) {
        m_clips.clear();
        return;
    }
    if (operation == Qt::ReplaceClip)
        m_clips.clear();
    // Each path after the first intersects with the ones before it, because each W n in the stream
    // narrows the clip.
    m_clips.push_back(m_transform.map(path));
    m_clipEnabled = true;
}

// Brings the page's clip and transform to the painter's.
void PaintEngine::prepare() {
    if (m_clipChanged) {
        // PDF can widen a clip only with Q, so any clip change closes both levels and rebuilds
        // them. closeClip also clears the matrix flag, so the transform is written again below.
        closeClip();
        if (m_clipEnabled && !m_clips.empty()) {
            m_page << "q\n";
            for (const QPainterPath& clip : m_clips) {
                appendPath(clip);
                // W n makes the path the clip without painting it.
                m_page << (clip.fillRule() == Qt::WindingFill ? "W n\n" : "W* n\n");
            }
            m_written.clip = true;
        }
        m_clipChanged = false;
    }
    if (m_written.matrix && m_written.transform == m_transform)
        return;
    closeMatrix();
    // cm's six numbers a b c d e f are QTransform's m11 m12 m21 m22 dx dy. They are multiplied
    // onto the page matrix.
    m_page << "q\n"
           << m_transform.m11() << m_transform.m12() << m_transform.m21() << m_transform.m22()
           << m_transform.dx() << m_transform.dy() << "cm\n";
    m_written.matrix = true;
    m_written.transform = m_transform;
}

void PaintEngine::closeMatrix() {
    if (!m_written.matrix)
        return;
    m_page << "Q\n";
    m_written.matrix = false;
    // After Q, colours and line style return to whatever they were at the matching q, so the cache
    // can no longer be trusted.
    m_written.fillKnown = m_written.strokeKnown = false;
    m_written.line.clear();
}

void PaintEngine::closeClip() {
    closeMatrix();
    if (!m_written.clip)
        return;
    m_page << "Q\n";
    m_written.clip = false;
}

void PaintEngine::setFill(const QColor& color) {
    // Only rgb() is compared, so colours that differ only in alpha count as equal.
    if (m_written.fillKnown && m_written.fill == color.rgb())
        return;
    m_page << color.redF() << color.greenF() << color.blueF() << "rg\n";
    m_written.fill = color.rgb();
    m_written.fillKnown = true;
}

void PaintEngine::setStroke(const QPen& pen) {
    const QColor color = pen.color();
    if (!m_written.strokeKnown || m_written.stroke != color.rgb()) {
        m_page << color.redF() << color.greenF() << color.blueF() << "RG\n";
        m_written.stroke = color.rgb();
        m_written.strokeKnown = true;
    }
    ContentStream line;
    // A cosmetic pen is as wide on any page as in the device's dots.
    const double scale = std::sqrt(std::abs(m_transform.determinant()));
    const double width = pen.isCosmetic() ? pen.widthF() / scale : pen.widthF();
    const int cap = pen.capStyle() == Qt::RoundCap ? 1 : pen.capStyle() == Qt::SquareCap ? 2 : 0;
    line << width << "w " << cap << "J ";
    if (pen.joinStyle() == Qt::RoundJoin)
        line << "1 j ";
    else if (pen.joinStyle() == Qt::BevelJoin)
        line << "2 j ";
    else
        line << std::max(1.0, pen.miterLimit()) << "M 0 j ";
    line << "[";
    if (pen.style() != Qt::SolidLine) {
        // Dashes are in pen widths.
        for (const double dash : pen.dashPattern())
            line << dash * (width > 0 ? width : 1);
    }
    line << "]0 d\n";
    // The whole line-style text is compared, so a change in any one part writes all of them again.
    if (line.bytes() == m_written.line)
        return;
    m_page << line.bytes();
    m_written.line = line.bytes().toByteArray();
}

bool PaintEngine::prepareShape() {
    const bool fill = m_brush.style() != Qt::NoBrush;
    const bool stroke = m_pen.style() != Qt::NoPen;
    if (!fill && !stroke)
        return false;
    // prepare comes first so that colour operators land inside the q that is currently open.
    prepare();
    if (fill)
        setFill(m_brush.color());
    if (stroke)
        setStroke(m_pen);
    return true;
}

// This runs only after prepareShape returned true, so the last branch is the stroke-only case.
void PaintEngine::paintOperator(Qt::FillRule rule) {
    const bool fill = m_brush.style() != Qt::NoBrush;
    const bool stroke = m_pen.style() != Qt::NoPen;
    if (fill && stroke)
        m_page << (rule == Qt::WindingFill ? "B\n" : "B*\n");
    else if (fill)
        m_page << (rule == Qt::WindingFill ? "f\n" : "f*\n");
    else
        m_page << "S\n";
}

void PaintEngine::drawRects(const QRectF* rects, int count) {
    if (count <= 0 || !prepareShape())
        return;
    // Rectangles stay in painter coordinates; the cm written by prepare maps them.
    for (int i = 0; i < count; ++i)
        m_page << rects[i].x() << rects[i].y() << rects[i].width() << rects[i].height() << "re\n";
    paintOperator(Qt::WindingFill);
}

void PaintEngine::drawLines(const QLineF* lines, int count) {
    if (count <= 0 || m_pen.style() == Qt::NoPen)
        return;
    // Lines are only stroked, so the brush is ignored here.
    prepare();
    setStroke(m_pen);
    for (int i = 0; i < count; ++i) {
        m_page << lines[i].x1() << lines[i].y1() << "m " << lines[i].x2() << lines[i].y2() << "l\n";
    }
    m_page << "S\n";
}

void PaintEngine::appendPath(const QPainterPath& path) {
    if (const QRectF rect = rectangleOf(path); !rect.isNull()) {
        m_page << rect.x() << rect.y() << rect.width() << rect.height() << "re\n";
        return;
    }
    int start = -1;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // A subpath gets h only when its last point equals its start, as closeSubpath leaves
            // it.
            if (start >= 0 && path.elementAt(start).x == path.elementAt(i - 1).x &&
                path.elementAt(start).y == path.elementAt(i - 1).y)
                m_page << "h\n";
            m_page << e.x << e.y << "m\n";
            start = i;
            break;
        case QPainterPath::LineToElement:
            m_page << e.x << e.y << "l\n";
            break;
        case QPainterPath::CurveToElement:
            // A curve's first control point is in this element. The second control point and the
            // end point are in the next two data elements, which i += 2 skips.
            m_page << e.x << e.y << path.elementAt(i + 1).x << path.elementAt(i + 1).y
                   << path.elementAt(i + 2).x << path.elementAt(i + 2).y << "c\n";
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // The last subpath gets no MoveTo after it, so it is checked here.
    if (start >= 0 && path.elementAt(start).x == path.elementAt(path.elementCount() - 1).x &&
        path.elementAt(start).y == path.elementAt(path.elementCount() - 1).y)
        m_page << "h\n";
}

void PaintEngine::drawPath(const QPainterPath& path) {
    if (path.isEmpty() || !prepareShape())
        return;
    appendPath(path);
    paintOperator(path.fillRule());
}

void PaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    if (count < 2)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    if (mode == PolylineMode) {
        // A polyline is only stroked: the brush is cleared for the call and then restored.
        const QBrush brush = m_brush;
        m_brush = Qt::NoBrush;
        drawPath(path);
        m_brush = brush;
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    drawPath(path);
}

void PaintEngine::drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) {
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}

void PaintEngine::drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                            Qt::ImageConversionFlags) {
    if (image.isNull() || target.isEmpty())
        return;
    // The source is widened to whole pixels. A copy is made only when it is less than the whole
    // image.
    const QRect part = source.toAlignedRect();
    const QByteArray name = m_document.image(part == image.rect() ? image : image.copy(part));
    prepare();
    // The picture fills the unit square, its first row at the top.
    m_page << "q\n"
           << target.width() << "0 0 " << -target.height() << target.x() << target.bottom()
           << "cm\n/" << name << " Do\nQ\n";
}

void PaintEngine::drawTextItem(const QPointF& position, const QTextItem& item) {
    // Without an expected run, QPaintEngine's default draws the item's outlines through this
    // engine's path drawing.
    if (m_expectedRun == nullptr) {
        QPaintEngine::drawTextItem(position, item);
        return;
    }
    const QGlyphRun* run = m_expectedRun;
    // It is cleared so a run is used at most once; a later item without a fresh expectGlyphRun
    // falls back.
    m_expectedRun = nullptr;
    // Glyphs are filled with the pen's colour, so without a pen there is nothing to show.
    if (m_pen.style() == Qt::NoPen)
        return;
    if (!m_document.font(run->rawFont()).mayEmbed()) {
        QPaintEngine::drawTextItem(position, item);
        return;
    }
    drawGlyphs(*run, m_expectedPosition);
}

void PaintEngine::drawGlyphs(const QGlyphRun& run, QPointF position) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs.isEmpty())
        return;
    prepare();
    setFill(m_pen.color());
    EmbeddedFont& font = m_document.font(run.rawFont());
    // The size is the raw font's pixel size, in painter units. Tm flips y back, because the page's
    // cm flip would otherwise draw glyphs upside down.
    m_page << "BT\n/F" << font.id() << run.rawFont().pixelSize() << "Tf 1 0 0 -1 0 0 Tm\n";
    double lastX = 0;
    double lastY = 0;
    // The shorter list decides, so runs with lists of unequal length stay within both.
    const qsizetype count = std::min(glyphs.size(), positions.size());
    for (qsizetype i = 0; i < count; ++i) {
        // The run's positions are relative to the expected position, so the two are added.
        const double x = inSixtyFourths(position.x() + positions[i].x());
        const double y = inSixtyFourths(position.y() + positions[i].y());
        // Marks the glyph so the font's write includes it.
        font.use(glyphs[i]);
        // Td moves relative to the previous glyph. With y flipped by Tm, a glyph at y 100 after
        // one at 90 gives ty = -10.
        m_page << x - lastX << lastY - y << "Td ";
        m_page.appendGlyph(glyphs[i]);
        m_page << "Tj\n";
        lastX = x;
        lastY = y;
    }
    m_page << "ET\n";
}

} // namespace plataforma::relatorio::pdf
