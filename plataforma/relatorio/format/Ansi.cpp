/*
 * Converts between QString and the 8-bit western Windows code page in both directions.
 */
#include "plataforma/relatorio/format/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace format {

namespace {

constexpr const char* CodePage = "windows-1252";

} // namespace

QString fromAnsi(QByteArrayView bytes) {
    // A fresh decoder for each call keeps no state between texts.
    QStringDecoder decoder(CodePage);
    return decoder.decode(bytes);
}

std::optional<QByteArray> toAnsi(QStringView text) {
    QStringEncoder encoder(CodePage);
    QByteArray bytes = encoder.encode(text);
    // Set when some character has no byte in the code page, and then the whole text is refused.
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace format
