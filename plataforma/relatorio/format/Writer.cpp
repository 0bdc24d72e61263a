/*
 * Serializes an Object tree into a template stream, the reverse of the reader: the signature, the
 * root object, then a final 00. A Writer appends to one output buffer as it walks objects,
 * properties and values recursively. It writes each value under the tag it carries rather than
 * choosing one again. It also enforces what the reader needs to read the bytes back: names that
 * fit a short name, nonempty class, property and set-member names, prefix flags that agree with
 * their position, and nesting no deeper than MaxDepth. Any breach throws FormatError with the
 * output offset reached.
 */
#include "plataforma/relatorio/format/Writer.h"

#include "plataforma/relatorio/format/Ansi.h"

#include <QtEndian>
#include <limits>

namespace format {

namespace {

class Writer {
public:
    QByteArray write(const Object& root);

private:
    [[noreturn]] void fail(const QString& reason) const;
    void byte(quint8 b) { m_out.append(static_cast<char>(b)); }
    void tag(Tag m) { byte(static_cast<quint8>(m)); }
    template <typename T> void number(T n);
    void length(qsizetype n);
    QByteArray nameBytes(const QString& name, const QString& subject) const;
    void shortName(const QString& name, const QString& subject);
    void checkDepth(int depth) const;
    void ansi(const QString& text, bool isLong);

    void object(const Object& object, int depth);
    void prefix(const Prefix& prefix);
    void properties(const std::vector<Property>& properties, int depth);
    void value(const Value& value, int depth);
    void shortInteger(const Value& value, const QString& subject);
    void collection(const Value& value, int depth);

