/*
 * Renders an object tree as indented plain text. describe hands the root to a Description, which
 * appends one line at a time into m_text. object writes the header, then the properties, then the
 * children one level deeper. value writes a value line and then descends into list or collection
 * items. content picks the text by Kind, and tagName adds the stream entry that carries the value.
 */
#include "plataforma/relatorio/format/Description.h"

#include <QLocale>

namespace format {

namespace {

// Both boolean tags map to one word, because the value's text already tells true from false.
QString tagName(Tag tag) {
    switch (tag) {
    case Tag::List:
        return QStringLiteral("lista");
    case Tag::Int8:
        return QStringLiteral("inteiro de 8 bits");
    case Tag::Int16:
        return QStringLiteral("inteiro de 16 bits");
    case Tag::Int32:
        return QStringLiteral("inteiro de 32 bits");
    case Tag::Int64:
        return QStringLiteral("inteiro de 64 bits");
    case Tag::Extended:
        return QStringLiteral("real estendido");
    case Tag::Single:
        return QStringLiteral("real simples");
    case Tag::Currency:
        return QStringLiteral("moeda");
    case Tag::Date:
        return QStringLiteral("data");
    case Tag::ShortString:
        return QStringLiteral("texto curto");
    case Tag::LongString:
        return QStringLiteral("texto longo");
    case Tag::Utf16String:
        return QStringLiteral("texto UTF-16");
    case Tag::Utf8String:
        return QStringLiteral("texto UTF-8");
    case Tag::Identifier:
        return QStringLiteral("identificador");
    case Tag::BooleanFalse:
    case Tag::BooleanTrue:
        return QStringLiteral("booleano");
    case Tag::Block:
        return QStringLiteral("bloco de bytes");
    case Tag::Set:
        return QStringLiteral("conjunto");
    case Tag::Nil:
        return QStringLiteral("nulo");
    case Tag::Collection:
        return QStringLiteral("coleção");
    }
    // Reached only for a byte outside the enumerators, since every Tag is handled above.
    Q_UNREACHABLE();
}

// Quoted, with control characters, quotes and backslashes escaped so that
// every property stays on its line.
QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            // For example, a newline becomes \x0a: two lower-case hex digits, padded with zero.
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

// Accumulates the description. Each call adds whole lines, so text() can be read at any point.
class Description {
public:
    QString text() const { return m_text; }
    void object(const Object& object, int level);

private:
    void line(int level, const QString& content) {
        // Two spaces for each level: properties of a root object start at column 2, and their list
        // items at column 4.
        m_text += QString(2 * level, u' ') + content + u'\n';
    }
    void properties(const std::vector<Property>& properties, int level);
    void value(const QString& label, const Value& value, int level);
    static QString content(const Value& value);

    QString m_text;
};

void Description::object(const Object& object, int level) {
    QString header = object.className + u' ' + object.name;
    if (object.prefix) {
        header += QStringLiteral(" [prefixo %1")
                      .arg(QString::number(0xF0 | object.prefix->flags, 16).toUpper());
        if (object.prefix->position) {
            // The sibling position is shown with the tag that carried it, for example "posição 3
            // (inteiro de 8 bits)".
            header += QStringLiteral(", posição %1 (%2)")
                          .arg(object.prefix->position->toInteger())
                          .arg(tagName(object.prefix->position->tag()));
        }
        header += u']';
    }
    line(level, header);
    properties(object.properties, level + 1);
    // Children follow all of the parent's properties, so a property line never appears below a
    // child object.
    for (const Object& child : object.children) {
        this->object(child, level + 1);
    }
}

void Description::properties(const std::vector<Property>& properties, int level) {
    for (const Property& property : properties) {
        value(property.name + QStringLiteral(" = "), property.value, level);
    }
}

void Description::value(const QString& label, const Value& value, int level) {
    line(level, label + content(value) + QStringLiteral(" (") + tagName(value.tag()) + u')');
    for (const Value& item : value.items()) {
        // List items get no label, sit one level deeper, and recurse, so nested lists keep
        // indenting.
        this->value(QString(), item, level + 1);
    }
    for (const CollectionItem& item : value.collectionItems()) {
        QString header = QStringLiteral("item");
        // An item's order is optional. Without one the header is just "item", and its properties
        // sit two levels below the property.
        if (item.order) {
            header += QStringLiteral(" %1 (%2)")
                          .arg(item.order->toInteger())
                          .arg(tagName(item.order->tag()));
        }
        line(level + 1, header);
        properties(item.properties, level + 2);
    }
}

// Chosen by Kind rather than Tag, so Int8 to Int64 share one form and the four real tags share
// another.
QString Description::content(const Value& value) {
    switch (value.kind()) {
    case Kind::Integer:
        return QString::number(value.toInteger());
    case Kind::Text:
        // Text is quoted and identifiers are not, which keeps a string "True" apart from a boolean
        // or an identifier.
        return quoted(value.toText());
    case Kind::Identifier:
        return value.toText();
    case Kind::Boolean:
        return value.toBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Block:
        return QStringLiteral("%1 bytes").arg(value.bytes().size());
    case Kind::Extended:
    case Kind::Single:
    case Kind::Currency:
    case Kind::Date:
        // The shortest form that reads back to the same double, so 1.5 prints as "1.5".
        return QString::number(value.toReal(), 'g', QLocale::FloatingPointShortest);
    case Kind::List:
        return QStringLiteral("%1 itens").arg(value.items().size());
    case Kind::Set:
        return u'[' + value.members().join(QStringLiteral(", ")) + u']';
    case Kind::Collection:
        return QStringLiteral("%1 itens").arg(value.collectionItems().size());
    case Kind::Nil:
        return QStringLiteral("nil");
    }
    Q_UNREACHABLE();
}

} // namespace

QString describe(const Object& root) {
    Description description;
    description.object(root, 0);
    return description.text();
}

} // namespace format
