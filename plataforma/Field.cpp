/*
 * Describes one field: its name, type, a size kept for text, a label, a display width in
 * characters and one display format. The format string is parsed both as a number format and as a
 * date format, and each value is shown with the one that fits its type. displayText and
 * appendDisplayText give the same text, one as a new QString and one added to a buffer, while
 * editText gives the text an editor starts from.
 */
#include "Field.h"

namespace plataforma {

namespace {

int defaultWidth(FieldType type, int size) {
    // Text is as wide as its size; money gets 12 characters and every other type 10.
    switch (type) {
    case FieldType::Text:
        return size;
    case FieldType::Money:
        return 12;
    default:
        return 10;
    }
}

} // namespace

Field::Field(QString name, FieldType type, int size)
    : m_name(std::move(name)), m_type(type), m_size(type == FieldType::Text ? size : 0),
      m_label(m_name), m_width(defaultWidth(type, m_size)) {}

Field& Field::setDisplayLabel(QString label) {
    m_label = std::move(label);
    return *this;
}

Field& Field::setDisplayFormat(QString format) {
    m_format = std::move(format);
    // One pattern feeds both parsers, so the same call sets the format of number, money and date
    // fields alike.
    m_numberFormat = NumberFormat(m_format);
    m_dateFormat = DateFormat(m_format);
    return *this;
}

Field& Field::setDisplayWidth(int characters) {
    m_width = characters;
    return *this;
}

QString Field::displayText(const FieldValue& value) const {
    // qint32 values are widened to use the qint64 overload of NumberFormat.
    if (const auto* number = std::get_if<qint32>(&value))
        return m_numberFormat.format(qint64{*number});
    if (const auto* money = std::get_if<Money>(&value))
        return m_numberFormat.format(*money);
    if (const auto* date = std::get_if<Date>(&value))
        return m_dateFormat.format(*date);
    return editText(value);
}

void Field::appendDisplayText(std::u16string& out, const FieldValue& value) const {
    if (const auto* number = std::get_if<qint32>(&value))
        m_numberFormat.appendTo(out, qint64{*number});
    else if (const auto* money = std::get_if<Money>(&value))
        m_numberFormat.appendTo(out, *money);
    else if (const auto* date = std::get_if<Date>(&value))
        m_dateFormat.appendTo(out, *date);
    else if (const auto* text = std::get_if<QString>(&value))
        out.append(reinterpret_cast<const char16_t*>(text->utf16()),
                   static_cast<std::size_t>(text->size()));
}

QString Field::editText(const FieldValue& value) const {
    if (const auto* number = std::get_if<qint32>(&value))
        return QString::number(*number);
    if (const auto* money = std::get_if<Money>(&value))
        return NumberFormat().format(*money);
    if (const auto* date = std::get_if<Date>(&value))
        return DateFormat().format(*date);
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return {};
}

} // namespace plataforma
