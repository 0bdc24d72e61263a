#pragma once

#include "plataforma/relatorio/format/Object.h"

#include <QString>

namespace format {

// The tree as indented text for a person to read: an object per line with its
// class and name, then one property a line with its value and the kind of
// entry that carries it ("inteiro de 16 bits", "texto UTF-8"); list and
// collection items go one a line beneath their property. Ends with a newline.
QString describe(const Object& root);

} // namespace format
