#pragma once

#include "plataforma/relatorio/format/Object.h"

#include <vector>

namespace format {

// Whether a property is listed in every object of its class, or only while it differs from its
// default.
enum class Written { Always, UnlessDefault };

// One property a class may list: its dotted name, its default and when it is written. The
// default also gives the kind of value the property takes, the value a new object starts with
// and what an object that does not list the property reads as.
struct SchemaProperty {
    QString name;
    Value defaultValue;
    Written written;
};

// The properties of one class in the fixed order in which they are written.
struct Schema {
    QString className;
    std::vector<SchemaProperty> properties;

    // The property's place in the order, or -1 when the class has no such one.
    int order(QStringView property) const;
};

// The schema of a report, band or control class, or null for another class.
const Schema* schemaOfClass(QStringView className);

// A new object of a known class, listing each always-written property at its default. Throws
// std::invalid_argument for a class without a schema.
Object newObject(const QString& className, const QString& name);

// Sets a property of an object of a known class. The property lands in its fixed place; one
// written unless it holds its default is left out while it does. A value equal to the one
// already there is kept as it is, tag included, so re-setting what was read changes no byte.
// Throws std::invalid_argument for an unknown class or property, or a value of the wrong kind.
void setProperty(Object& object, const QString& property, const Value& value);

} // namespace format
