/*
 * Sets up a Device so that a QPainter can draw a PDF. The DocumentWriter is built from the
 * layout's full page size in points, and the PaintEngine draws into that writer. metric answers
 * the painter's size and resolution questions from the layout's paint rectangle, converted to
 * pixels at the chosen resolution.
 */
#include "plataforma/relatorio/pdf/Device.h"

#include <climits>

namespace plataforma::relatorio::pdf {

// m_writer is declared before m_engine, so the writer already exists when the engine is built
// around it.
Device::Device(const QPageLayout& layout, int resolution, const QString& title,
               const QString& creator)
    : m_layout(layout), m_resolution(resolution),
      m_writer(layout.fullRectPoints().size(), title, creator),
      m_engine(std::make_unique<PaintEngine>(m_writer, resolution)) {}

Device::~Device() = default;

int Device::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return m_layout.paintRectPixels(m_resolution).width();
    case PdmHeight:
        return m_layout.paintRectPixels(m_resolution).height();
    case PdmWidthMM:
        return qRound(m_layout.paintRect(QPageLayout::Millimeter).width());
    case PdmHeightMM:
        return qRound(m_layout.paintRect(QPageLayout::Millimeter).height());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_resolution;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    // A metric that none of the cases handles gives 0.
    return 0;
}

} // namespace plataforma::relatorio::pdf
