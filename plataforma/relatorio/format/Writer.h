#pragma once

#include "plataforma/relatorio/format/FormatError.h"
#include "plataforma/relatorio/format/Object.h"

#include <QByteArray>

namespace format {

// Writes a template stream: the signature, the root object and the final 00.
// Each value is written with its own tag. Throws FormatError for a tree that
// the format cannot carry (an empty or over-long name, a character a short
// name cannot hold, nesting beyond the reader's limit); the offset is where
// the offending bytes would have gone.
QByteArray writeStream(const Object& root);

} // namespace format
