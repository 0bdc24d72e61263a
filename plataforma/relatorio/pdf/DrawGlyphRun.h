#pragma once

#include <QGlyphRun>
#include <QPointF>

class QPainter;

namespace plataforma::relatorio::pdf {

// Draws a glyph run as QPainter::drawGlyphRun does; on a PDF of our own, the glyphs go into
// the page as text of an embedded font, which a reader can search and copy.
void drawGlyphRun(QPainter& painter, QPointF position, const QGlyphRun& run);

} // namespace plataforma::relatorio::pdf
