#include "plataforma/relatorio/designer/DesignRenderer.h"

#include "plataforma/relatorio/Control.h"
#include "plataforma/relatorio/PageRenderer.h"
#include "plataforma/relatorio/Properties.h"
#include "plataforma/relatorio/Symbology.h"
#include "plataforma/relatorio/format/Schema.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// The same name is set on the bar codes in showSample and given to the pipeline in the
// constructor, so the two meet.
const QString SamplePipeline = u"AmostrasDoDesigner"_s;

// A data text becomes a label whose caption is the field's name, with the same look.
void showFieldName(format::Object& text) {
    // Read before the class and properties change, because the erase below can remove the field
    // property.
    const QString field = Control(text).dataField();
    const format::Schema* label = format::schemaOfClass(u"TppLabel");
    text.className = u"TppLabel"_s;
    // Keeps only the properties that the label schema knows (order zero or more), so the result
    // reads as a plain label.
    std::erase_if(text.properties,
                  [label](const format::Property& p) { return label->order(p.name) < 0; });
    Control(text).setCaption(field.isEmpty() ? u"(sem campo)"_s : field);
}

// A data bar code reads its own field of the sample pipeline, which holds data of its kind.
void showSample(format::Object& barcode, MemTable& samples) {
    Control control(barcode);
    // Fields are named by their index: the first bar code gets F0, the next F1. The constructor
    // fills field i from sampleData[i], which standInLayout appends just before each call, so the
    // two orders match.
    const QString field = u"F%1"_s.arg(samples.fieldCount());
    samples.addField(field, FieldType::Text, 64);
    control.setDataPipelineName(SamplePipeline);
    control.setDataField(field);
}

// The layout with its data controls turned into what the designer shows; the sample table
// gets one text field per bar code, filled once the table is open.
format::Object standInLayout(const format::Object& layout, MemTable& samples,
                             QStringList& sampleData,
                             std::vector<std::pair<BandKind, QRectF>>& emptyImages) {
    format::Object copy = layout;
    for (format::Object& band : copy.children) {
        const std::optional<BandKind> bandKind = bandKindOfClass(band.className);
        if (!bandKind)
            continue;
        for (format::Object& object : band.children) {
            const Control control(object);
            const ControlKind kind = control.kind();
            // The image control stays in the copy; its band and its box in millimetres are
            // recorded so that renderBand can draw over it.
            if (kind == ControlKind::Image && QImage::fromData(control.pictureBytes()).isNull()) {
                emptyImages.emplace_back(*bandKind, control.box().inMillimetres());
            } else if (kind == ControlKind::DataText) {
                showFieldName(object);
            } else if (kind == ControlKind::DataBarcode) {
                sampleData.append(sampleBarcodeData(Control(object).barcodeType()));
                showSample(object, samples);
            }
        }
    }
    return copy;
}

// The GTIN check digit: weights 3 and 1 from the rightmost data digit.
QChar checkDigit(QStringView digits) {
    // Example for "12": from the right, 2·3 + 1·1 = 7, and (10 − 7) % 10 = 3, giving '3'. The
    // outer % 10 turns a sum that is a multiple of 10 into '0'.
    int sum = 0;
    int weight = 3;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        sum += weight * (it->unicode() - u'0');
        weight = 4 - weight;
    }
    return QChar(u'0' + (10 - sum % 10) % 10);
}

// A crossed box naming what belongs there.
void drawEmptyImage(QPainter& painter, const QRectF& box) {
    const QColor grey(0x90, 0x98, 0xA4);
    // A pen width of 0 is a cosmetic one-pixel line, whatever the painter's scale.
    painter.setPen(QPen(grey, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
    QFont font(u"Arial"_s);
    font.setPixelSize(3); // millimetres, on this painter
    painter.setFont(font);
    painter.setPen(grey.darker());
    painter.drawText(box, Qt::AlignCenter, u"Imagem"_s);
}

} // namespace

QString sampleBarcodeData(QStringView type) {
    const Symbology* symbology = findSymbology(type);
    // symbology->digits counts the check digit, so one fewer character is taken from the base
    // string and the computed digit is appended; digits 8 gives seven characters plus the check.
    if (symbology != nullptr && symbology->digits > 0) {
        const QString digits = u"789123456789"_s.left(symbology->digits - 1);
        return digits + checkDigit(digits);
    }
    // Kinds with no fixed digit count, or that findSymbology does not know, get a fixed value;
    // Codabar gets its own.
    return type == u"bcCodabar" ? u"A12345678B"_s : u"12345678"_s;
}

DesignRenderer::DesignRenderer(const Report& report) : m_samplePipeline(SamplePipeline, m_samples) {
    QStringList sampleData;
    m_standIn.setLayout(standInLayout(report.layout(), m_samples, sampleData, m_emptyImages));
    // The table is opened and the pipeline registered only when at least one data bar code was
    // found.
    if (!sampleData.isEmpty()) {
        m_samples.open();
        m_samples.append();
        // The field index equals the order in which standInLayout met the bar codes.
        for (int field = 0; field < sampleData.size(); ++field)
            m_samples.setString(field, sampleData[field]);
        m_samples.post();
        m_pipelines.add(m_samplePipeline);
        m_standIn.setPipelines(&m_pipelines);
    }
    m_renderer = std::make_unique<PageRenderer>(m_standIn);
}

DesignRenderer::~DesignRenderer() = default;

void DesignRenderer::renderBand(QPainter& painter, BandKind kind, QPointF origin,
                                const QRectF& clip) {
    // save and restore keep the added clip from reaching later drawing on the same painter.
    painter.save();
    painter.setClipRect(clip, Qt::IntersectClip);
    Page page;
    page.bands.push_back({kind, 0, 0, 0, origin, clip.size()});
    m_renderer->render(painter, page);
    // Drawn after the render so they sit on top. The recorded boxes are relative to their band, so
    // they are moved by origin.
    for (const auto& [band, box] : m_emptyImages) {
        if (band == kind)
            drawEmptyImage(painter, box.translated(origin));
    }
    painter.restore();
}

} // namespace plataforma::relatorio
