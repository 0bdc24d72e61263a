/*
 * Holds a fixed table of report, band and control classes. Each class lists its properties in
 * write order, each with a default value and a rule for when it is listed. newObject builds an
 * object that lists only the always-written properties. setProperty checks a change against the
 * table, then drops, updates or inserts the entry so the property list keeps the schema's order.
 * The table is built once on first use and handed out by reference, so schema pointers stay valid
 * for the program's life.
 */
#include "plataforma/relatorio/format/Schema.h"

#include <algorithm>
#include <stdexcept>

namespace format {

namespace {

using Properties = std::vector<SchemaProperty>;

// A shorthand pairing a name, read as Latin-1, with its default and the Always rule.
SchemaProperty always(const char* name, const Value& defaultValue) {
    return {QLatin1StringView(name), defaultValue, Written::Always};
}

// A shorthand pairing a name, read as Latin-1, with its default and the UnlessDefault rule.
SchemaProperty unlessDefault(const char* name, const Value& defaultValue) {
    return {QLatin1StringView(name), defaultValue, Written::UnlessDefault};
}

// Concatenates the parts in argument order. This order matters because a property's index in the
// result is its write position.
Properties joined(std::initializer_list<Properties> parts) {
    Properties all;
    for (const Properties& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Value falseValue() {
    return Value::boolean(false);
}
Value trueValue() {
    return Value::boolean(true);
}
Value zero() {
    return Value::integer(0);
}
Value noText() {
    return Value::text(QString());
}
Value name(const char* identifier) {
    return Value::identifier(QLatin1StringView(identifier));
}
// An identifier with empty text. Its kind differs from noText, so setProperty rejects a text for a
// property that defaults to noName.
Value noName() {
    return Value::identifier(QString());
}

// The band kind code that a control records; new controls go to the detail band.
constexpr int DetailBandType = 4;

// Five font properties shared by the data text, barcode and label controls. Each class gets its
// own copy at the position where it is joined.
Properties font() {
    return {always("Font.Charset", name("DEFAULT_CHARSET")), always("Font.Color", name("clBlack")),
            always("Font.Name", Value::text(QStringLiteral("Arial"))),
            always("Font.Size", Value::integer(10)), always("Font.Style", Value::set({}))};
}

// Placement fields that every control includes. BandType is the last of them, so it comes after
// mmWidth in every control's order.
Properties geometry() {
    return {always("mmHeight", zero()), always("mmLeft", zero()), always("mmTop", zero()),
            always("mmWidth", zero()), always("BandType", Value::integer(DetailBandType))};
}

// The report class mixes both rules. DeviceType, Version and the printer and outline fields are
// always listed, while fields such as Units and Language only appear when they differ from their
// defaults.
Properties report() {
    return {
        unlessDefault("AutoStop", trueValue()), unlessDefault("Columns", Value::integer(1)),
        unlessDefault("ColumnPositions.Strings", Value::list({})),
        unlessDefault("DataPipeline", noName()), always("PrinterSetup.BinName", noText()),
        unlessDefault("PrinterSetup.Collation", trueValue()),
        always("PrinterSetup.DocumentName", noText()),
        unlessDefault("PrinterSetup.Orientation", name("poPortrait")),
        always("PrinterSetup.PaperName", noText()), always("PrinterSetup.PrinterName", noText()),
        always("PrinterSetup.mmMarginBottom", zero()), always("PrinterSetup.mmMarginLeft", zero()),
        always("PrinterSetup.mmMarginRight", zero()), always("PrinterSetup.mmMarginTop", zero()),
        always("PrinterSetup.mmPaperHeight", zero()), always("PrinterSetup.mmPaperWidth", zero()),
        always("PrinterSetup.PaperSize", zero()), unlessDefault("Template.FileName", noText()),
        unlessDefault("Units", name("utInches")),
        always("DeviceType", Value::text(QStringLiteral("Screen"))),
        unlessDefault("Language", name("lgDefault")), unlessDefault("OnPageRequest", noName()),
        always("OutlineSettings.CreateNode", trueValue()),
        always("OutlineSettings.CreatePageNodes", trueValue()),
        always("OutlineSettings.Enabled", falseValue()),
        // Where the report component sits on the form that owns it.
        always("Left", Value::integer(381)), always("Top", Value::integer(397)),
        always("Version", Value::text(QStringLiteral("7.0"))), always("mmColumnWidth", zero()),
        unlessDefault("DataPipelineName", noText())};
}

// Shared by the header, column header, column footer and footer bands. The detail band puts
// ColumnTraversal in front of these.
Properties band() {
    return {always("mmBottomOffset", zero()), always("mmHeight", zero()),
            always("mmPrintPosition", zero())};
}

Properties detailBand() {
    return joined({{unlessDefault("ColumnTraversal", name("ctTopToBottom"))}, band()});
}

// Written in this order: the data fields, then the font, then the alignment and wrapping flags and
// DataPipelineName, and finally the geometry.
Properties dataText() {
    return joined(
        {{always("UserName", noText()), unlessDefault("AutoSize", falseValue()),
          always("DataField", noText()), unlessDefault("DataPipeline", noName()),
          unlessDefault("DisplayFormat", noText())},
         font(),
         {unlessDefault("TextAlignment", name("taLeftJustified")),
          unlessDefault("Transparent", falseValue()), unlessDefault("WordWrap", falseValue()),
          unlessDefault("DataPipelineName", noText())},
         geometry()});
}

// Unlike the other controls, geometry is not last here: the two bar measurements follow it, so
// they are written after BandType.
Properties dataBarcode() {
    return joined(
        {{always("UserName", noText()), unlessDefault("AutoEncode", falseValue()),
          always("BarCodeType", noName()), always("BarColor", name("clWindowText")),
          unlessDefault("CalcCheckDigit", trueValue()), always("DataField", noText()),
          unlessDefault("DataPipeline", noName()), unlessDefault("AutoSize", trueValue())},
         font(),
         {unlessDefault("Transparent", falseValue()), unlessDefault("DataPipelineName", noText())},
         geometry(),
         {always("mmBarWidth", zero()), always("mmWideBarRatio", zero())}});
}

Properties label() {
    return joined(
        {{always("UserName", noText()), unlessDefault("AutoSize", falseValue()),
          always("Caption", noText())},
         font(),
         {unlessDefault("TextAlignment", name("taLeftJustified")),
          unlessDefault("Transparent", falseValue()), unlessDefault("WordWrap", falseValue())},
         geometry()});
}

// Only a name and the geometry fields, so a new TppShape lists UserName followed by the five
// geometry properties.
Properties shape() {
    return joined({{always("UserName", noText())}, geometry()});
}

// Picture.Data defaults to an empty block, so a new image carries a zero-length Block value.
Properties image() {
    return joined(
        {{always("UserName", noText()), always("MaintainAspectRatio", trueValue()),
          unlessDefault("Stretch", falseValue()), always("Picture.Data", Value::block({}))},
         geometry()});
}

// Weight defaults to a single of 0.75. Value equality compares the raw four bytes, so only a value
// built from that same float counts as the default and is dropped.
Properties line() {
    return joined(
        {{always("UserName", noText()), unlessDefault("Pen.Color", name("clBlack")),
          unlessDefault("Position", name("lpTop")), unlessDefault("Weight", Value::single(0.75f))},
         geometry()});
}

const std::vector<Schema>& schemas() {
    // A function-local static, which C++ initialises once and in a thread-safe way on the first
    // call. Nothing modifies it afterwards.
    static const std::vector<Schema> all = {
        {QStringLiteral("TppReport"), report()},
        {QStringLiteral("TppHeaderBand"), band()},
        {QStringLiteral("TppColumnHeaderBand"), band()},
        {QStringLiteral("TppDetailBand"), detailBand()},
        {QStringLiteral("TppColumnFooterBand"), band()},
        {QStringLiteral("TppFooterBand"), band()},
        {QStringLiteral("TppDBText"), dataText()},
        {QStringLiteral("TppDBBarCode"), dataBarcode()},
        {QStringLiteral("TppLabel"), label()},
        {QStringLiteral("TppShape"), shape()},
        {QStringLiteral("TppImage"), image()},
        {QStringLiteral("TppLine"), line()},
    };
    return all;
}

} // namespace

// Gives the index of the first property with that name; for example, in band() mmHeight is at 1.
int Schema::order(QStringView property) const {
    const auto found = std::find_if(properties.cbegin(), properties.cend(),
                                    [&](const SchemaProperty& p) { return p.name == property; });
    return found == properties.cend() ? -1 : static_cast<int>(found - properties.cbegin());
}

// Matches class names exactly, so a class name in another letter case finds no schema.
const Schema* schemaOfClass(QStringView className) {
    const std::vector<Schema>& all = schemas();
    const auto found = std::find_if(all.cbegin(), all.cend(),
                                    [&](const Schema& e) { return e.className == className; });
    return found == all.cend() ? nullptr : &*found;
}

Object newObject(const QString& className, const QString& name) {
    const Schema* schema = schemaOfClass(className);
    if (schema == nullptr) {
        throw std::invalid_argument("no schema for class " + className.toStdString());
    }
    // The object starts with no prefix and no children.
    Object object{className, name, {}, {}, {}};
    for (const SchemaProperty& p : schema->properties) {
        // UnlessDefault properties are skipped, because a new object holds their defaults.
        if (p.written == Written::Always) {
            object.properties.push_back({p.name, p.defaultValue});
        }
    }
    return object;
}

void setProperty(Object& object, const QString& property, const Value& value) {
    const Schema* schema = schemaOfClass(object.className);
    if (schema == nullptr) {
        throw std::invalid_argument("no schema for class " + object.className.toStdString());
    }
    const int order = schema->order(property);
    if (order < 0) {
        throw std::invalid_argument(object.className.toStdString() + " has no property " +
                                    property.toStdString());
    }
    const SchemaProperty& rule = schema->properties[order];
    // The check compares kinds, not tags. An Int16 may replace an Int8 default, but a Text cannot
    // replace an Identifier default.
    if (value.kind() != rule.defaultValue.kind()) {
        throw std::invalid_argument("wrong kind of value for " + object.className.toStdString() +
                                    "." + property.toStdString());
    }

    auto& list = object.properties;
    const auto current = std::find_if(list.begin(), list.end(),
                                      [&](const Property& p) { return p.name == property; });
    // A value equal to an UnlessDefault default is removed rather than stored; for example,
    // setting a label's AutoSize to false deletes any AutoSize entry and adds nothing.
    if (rule.written == Written::UnlessDefault && rule.defaultValue == value) {
        if (current != list.end()) {
            list.erase(current);
        }
    } else if (current != list.end()) {
        // The existing entry is left as it is when equal; for example, a read LongString "abc" is
        // not replaced by the ShortString that Value::text would make.
        if (!(current->value == value)) {
            current->value = value;
        }
    } else {
        // Before the first property that the order puts after this one;
        // properties the schema does not know keep their places.
        const auto after = std::find_if(list.begin(), list.end(), [&](const Property& p) {
            // Unknown names give -1 and so never count as after. For example, setting mmHeight on
            // a band that lists only mmBottomOffset and mmPrintPosition inserts it between the
            // two.
            return schema->order(p.name) > order;
        });
        // When no later property is listed, after is end() and the new entry goes last.
        list.insert(after, {property, value});
    }
}

} // namespace format
