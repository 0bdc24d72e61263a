#pragma once

#include "plataforma/relatorio/pdf/ContentStream.h"

#include <QBrush>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <vector>

namespace plataforma::relatorio::pdf {

class DocumentWriter;

// Draws a painter's work into the pages of a PDF: rectangles, lines, paths and pictures as
// they come, text as glyphs of embedded fonts. Geometry goes out in the painter's own
// coordinates under its transform, as Qt's own PDF writer puts it, so that a page looks the
// same dot for dot; graphics state is written only where it changes, which keeps a page of
// labels a fraction of the size.
class PaintEngine : public QPaintEngine {
public:
    // resolution: the device's dots per inch, in which the painter draws.
    PaintEngine(DocumentWriter& document, int resolution);

    // The glyph run that the painter's next text item draws: a painter hands an engine of
    // its own no glyph numbers, only outlines.
    void expectGlyphRun(const QGlyphRun* run, QPointF position);
    // Ends the page being drawn and starts the next.
    void newPage();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF& position, const QTextItem& item) override;
    Type type() const override { return QPaintEngine::User; }

private:
    // What the page's graphics state holds, so that only changes are written.
    struct Written {
        bool clip = false;   // a q with the clip paths is open
        bool matrix = false; // a q with the transform is open
        QTransform transform;
        QRgb fill = 0;
        bool fillKnown = false;
        QRgb stroke = 0;
        bool strokeKnown = false;
        QByteArray line; // width, cap, join and dashes
    };

    void startPage();
    void finishPage();
    void setClip(Qt::ClipOperation operation, QPainterPath path);
    void prepare();
    void closeMatrix();
    void closeClip();
    void setFill(const QColor& color);
    void setStroke(const QPen& pen);
    // Brings the page's state to the painter's for a shape: false when neither pen nor brush
    // paints.
    bool prepareShape();
    // Appends the operator that paints the shape with the pen and brush.
    void paintOperator(Qt::FillRule rule);
    void appendPath(const QPainterPath& path);
    void drawGlyphs(const QGlyphRun& run, QPointF position);

    DocumentWriter& m_document;
    ContentStream m_page;
    Written m_written;
    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    bool m_clipEnabled = false;
    std::vector<QPainterPath> m_clips; // in device coordinates, each narrowing the one before
    bool m_clipChanged = true;
    const QGlyphRun* m_expectedRun = nullptr;
    QPointF m_expectedPosition;
    QByteArray m_pageMatrix;
};

} // namespace plataforma::relatorio::pdf
