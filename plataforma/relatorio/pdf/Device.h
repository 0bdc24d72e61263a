#pragma once

#include "plataforma/relatorio/pdf/DocumentWriter.h"
#include "plataforma/relatorio/pdf/PaintEngine.h"

#include <QPageLayout>
#include <QPaintDevice>
#include <memory>

namespace plataforma::relatorio::pdf {

// A PDF file being drawn page by page with a QPainter, every page of one paper, at a
// resolution in dots per inch; the painter's origin is the paper's corner.
class Device : public QPaintDevice {
public:
    Device(const QPageLayout& layout, int resolution, const QString& title, const QString& creator);
    ~Device() override;

    QPaintEngine* paintEngine() const override { return m_engine.get(); }
    void newPage() { m_engine->newPage(); }
    // The file's bytes, once the painter has ended.
    QByteArray finish() { return m_writer.finish(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QPageLayout m_layout;
    int m_resolution;
    DocumentWriter m_writer;
    std::unique_ptr<PaintEngine> m_engine;
};

} // namespace plataforma::relatorio::pdf
