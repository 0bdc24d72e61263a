#pragma once

#include "plataforma/relatorio/format/FormatError.h"
#include "plataforma/relatorio/format/Object.h"

#include <QByteArrayView>

namespace format {

// Reads a whole template stream: signature, one root object, the final 00 and
// nothing after it. Throws FormatError, naming the offset, on anything else.
Object readStream(QByteArrayView stream);

} // namespace format
