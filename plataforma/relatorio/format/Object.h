#pragma once

#include "plataforma/relatorio/format/Value.h"

#include <QString>
#include <optional>
#include <vector>

namespace format {

// The optional byte in front of an object entry: its low four bits as flags
// and, with PositionFlag among them, the integer that follows it.
struct Prefix {
    quint8 flags = 0;
    std::optional<Value> position;

    bool operator==(const Prefix&) const = default;
};

// One object of a template: the report, a band or a control.
struct Object {
    QString className;
    QString name;
    std::optional<Prefix> prefix;
    std::vector<Property> properties;
    std::vector<Object> children;

    // The value of a property, or null when the object does not list it.
    const Value* value(QStringView property) const;
    // The child of that object name, or null.
    const Object* child(QStringView childName) const;

    bool operator==(const Object&) const = default;
};

} // namespace format
