/*
 * Reads and writes a control's template properties as typed values through the properties helpers.
 * The kind table and the alignment, line-position and style identifier lists tie template
 * identifiers to enums and flags by position, so their order must follow the enums and
 * FontSettings fields. A picture is stored as one block: a length byte, the class name, then the
 * file.
 */
#include "plataforma/relatorio/Control.h"

#include "plataforma/relatorio/Properties.h"
#include "plataforma/relatorio/format/Schema.h"

#include <array>
#include <utility>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;
namespace p = properties;

namespace {

// kind() and controlClassName() both search this table, so a class added here is recognised in
// both directions.
constexpr std::array kinds{
    std::pair{"TppDBText"_L1, ControlKind::DataText},
    std::pair{"TppDBBarCode"_L1, ControlKind::DataBarcode},
    std::pair{"TppLabel"_L1, ControlKind::Label},
    std::pair{"TppShape"_L1, ControlKind::Shape},
    std::pair{"TppLine"_L1, ControlKind::Line},
    std::pair{"TppImage"_L1, ControlKind::Image},
};

// Listed in the order of TextAlignment and LinePosition: an enum value indexes these arrays and a
// found index is cast back to the enum.
constexpr std::array alignments{"taLeftJustified"_L1, "taCentered"_L1, "taRightJustified"_L1};
constexpr std::array linePositions{"lpTop"_L1, "lpBottom"_L1, "lpLeft"_L1, "lpRight"_L1};

// The place of name among the identifiers, or 0 (the default) for one not listed.
template <std::size_t N>
int indexOf(const std::array<QLatin1StringView, N>& names, const QString& name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i])
            return static_cast<int>(i);
    }
    // Unlisted or missing names give 0, so textAlignment() reads them as Left and linePosition()
    // as Top.
    return 0;
}

// Ordered bold, italic, underline, strikeOut, which font() and setFont() both rely on.
constexpr std::array styles{"fsBold"_L1, "fsItalic"_L1, "fsUnderline"_L1, "fsStrikeOut"_L1};

} // namespace

QString controlClassName(ControlKind kind) {
    for (const auto& [className, known] : kinds) {
        if (known == kind)
            return className;
    }
    // Reached only for Unknown, which has no entry in the table.
    return {};
}

format::Object newControlObject(ControlKind kind, const QString& name) {
    format::Object object = format::newObject(controlClassName(kind), name);
    // "ppLabel1" gives the user name "Label1"; a name without the prefix is kept whole. The
    // temporary Control only writes into object, which is then returned.
    Control(object).setUserName(name.startsWith("pp"_L1) ? name.mid(2) : name);
    return object;
}

ControlKind Control::kind() const {
    for (const auto& [className, kind] : kinds) {
        if (m_object->className == className)
            return kind;
    }
    return ControlKind::Unknown;
}

QString Control::userName() const {
    return p::text(*m_object, u"UserName");
}

void Control::setUserName(const QString& userName) {
    p::setText(*m_object, u"UserName"_s, userName);
}

MmBox Control::box() const {
    const auto length = [this](QStringView name) {
        // Stored in thousandths of a millimetre; the helper's integer is narrowed to int.
        return static_cast<int>(p::integer(*m_object, name));
    };
    return {length(u"mmLeft"), length(u"mmTop"), length(u"mmWidth"), length(u"mmHeight")};
}

void Control::setBox(const MmBox& box) {
    p::setInteger(*m_object, u"mmLeft"_s, box.left);
    p::setInteger(*m_object, u"mmTop"_s, box.top);
    p::setInteger(*m_object, u"mmWidth"_s, box.width);
    p::setInteger(*m_object, u"mmHeight"_s, box.height);
}

QString Control::dataField() const {
    return p::text(*m_object, u"DataField");
}

void Control::setDataField(const QString& field) {
    p::setText(*m_object, u"DataField"_s, field);
}

QString Control::dataPipelineName() const {
    return p::text(*m_object, u"DataPipeline");
}

void Control::setDataPipelineName(const QString& pipeline) {
    // Both properties are written in one call so the reference and the stored name name the same
    // pipeline.
    p::setIdentifier(*m_object, u"DataPipeline"_s, pipeline);
    p::setText(*m_object, u"DataPipelineName"_s, pipeline);
}

QString Control::displayFormat() const {
    return p::text(*m_object, u"DisplayFormat");
}

void Control::setDisplayFormat(const QString& format) {
    p::setText(*m_object, u"DisplayFormat"_s, format);
}

QString Control::caption() const {
    return p::text(*m_object, u"Caption");
}

void Control::setCaption(const QString& caption) {
    p::setText(*m_object, u"Caption"_s, caption);
}

FontSettings Control::font() const {
    FontSettings font;
    // Each read passes the FontSettings default as fallback, so a control without font properties
    // reads as Arial, size 10, clBlack.
    font.name = p::text(*m_object, u"Font.Name", font.name);
    font.size = static_cast<int>(p::integer(*m_object, u"Font.Size", font.size));
    font.color = p::text(*m_object, u"Font.Color", font.color);
    // A flag is on only when its identifier is among the set's members; other members are ignored.
    const QStringList style = p::members(*m_object, u"Font.Style");
    font.bold = style.contains(styles[0]);
    font.italic = style.contains(styles[1]);
    font.underline = style.contains(styles[2]);
    font.strikeOut = style.contains(styles[3]);
    return font;
}

