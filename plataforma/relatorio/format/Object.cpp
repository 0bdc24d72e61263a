/*
 * Looks up a property value or a child object by exact, case-sensitive name with a linear scan.
 * When a name repeats, the first match in list order wins, and a miss gives null.
 */
#include "plataforma/relatorio/format/Object.h"

#include <algorithm>

namespace format {

const Value* Object::value(QStringView property) const {
    const auto found = std::find_if(properties.cbegin(), properties.cend(),
                                    [&](const Property& p) { return p.name == property; });
    return found == properties.cend() ? nullptr : &found->value;
}

const Object* Object::child(QStringView childName) const {
    const auto found = std::find_if(children.cbegin(), children.cend(),
                                    [&](const Object& o) { return o.name == childName; });
    return found == children.cend() ? nullptr : &*found;
}

} // namespace format
