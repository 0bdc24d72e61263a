/*
 * Parses a template stream into an Object tree by recursive descent over a byte view, with one
 * cursor offset shared by every step. readAll checks the signature, reads the root object, then
 * demands the closing 00 byte and nothing after it. object reads an optional prefix, the class and
 * object names, a property list ended by 00, and child objects ended by another 00. value
 * dispatches on the tag byte and fills the Value's private fields directly, keeping the tag it
 * read. Every failure throws FormatError with an offset, and a Level guard fails once objects,
 * lists and collections nest past MaxDepth.
 */
#include "plataforma/relatorio/format/Reader.h"

#include "plataforma/relatorio/format/Ansi.h"

#include <QtEndian>

namespace format {

class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    Object readAll();

private:
    // Counts one level of nesting for as long as it lives; the level opens
    // with the byte at that offset.
    class Level {
    public:
        Level(Reader& reader, qsizetype offset);
        // Decrements on every exit from the guarded scope, including an exception, so m_depth
        // equals the number of guards still alive.
        ~Level() { --m_reader.m_depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Reader& m_reader;
    };

    [[noreturn]] void fail(const QString& reason, qsizetype offset) const;
    quint8 peek() const;
    quint8 byte();
    QByteArrayView chunk(qint64 byteCount, qsizetype lengthOffset);
    template <typename T> T number();
    quint32 length();
    QString shortName();

    Object object();
    std::optional<Prefix> prefix();
    std::vector<Property> properties();
    Value value();
    Value shortInteger(const char* subject);
    Value list(Value value, qsizetype tagOffset);
    Value set(Value value);
    Value collection(Value value, qsizetype tagOffset);
    Value utf8Text(Value value, qsizetype tagOffset);
    Value utf16Text(Value value);

