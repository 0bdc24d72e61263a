/*
 * Builds values with the narrowest tag for their content, maps each tag to its kind, turns stored
 * real bytes back into a double, and compares values by kind and content. Each factory sets the
 * tag and fills only the field that tag uses, leaving the other fields empty. This is why
 * operator== can compare every field at once.
 */
#include "plataforma/relatorio/format/Value.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

namespace format {

namespace {

// Only texts whose code units are all below 0x80 get an 8-bit tag; any other text is stored as
// UTF-8.
bool isAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// An 80-bit extended real: 64-bit mantissa with an explicit integer bit, then
// the sign and a 15-bit exponent biased by 16383.
double fromExtended(const QByteArray& bytes) {
    // The integer bit is explicit, so the value is mantissa × 2^(exponent − 16383 − 63). For
    // example, 1.0 has mantissa 2^63 and exponent 16383, giving 2^63 × 2^−63 = 1.
    const auto mantissa = qFromLittleEndian<quint64>(bytes.constData());
    const auto signAndExponent = qFromLittleEndian<quint16>(bytes.constData() + 8);
    const int exponent = signAndExponent & 0x7FFF;
    double number;
    if (exponent == 0x7FFF) {
        // An all-ones exponent means infinity when the bits below the integer bit are zero and NaN
        // otherwise. The left shift drops the integer bit before that test.
        number = (mantissa << 1) == 0 ? std::numeric_limits<double>::infinity()
                                      : std::numeric_limits<double>::quiet_NaN();
    } else {
        // Converting the 64-bit mantissa to a double rounds it to 53 significant bits, so extended
        // values that differ only in low bits can give the same double.
        number = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
    }
    return (signAndExponent & 0x8000) ? -number : number;
}

} // namespace

Value::Value() : m_tag(Tag::Nil) {}

Value::Value(Tag tag) : m_tag(tag) {}

// Picks the smallest signed width that holds the number; for example, 100 gets Int8, 200 gets
// Int16, 40000 gets Int32 and 3000000000 gets Int64.
Value Value::integer(qint64 number) {
    Tag tag = Tag::Int64;
    if (number >= -128 && number <= 127) {
        tag = Tag::Int8;
    } else if (number >= -32768 && number <= 32767) {
        tag = Tag::Int16;
    } else if (number >= std::numeric_limits<qint32>::min() &&
               number <= std::numeric_limits<qint32>::max()) {
        tag = Tag::Int32;
    }
    Value value(tag);
    value.m_integer = number;
    return value;
}

// For example, "Arial" gets ShortString, 300 ASCII characters get LongString, and any text with a
// non-ASCII character gets Utf8String whatever its length.
Value Value::text(const QString& text) {
    Tag tag = Tag::Utf8String;
    if (isAscii(text)) {
        tag = text.size() <= 255 ? Tag::ShortString : Tag::LongString;
    }
    Value value(tag);
    value.m_text = text;
    return value;
}

Value Value::identifier(const QString& name) {
    Value value(Tag::Identifier);
    value.m_text = name;
    return value;
}

Value Value::boolean(bool truth) {
    return Value(truth ? Tag::BooleanTrue : Tag::BooleanFalse);
}

Value Value::set(const QStringList& members) {
    Value value(Tag::Set);
    value.m_members = members;
    return value;
}

Value Value::list(std::vector<Value> items) {
    Value value(Tag::List);
    value.m_items = std::move(items);
    return value;
}

Value Value::block(const QByteArray& bytes) {
    Value value(Tag::Block);
    value.m_bytes = bytes;
    return value;
}

// Stores the four bytes in little-endian order, the same layout the reader keeps for a read
// Single.
Value Value::single(float number) {
    Value value(Tag::Single);
    value.m_bytes.resize(sizeof number);
    qToLittleEndian(number, value.m_bytes.data());
    return value;
}

Kind Value::kind() const {
    switch (m_tag) {
    case Tag::List:
        return Kind::List;
    case Tag::Int8:
    case Tag::Int16:
    case Tag::Int32:
    case Tag::Int64:
        return Kind::Integer;
    case Tag::Extended:
        return Kind::Extended;
    case Tag::ShortString:
    case Tag::LongString:
    case Tag::Utf16String:
    case Tag::Utf8String:
        return Kind::Text;
    case Tag::Identifier:
        return Kind::Identifier;
    case Tag::BooleanFalse:
    case Tag::BooleanTrue:
        return Kind::Boolean;
    case Tag::Block:
        return Kind::Block;
    case Tag::Set:
        return Kind::Set;
    case Tag::Nil:
        return Kind::Nil;
    case Tag::Collection:
        return Kind::Collection;
    case Tag::Single:
        return Kind::Single;
    case Tag::Currency:
        return Kind::Currency;
    case Tag::Date:
        return Kind::Date;
    }
    Q_UNREACHABLE();
}

// Date reads as the raw double. Currency is a 64-bit count of ten-thousandths, so 123450 reads as
// 12.345. Every other kind gives 0.
double Value::toReal() const {
    switch (m_tag) {
    case Tag::Extended:
        return fromExtended(m_bytes);
    case Tag::Single:
        return qFromLittleEndian<float>(m_bytes.constData());
    case Tag::Date:
        return qFromLittleEndian<double>(m_bytes.constData());
    case Tag::Currency:
        return static_cast<double>(qFromLittleEndian<qint64>(m_bytes.constData())) / 10000.0;
    default:
        return 0.0;
    }
}

// toBoolean separates BooleanTrue from BooleanFalse, which share a kind. Texts compare as QString,
// so a ShortString and a Utf8String with the same characters are equal.
bool operator==(const Value& a, const Value& b) {
    return a.kind() == b.kind() && a.toBoolean() == b.toBoolean() && a.m_integer == b.m_integer &&
           a.m_text == b.m_text && a.m_members == b.m_members && a.m_bytes == b.m_bytes &&
           a.m_items == b.m_items && a.m_collection == b.m_collection;
}

} // namespace format
