#include "plataforma/relatorio/pdf/DrawGlyphRun.h"

#include "plataforma/relatorio/pdf/PaintEngine.h"

#include <QPainter>

namespace plataforma::relatorio::pdf {

void drawGlyphRun(QPainter& painter, QPointF position, const QGlyphRun& run) {
    auto* pdf = dynamic_cast<PaintEngine*>(painter.paintEngine());
    if (pdf != nullptr)
        pdf->expectGlyphRun(&run, position);
    painter.drawGlyphRun(position, run);
    // A run the painter did not pass on must not be taken for the next text.
    if (pdf != nullptr)
        pdf->expectGlyphRun(nullptr, {});
}

} // namespace plataforma::relatorio::pdf