    QByteArrayView m_bytes;
    qsizetype m_offset = 0;
    // Number of live Level guards, meaning the objects, lists and collections currently open.
    int m_depth = 0;
};

// Counts before checking, so the level numbered MaxDepth + 1 fails, and the error names the offset
// of the byte that opened it.
Reader::Level::Level(Reader& reader, qsizetype offset) : m_reader(reader) {
    if (++m_reader.m_depth > MaxDepth) {
        m_reader.fail(
            QStringLiteral("objetos e valores aninhados em mais de %1 níveis").arg(MaxDepth),
            offset);
    }
}

void Reader::fail(const QString& reason, qsizetype offset) const {
    throw FormatError(QStringLiteral("Modelo inválido na posição %1: %2").arg(offset).arg(reason),
                      offset);
}

// byte, chunk and number all check against the end of the view first, so reading past the end
// throws instead of indexing beyond the bytes.
quint8 Reader::peek() const {
    if (m_offset >= m_bytes.size()) {
        fail(QStringLiteral("o conteúdo termina antes do esperado"), m_offset);
    }
    return static_cast<quint8>(m_bytes[m_offset]);
}

quint8 Reader::byte() {
    const quint8 result = peek();
    ++m_offset;
    return result;
}

// Compares with the bytes left rather than adding to m_offset, so a huge length from a corrupt
// stream cannot overflow the sum. The error points at the length field, not at the payload.
QByteArrayView Reader::chunk(qint64 byteCount, qsizetype lengthOffset) {
    if (byteCount > m_bytes.size() - m_offset) {
        fail(QStringLiteral("um comprimento de %1 passa do fim do conteúdo").arg(byteCount),
             lengthOffset);
    }
    const QByteArrayView result = m_bytes.sliced(m_offset, byteCount);
    m_offset += byteCount;
    return result;
}

// Reads sizeof(T) bytes as little-endian and advances past them; for example, the bytes 34 12 read
// as a qint16 give 0x1234.
template <typename T> T Reader::number() {
    if (static_cast<qsizetype>(sizeof(T)) > m_bytes.size() - m_offset) {
        fail(QStringLiteral("o conteúdo termina no meio de um número"), m_offset);
    }
    const T result = qFromLittleEndian<T>(m_bytes.data() + m_offset);
    m_offset += sizeof(T);
    return result;
}

quint32 Reader::length() {
    return number<quint32>();
}

QString Reader::shortName() {
    // The offset is taken before byte() moves the cursor, so a length that runs past the end is
    // reported at the length byte itself.
    const qsizetype offset = m_offset;
    return fromAnsi(chunk(byte(), offset));
}

Object Reader::readAll() {
    // Compares only as many bytes as exist. A short stream that starts wrong is reported as a bad
    // signature at 0, while one that starts right but is cut off is reported at its end.
    const qsizetype compared = std::min(m_bytes.size(), Signature.size());
    if (m_bytes.first(compared) != Signature.first(compared)) {
        fail(QStringLiteral("um modelo começa com \"TPF0\""), 0);
    }
    if (m_bytes.size() < Signature.size()) {
        fail(QStringLiteral("o conteúdo termina no meio da assinatura"), m_bytes.size());
    }
    m_offset = Signature.size();
    Object root = object();
    // Saved because byte() advances the cursor even when it then fails the check.
    const qsizetype endOffset = m_offset;
    if (byte() != 0) {
        fail(QStringLiteral("o objeto principal não é seguido do byte final 00"), endOffset);
    }
    if (m_offset != m_bytes.size()) {
        fail(QStringLiteral("%1 bytes depois do fim do conteúdo").arg(m_bytes.size() - m_offset),
             m_offset);
    }
    return root;
}

Object Reader::object() {
    // The level opens at the object's first byte, prefix included.
    const Level level(*this, m_offset);
    Object result;
    result.prefix = prefix();
    const qsizetype classNameOffset = m_offset;
    result.className = shortName();
    // A zero length byte would otherwise parse as an object with no class.
    if (result.className.isEmpty()) {
        fail(QStringLiteral("um objeto tem o nome da classe vazio"), classNameOffset);
    }
    result.name = shortName();
    result.properties = properties();
    // A 00 where a child would start closes the object. peek has already shown that the byte
    // exists, so ++m_offset skips it without a bounds check.
    while (peek() != 0) {
        result.children.push_back(object());
    }
    ++m_offset;
    return result;
}

// Only a byte whose high nibble is F starts a prefix; for example, F3 gives flags 3. This is why
// the writer refuses class names of 240 bytes or more on objects without a prefix.
std::optional<Prefix> Reader::prefix() {
    if ((peek() & 0xF0) != 0xF0) {
        return std::nullopt;
    }
    Prefix result;
    result.flags = byte() & 0x0F;
    if (result.flags & PositionFlag) {
        result.position = shortInteger("a posição de um objeto entre seus irmãos");
    }
    return result;
}

// Reads name/value pairs until a 00 byte. Because a 00 length byte ends the list, an empty
// property name can never be read back.
std::vector<Property> Reader::properties() {
    std::vector<Property> entries;
    while (peek() != 0) {
        QString name = shortName();
        entries.push_back({std::move(name), value()});
    }
    ++m_offset;
    return entries;
}

// Checks the tag without consuming it, so value() then reads the tag and the number together.
// Int64 is refused here.
Value Reader::shortInteger(const char* subject) {
    const qsizetype offset = m_offset;
    const auto tag = static_cast<Tag>(peek());
    if (tag != Tag::Int8 && tag != Tag::Int16 && tag != Tag::Int32) {
        fail(QStringLiteral("%1 deve ser um inteiro de 8, 16 ou 32 bits")
                 .arg(QString::fromUtf8(subject)),
             offset);
    }
    return value();
}

// A tag byte that no case matches falls out of the switch to the fail below, which shows it as two
// hex digits; for example, 7 prints as $07.
Value Reader::value() {
    const qsizetype tagOffset = m_offset;
    const quint8 tag = byte();
    Value result(static_cast<Tag>(tag));
    switch (static_cast<Tag>(tag)) {
    case Tag::List:
        return list(std::move(result), tagOffset);
    case Tag::Int8:
        result.m_integer = number<qint8>();
        return result;
    case Tag::Int16:
        result.m_integer = number<qint16>();
        return result;
    case Tag::Int32:
        result.m_integer = number<qint32>();
        return result;
    case Tag::Int64:
        result.m_integer = number<qint64>();
        return result;
    case Tag::Extended:
        // The fixed-size real payloads are kept as raw bytes, so writing them back reproduces them
        // exactly. A short payload is reported at the tag.
        result.m_bytes = chunk(10, tagOffset).toByteArray();
        return result;
    case Tag::Single:
        result.m_bytes = chunk(4, tagOffset).toByteArray();
        return result;
    case Tag::Currency:
    case Tag::Date:
        result.m_bytes = chunk(8, tagOffset).toByteArray();
        return result;
    case Tag::ShortString:
    case Tag::Identifier:
        result.m_text = shortName();
        return result;
    case Tag::LongString: {
        // A 32-bit length followed by that many 8-bit characters, converted with fromAnsi.
        const qsizetype offset = m_offset;
        result.m_text = fromAnsi(chunk(length(), offset));
        return result;
    }
    case Tag::Block: {
        const qsizetype offset = m_offset;
        result.m_bytes = chunk(length(), offset).toByteArray();
        return result;
    }
    case Tag::BooleanFalse:
    case Tag::BooleanTrue:
    case Tag::Nil:
        return result;
    case Tag::Set:
        return set(std::move(result));
    case Tag::Collection:
        return collection(std::move(result), tagOffset);
    case Tag::Utf16String:
        return utf16Text(std::move(result));
    case Tag::Utf8String:
        return utf8Text(std::move(result), tagOffset);
    }
    fail(QStringLiteral("$%1 não é a marca de um valor")
             .arg(QString::number(tag, 16).toUpper().rightJustified(2, QLatin1Char('0'))),
         tagOffset);
}

Value Reader::list(Value value, qsizetype tagOffset) {
    // The list's level opens at its tag byte. Items are read until a 00 byte, which is then
    // skipped.
    const Level level(*this, tagOffset);
    while (peek() != 0) {
        value.m_items.push_back(this->value());
    }
    ++m_offset;
    return value;
}

Value Reader::set(Value value) {
    // Members are short names up to an empty one, meaning a 00 length byte, which the loop
    // consumes as the terminator. Sets hold no nested values, so no Level is opened.
    for (QString member = shortName(); !member.isEmpty(); member = shortName()) {
        value.m_members.append(member);
    }
    return value;
}

Value Reader::collection(Value value, qsizetype tagOffset) {
    // Each item is an optional Int8, Int16 or Int32, then the List tag, then a property list ended
    // by 00. A final 00 ends the collection.
    const Level level(*this, tagOffset);
    while (peek() != 0) {
        CollectionItem item;
        const auto tag = static_cast<Tag>(peek());
        if (tag == Tag::Int8 || tag == Tag::Int16 || tag == Tag::Int32) {
            item.order = this->value();
        }
        const qsizetype offset = m_offset;
        if (byte() != static_cast<quint8>(Tag::List)) {
            fail(QStringLiteral("um item de coleção não começa com $01"), offset);
        }
        item.properties = properties();
        value.m_collection.push_back(std::move(item));
    }
    ++m_offset;
    return value;
}

Value Reader::utf8Text(Value value, qsizetype tagOffset) {
    const qsizetype offset = m_offset;
    const QByteArrayView bytes = chunk(length(), offset);
    value.m_text = QString::fromUtf8(bytes);
    // Malformed UTF-8 would come back as other bytes; refuse it instead.
    if (value.m_text.toUtf8() != bytes) {
        fail(QStringLiteral("um texto UTF-8 não é UTF-8 válido"), tagOffset);
    }
    return value;
}

// The length counts UTF-16 code units, so the byte count is twice that number; for example, a
// length of 3 reads 6 bytes. Units are copied one by one, so even unpaired surrogates keep their
// values.
Value Reader::utf16Text(Value value) {
    const qsizetype offset = m_offset;
    const qint64 characters = length();
    const QByteArrayView bytes = chunk(characters * 2, offset);
    value.m_text.resize(characters);
    for (qint64 i = 0; i < characters; ++i) {
        value.m_text[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
    }
    return value;
}

// A fresh Reader per call, so the offset and depth always start at zero.
Object readStream(QByteArrayView stream) {
    return Reader(stream).readAll();
}

} // namespace format