    QByteArray m_out;
};

// The offset is the output size when the failure happens, which is where the offending item began
// or a point part-way into it.
void Writer::fail(const QString& reason) const {
    throw FormatError(QStringLiteral("Cannot write the template stream at offset %1: %2")
                          .arg(m_out.size())
                          .arg(reason),
                      m_out.size());
}

template <typename T> void Writer::number(T n) {
    char bytes[sizeof(T)];
    qToLittleEndian(n, bytes);
    m_out.append(bytes, sizeof(T));
}

// Refuses sizes beyond the 32-bit field instead of truncating them; without this check, 2^32 bytes
// would wrap to a length of 0.
void Writer::length(qsizetype n) {
    if (n > std::numeric_limits<quint32>::max()) {
        fail(QStringLiteral("a value of %1 bytes is longer than a length field holds").arg(n));
    }
    number(static_cast<quint32>(n));
}

// Shared by shortName and by the class-name path, which needs the bytes before it decides how to
// write them. It fails when toAnsi gives no bytes or the result exceeds the 255 that a length byte
// can count.
QByteArray Writer::nameBytes(const QString& name, const QString& subject) const {
    const std::optional<QByteArray> bytes = toAnsi(name);
    if (!bytes) {
        fail(QStringLiteral("%1 \"%2\" has a character that a short name cannot hold")
                 .arg(subject, name));
    }
    if (bytes->size() > 255) {
        fail(QStringLiteral("%1 \"%2\" is longer than 255 bytes").arg(subject, name));
    }
    return *bytes;
}

void Writer::shortName(const QString& name, const QString& subject) {
    const QByteArray bytes = nameBytes(name, subject);
    byte(static_cast<quint8>(bytes.size()));
    m_out.append(bytes);
}

void Writer::checkDepth(int depth) const {
    if (depth > MaxDepth) {
        fail(QStringLiteral("objects and values nest deeper than %1 levels").arg(MaxDepth));
    }
}

void Writer::ansi(const QString& text, bool isLong) {
    // A value keeps its 8-bit tag only when every character has a byte,
    // which Value guarantees.
    const QByteArray bytes = toAnsi(text).value();
    if (isLong) {
        length(bytes.size());
    } else {
        byte(static_cast<quint8>(bytes.size()));
    }
    m_out.append(bytes);
}

// The root counts as depth 1, just as the reader counts it as its first level.
QByteArray Writer::write(const Object& root) {
    m_out.append(Signature.data(), Signature.size());
    object(root, 1);
    byte(0);
    return m_out;
}

void Writer::object(const Object& object, int depth) {
    checkDepth(depth);
    if (object.prefix) {
        prefix(*object.prefix);
    }
    const QByteArray className = nameBytes(object.className, QStringLiteral("the class name"));
    if (className.isEmpty()) {
        fail(QStringLiteral("an object has an empty class name"));
    }
    // Without a prefix, a length byte of F0 or more would be read as one.
    if (!object.prefix && className.size() >= 0xF0) {
        // For example, a 240-byte class name would give length byte F0, which the reader would
        // take as a prefix.
        fail(
            QStringLiteral("the class name \"%1\" is longer than 239 bytes").arg(object.className));
    }
    byte(static_cast<quint8>(className.size()));
    m_out.append(className);
    shortName(object.name, QStringLiteral("the object name"));
    properties(object.properties, depth);
    for (const Object& child : object.children) {
        this->object(child, depth + 1);
    }
    byte(0);
}

void Writer::prefix(const Prefix& prefix) {
    // The flags are a quint8, so values from 16 to 255 are refused instead of having their high
    // bits merged into F0.
    if (prefix.flags > 0x0F) {
        fail(QStringLiteral("prefix flags %1 do not fit in four bits").arg(prefix.flags));
    }
    const bool hasPosition = prefix.flags & PositionFlag;
    // The reader reads a position only when PositionFlag is set, so a mismatch in either direction
    // would misalign everything after it.
    if (hasPosition != prefix.position.has_value()) {
        fail(QStringLiteral("a prefix carries a position exactly when its flags say so"));
    }
    byte(0xF0 | prefix.flags);
    if (prefix.position) {
        shortInteger(*prefix.position, QStringLiteral("an object's position among its siblings"));
    }
}

void Writer::properties(const std::vector<Property>& properties, int depth) {
    for (const Property& property : properties) {
        // An empty name would write a 00 length byte, which the reader takes as the end of the
        // list.
        if (property.name.isEmpty()) {
            fail(QStringLiteral("a property has an empty name"));
        }
        shortName(property.name, QStringLiteral("the property name"));
        value(property.value, depth);
    }
    byte(0);
}

void Writer::shortInteger(const Value& value, const QString& subject) {
    const Tag m = value.tag();
    if (m != Tag::Int8 && m != Tag::Int16 && m != Tag::Int32) {
        fail(QStringLiteral("%1 must be an 8-, 16- or 32-bit integer").arg(subject));
    }
    // Depth 0 is passed because an integer opens no level.
    this->value(value, 0);
}

void Writer::value(const Value& value, int depth) {
    // Lists and collections are checked at depth + 1, matching the reader, which opens a level at
    // each one's tag.
    if (value.kind() == Kind::List || value.kind() == Kind::Collection) {
        checkDepth(depth + 1);
    }
    tag(value.tag());
    switch (value.tag()) {
    case Tag::List:
        for (const Value& item : value.items()) {
            this->value(item, depth + 1);
        }
        byte(0);
        break;
    case Tag::Int8:
        // The narrowing casts cannot lose bits for values from integer() or from the reader, since
        // both pair each tag with a number in that tag's range.
        number(static_cast<qint8>(value.toInteger()));
        break;
    case Tag::Int16:
        number(static_cast<qint16>(value.toInteger()));
        break;
    case Tag::Int32:
        number(static_cast<qint32>(value.toInteger()));
        break;
    case Tag::Int64:
        number(value.toInteger());
        break;
    case Tag::Extended:
    case Tag::Single:
    case Tag::Currency:
    case Tag::Date:
        // The raw payload kept from reading or from single() is written unchanged.
        m_out.append(value.bytes());
        break;
    case Tag::ShortString:
        ansi(value.toText(), false);
        break;
    case Tag::LongString:
        ansi(value.toText(), true);
        break;
    case Tag::Identifier:
        shortName(value.toText(), QStringLiteral("the identifier"));
        break;
    case Tag::BooleanFalse:
    case Tag::BooleanTrue:
    case Tag::Nil:
        break;
    case Tag::Block:
        length(value.bytes().size());
        m_out.append(value.bytes());
        break;
    case Tag::Set:
        for (const QString& member : value.members()) {
            // An empty member would write a 00 byte, which the reader takes as the end of the set.
            if (member.isEmpty()) {
                fail(QStringLiteral("a set has an empty member"));
            }
            shortName(member, QStringLiteral("the set member"));
        }
        byte(0);
        break;
    case Tag::Collection:
        collection(value, depth);
        break;
    case Tag::Utf16String:
        // The length counts UTF-16 code units, and each unit follows as 16 bits in little-endian
        // order.
        length(value.toText().size());
        for (QChar c : value.toText()) {
            number(c.unicode());
        }
        break;
    case Tag::Utf8String: {
        // The length is the UTF-8 byte count, not the character count; for example, "ção" gives 5.
        const QByteArray utf8 = value.toText().toUtf8();
        length(utf8.size());
        m_out.append(utf8);
        break;
    }
    }
}

void Writer::collection(const Value& value, int depth) {
    // Mirrors the reader: an optional order integer, then the List tag, then the item's properties
    // one level deeper, and a final 00.
    for (const CollectionItem& item : value.collectionItems()) {
        if (item.order) {
            shortInteger(*item.order, QStringLiteral("the number in front of a collection item"));
        }
        tag(Tag::List);
        properties(item.properties, depth + 1);
    }
    byte(0);
}

} // namespace

QByteArray writeStream(const Object& root) {
    // A fresh Writer per call, so each stream starts from an empty buffer.
    return Writer().write(root);
}

} // namespace format
