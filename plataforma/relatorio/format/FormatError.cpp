/*
 * Builds the error, keeping a UTF-8 copy of the message for what().
 */
#include "plataforma/relatorio/format/FormatError.h"

namespace format {

FormatError::FormatError(QString message, qsizetype offset)
    : m_message(std::move(message)), m_offset(offset), m_utf8(m_message.toUtf8()) {}

} // namespace format
