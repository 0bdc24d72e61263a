/*
 * Maps band kinds to and from their class names, and reads and writes a band's properties on its
 * template object, converting heights between the report's units and thousandths through the
 * report. Controls are made from, and appended to, the object's children.
 */
#include "plataforma/relatorio/Band.h"

#include "plataforma/relatorio/Properties.h"
#include "plataforma/relatorio/Report.h"

#include <array>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;
namespace p = properties;

namespace {

// Indexed by BandKind, so this order must match the enum's.
constexpr std::array classNames{"TppHeaderBand"_L1, "TppColumnHeaderBand"_L1, "TppDetailBand"_L1,
                                "TppColumnFooterBand"_L1, "TppFooterBand"_L1};

} // namespace

QString bandClassName(BandKind kind) {
    return classNames[static_cast<std::size_t>(kind)];
}

std::optional<BandKind> bandKindOfClass(QStringView className) {
    // Only an exact match counts; an unknown class gives no kind.
    for (std::size_t i = 0; i < classNames.size(); ++i) {
        if (className == classNames[i])
            return static_cast<BandKind>(i);
    }
    return std::nullopt;
}

float Band::height() const {
    return fromThousandths(mmHeight(), m_report->units());
}

void Band::setHeight(float height) {
    setMmHeight(toThousandths(height, m_report->units()));
}

int Band::mmHeight() const {
    return static_cast<int>(p::integer(*m_object, u"mmHeight"));
}

void Band::setMmHeight(int thousandths) {
    p::setInteger(*m_object, u"mmHeight"_s, thousandths);
}

int Band::mmBottomOffset() const {
    return static_cast<int>(p::integer(*m_object, u"mmBottomOffset"));
}

void Band::setMmBottomOffset(int thousandths) {
    p::setInteger(*m_object, u"mmBottomOffset"_s, thousandths);
}

ColumnTraversal Band::columnTraversal() const {
    // Any text other than ctLeftToRight reads as top to bottom.
    return p::text(*m_object, u"ColumnTraversal") == "ctLeftToRight"_L1
               ? ColumnTraversal::LeftToRight
               : ColumnTraversal::TopToBottom;
}

void Band::setColumnTraversal(ColumnTraversal traversal) {
    p::setIdentifier(*m_object, u"ColumnTraversal"_s,
                     traversal == ColumnTraversal::LeftToRight ? u"ctLeftToRight"_s
                                                               : u"ctTopToBottom"_s);
}

std::vector<Control> Band::controls() const {
    std::vector<Control> controls;
    // Each Control refers to a child object and lasts only while the children are not changed.
    controls.reserve(m_object->children.size());
    for (format::Object& child : m_object->children)
        controls.emplace_back(child);
    return controls;
}

Control Band::addControl(ControlKind kind, const QString& name) {
    // Appending may move the children, which is why other handles lapse; the one returned refers
    // to the new last child.
    m_object->children.push_back(newControlObject(kind, name));
    return Control(m_object->children.back());
}

} // namespace plataforma::relatorio
