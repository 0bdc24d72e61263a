// Feeds raw bytes to the template stream reader and to the template text
// reader. Whatever reads must write back to the very same bytes or text.
#include "plataforma/relatorio/format/Description.h"
#include "plataforma/relatorio/format/HexText.h"
#include "plataforma/relatorio/format/Reader.h"
#include "plataforma/relatorio/format/Writer.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

std::optional<format::Object> lerSePuder(QByteArrayView bytes) {
    try {
        return format::readStream(bytes);
    } catch (const format::FormatError&) {
        return std::nullopt;
    }
}

void conferirFluxo(QByteArrayView bytes) {
    const std::optional<format::Object> arvore = lerSePuder(bytes);
    if (!arvore) {
        return;
    }
    format::describe(*arvore);
    // A tree that was read can always be written: no catch here.
    if (format::writeStream(*arvore) != bytes) {
        std::abort();
    }
}

void conferirTexto(const QString& texto) {
    QByteArray bytes;
    try {
        bytes = format::textToStream(texto);
    } catch (const format::FormatError&) {
        return;
    }
    if (format::streamToText(bytes) != texto) {
        std::abort();
    }
    conferirFluxo(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const QByteArrayView bytes(dados, static_cast<qsizetype>(tamanho));
    conferirFluxo(bytes);
    conferirTexto(QString::fromLatin1(bytes));
    return 0;
}
