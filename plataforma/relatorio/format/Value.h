#pragma once

#include "plataforma/relatorio/format/Format.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace format {

// What a value means. Several tags carry the same kind (four for integers,
// four for texts); the tag only says how the value is written.
enum class Kind {
    List,
    Integer,
    Extended,
    Text,
    Identifier,
    Boolean,
    Block,
    Set,
    Nil,
    Collection,
    Single,
    Currency,
    Date,
};

struct CollectionItem;

// One property value. A value made by the program gets the narrowest tag
// its content allows (integers by range, texts by their characters); a value
// read from a stream keeps the tag it came with, so that writing it back
// gives the same bytes. Values cannot be altered: a change is a new value.
class Value {
public:
    Value(); // nil

    static Value integer(qint64 number);
    static Value text(const QString& text);
    static Value identifier(const QString& name);
    static Value boolean(bool truth);
    static Value set(const QStringList& members);
    static Value list(std::vector<Value> items);
    static Value block(const QByteArray& bytes);
    static Value single(float number);

    Tag tag() const { return m_tag; }
    Kind kind() const;

    qint64 toInteger() const { return m_integer; }
    bool toBoolean() const { return m_tag == Tag::BooleanTrue; }
    // A text, or the name that an identifier holds.
    const QString& toText() const { return m_text; }
    const QStringList& members() const { return m_members; }
    const std::vector<Value>& items() const { return m_items; }
    const std::vector<CollectionItem>& collectionItems() const { return m_collection; }
    // A byte block, or the raw little-endian payload of the four real kinds.
    const QByteArray& bytes() const { return m_bytes; }
    // The real kinds as a double; a currency counts ten-thousandths.
    double toReal() const;

    // Same kind and content, whatever tag each carries.
    friend bool operator==(const Value& a, const Value& b);

private:
    friend class Reader;
    explicit Value(Tag tag);

    Tag m_tag;
    qint64 m_integer = 0;
    QString m_text;
    QStringList m_members;
    QByteArray m_bytes;
    std::vector<Value> m_items;
    std::vector<CollectionItem> m_collection;
};

// A property entry: its dotted name ("Font.Size") and its value.
struct Property {
    QString name;
    Value value;

    bool operator==(const Property&) const = default;
};

// One item of a collection value: an optional integer in front of it, then
// its own property list.
struct CollectionItem {
    std::optional<Value> order;
    std::vector<Property> properties;

    bool operator==(const CollectionItem&) const = default;
};

} // namespace format
