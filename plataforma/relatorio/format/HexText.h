#pragma once

#include "plataforma/relatorio/format/FormatError.h"

#include <QByteArray>
#include <QString>

namespace format {

// A template text holds each byte of a stream as two upper-case hexadecimal
// digits, high nibble first, with nothing between, before or after them.
QString streamToText(QByteArrayView stream);

// The inverse. Throws FormatError, with the character offset, for a text of odd
// length or one holding anything but "0" to "9" and "A" to "F".
QByteArray textToStream(QStringView text);

} // namespace format