void Control::setFont(const FontSettings& font) {
    // An existing charset is kept; only a missing one is written as DEFAULT_CHARSET.
    if (!m_object->value(u"Font.Charset"))
        p::setIdentifier(*m_object, u"Font.Charset"_s, u"DEFAULT_CHARSET"_s);
    p::setIdentifier(*m_object, u"Font.Color"_s, font.color);
    p::setText(*m_object, u"Font.Name"_s, font.name);
    p::setInteger(*m_object, u"Font.Size"_s, font.size);
    QStringList style;
    // In the same order as styles, so on[i] decides whether styles[i] joins the set; all false
    // gives an empty list.
    const std::array on{font.bold, font.italic, font.underline, font.strikeOut};
    for (std::size_t i = 0; i < styles.size(); ++i) {
        if (on[i])
            style.append(styles[i]);
    }
    p::setMembers(*m_object, u"Font.Style"_s, style);
}

TextAlignment Control::textAlignment() const {
    return static_cast<TextAlignment>(indexOf(alignments, p::text(*m_object, u"TextAlignment")));
}

void Control::setTextAlignment(TextAlignment alignment) {
    p::setIdentifier(*m_object, u"TextAlignment"_s, alignments[static_cast<int>(alignment)]);
}

bool Control::autoSize() const {
    return p::boolean(*m_object, u"AutoSize");
}

void Control::setAutoSize(bool autoSize) {
    p::setBoolean(*m_object, u"AutoSize"_s, autoSize);
}

bool Control::transparent() const {
    return p::boolean(*m_object, u"Transparent");
}

void Control::setTransparent(bool transparent) {
    p::setBoolean(*m_object, u"Transparent"_s, transparent);
}

bool Control::wordWrap() const {
    return p::boolean(*m_object, u"WordWrap");
}

void Control::setWordWrap(bool wordWrap) {
    p::setBoolean(*m_object, u"WordWrap"_s, wordWrap);
}

QString Control::barcodeType() const {
    return p::text(*m_object, u"BarCodeType");
}

void Control::setBarcodeType(const QString& type) {
    p::setIdentifier(*m_object, u"BarCodeType"_s, type);
}

void Control::setAutoEncode(bool autoEncode) {
    p::setBoolean(*m_object, u"AutoEncode"_s, autoEncode);
}

void Control::setCalcCheckDigit(bool calc) {
    p::setBoolean(*m_object, u"CalcCheckDigit"_s, calc);
}

QString Control::barColor() const {
    return p::text(*m_object, u"BarColor");
}

void Control::setBarColor(const QString& color) {
    p::setIdentifier(*m_object, u"BarColor"_s, color);
}

int Control::mmBarWidth() const {
    return static_cast<int>(p::integer(*m_object, u"mmBarWidth"));
}

void Control::setMmBarWidth(int width) {
    p::setInteger(*m_object, u"mmBarWidth"_s, width);
}

void Control::setMmWideBarRatio(int ratio) {
    p::setInteger(*m_object, u"mmWideBarRatio"_s, ratio);
}

bool Control::maintainAspectRatio() const {
    return p::boolean(*m_object, u"MaintainAspectRatio");
}

void Control::setMaintainAspectRatio(bool maintain) {
    p::setBoolean(*m_object, u"MaintainAspectRatio"_s, maintain);
}

bool Control::stretch() const {
    return p::boolean(*m_object, u"Stretch");
}

void Control::setStretch(bool stretch) {
    p::setBoolean(*m_object, u"Stretch"_s, stretch);
}

namespace {

// The picture block opens with the picture's class name as a short name.
QByteArray pictureBlock(const format::Object& object) {
    // Only a value of block kind holds a picture; a missing or other-kind value reads as an empty
    // block.
    const format::Value* data = object.value(u"Picture.Data");
    return data && data->kind() == format::Kind::Block ? data->bytes() : QByteArray();
}

qsizetype classNameLength(const QByteArray& block) {
    if (block.isEmpty())
        return 0;
    // Read unsigned, so the length ranges from 0 to 255.
    const auto length = static_cast<quint8>(block[0]);
    // Clamped to stay inside the block: a 5-byte block whose first byte says 9 gives 4, leaving no
    // picture bytes.
    return length < block.size() ? length : block.size() - 1;
}

} // namespace

QString Control::pictureClass() const {
    const QByteArray block = pictureBlock(*m_object);
    return QString::fromLatin1(block.mid(1, classNameLength(block)));
}

QByteArray Control::pictureBytes() const {
    const QByteArray block = pictureBlock(*m_object);
    // The file starts right after the length byte and the name: with a first byte of 10, at byte
    // 11.
    return block.isEmpty() ? block : block.mid(1 + classNameLength(block));
}

void Control::setPicture(const QString& pictureClass, const QByteArray& bytes) {
    // Cut to 255 bytes so its length fits the single prefix byte that pictureClass() reads back.
    const QByteArray name = pictureClass.toLatin1().left(255);
    format::setProperty(*m_object, u"Picture.Data"_s,
                        format::Value::block(char(name.size()) + name + bytes));
}

LinePosition Control::linePosition() const {
    return static_cast<LinePosition>(indexOf(linePositions, p::text(*m_object, u"Position")));
}

void Control::setLinePosition(LinePosition position) {
    p::setIdentifier(*m_object, u"Position"_s, linePositions[static_cast<int>(position)]);
}

float Control::weight() const {
    // Reads as 0 points when the control has no Weight.
    return static_cast<float>(p::real(*m_object, u"Weight", 0.0));
}

void Control::setWeight(float points) {
    format::setProperty(*m_object, u"Weight"_s, format::Value::single(points));
}

QString Control::penColor() const {
    return p::text(*m_object, u"Pen.Color");
}

void Control::setPenColor(const QString& color) {
    p::setIdentifier(*m_object, u"Pen.Color"_s, color);
}

} // namespace plataforma::relatorio
