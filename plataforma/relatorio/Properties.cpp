/*
 * Implements typed reads and writes of template object properties. find takes a listed value first
 * and otherwise the default the class schema holds. Each reader accepts only the value kinds it
 * can convert and returns the caller's fallback for anything else. Writers build a Value of the
 * matching kind and hand it to format::setProperty.
 */
#include "plataforma/relatorio/Properties.h"

#include "plataforma/relatorio/format/Schema.h"

namespace plataforma::relatorio::properties {

using format::Kind;
using format::Value;

const Value* find(const format::Object& object, QStringView name) {
    // A listed value wins even when its kind is wrong for the reader; the class default is not
    // tried then, so the reader returns its fallback.
    if (const Value* listed = object.value(name))
        return listed;
    const format::Schema* schema = format::schemaOfClass(object.className);
    if (schema == nullptr)
        return nullptr;
    // A negative place means the schema does not know the name.
    const int place = schema->order(name);
    return place < 0 ? nullptr : &schema->properties[place].defaultValue;
}

qint64 integer(const format::Object& object, QStringView name, qint64 fallback) {
    const Value* value = find(object, name);
    // Only an Integer value is accepted; a number stored as text gives the fallback.
    return value && value->kind() == Kind::Integer ? value->toInteger() : fallback;
}

bool boolean(const format::Object& object, QStringView name, bool fallback) {
    const Value* value = find(object, name);
    return value && value->kind() == Kind::Boolean ? value->toBoolean() : fallback;
}

QString text(const format::Object& object, QStringView name, const QString& fallback) {
    const Value* value = find(object, name);
    if (value == nullptr)
        return fallback;
    switch (value->kind()) {
    case Kind::Text:
    case Kind::Identifier:
        return value->toText();
    case Kind::Integer:
        // Integers read as decimal text, so 42 reads as "42".
        return QString::number(value->toInteger());
    default:
        return fallback;
    }
}

QStringList members(const format::Object& object, QStringView name) {
    const Value* value = find(object, name);
    return value && value->kind() == Kind::Set ? value->members() : QStringList();
}

double real(const format::Object& object, QStringView name, double fallback) {
    const Value* value = find(object, name);
    if (value == nullptr)
        return fallback;
    switch (value->kind()) {
    case Kind::Single:
    case Kind::Extended:
    case Kind::Currency:
        return value->toReal();
    case Kind::Integer:
        // Integer values widen to double, so a property stored as 5 reads as 5.0.
        return static_cast<double>(value->toInteger());
    default:
        return fallback;
    }
}

void setInteger(format::Object& object, const QString& name, qint64 value) {
    format::setProperty(object, name, Value::integer(value));
}

void setBoolean(format::Object& object, const QString& name, bool value) {
    format::setProperty(object, name, Value::boolean(value));
}

void setText(format::Object& object, const QString& name, const QString& value) {
    format::setProperty(object, name, Value::text(value));
}

void setIdentifier(format::Object& object, const QString& name, const QString& value) {
    format::setProperty(object, name, Value::identifier(value));
}

void setMembers(format::Object& object, const QString& name, const QStringList& value) {
    format::setProperty(object, name, Value::set(value));
}

} // namespace plataforma::relatorio::properties
