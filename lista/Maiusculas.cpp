/*
 * Upper-cases text one UTF-16 unit at a time into a reused buffer. ASCII letters shift down by
 * 0x20. Any other unit takes Qt's single-character upper case only when that result is among the
 * characters the Windows-1252 decoder gives for the 256 byte values.
 */
#include "Maiusculas.h"

#include "plataforma/Windows1252Decoder.h"

#include <bitset>

namespace lista {

namespace {

using Repertorio = std::bitset<0x10000>;

// Every character that one of the 256 codes decodes to.
Repertorio lerRepertorio() {
    Repertorio repertorio;
    plataforma::Windows1252Decoder decodificador;
    for (int codigo = 0; codigo < 256; ++codigo) {
        const char byte = static_cast<char>(codigo);
        for (const QChar c : decodificador.decode(QByteArrayView(&byte, 1)))
            repertorio.set(c.unicode());
    }
    return repertorio;
}

char16_t maiuscula(char16_t c) {
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? c - 0x20 : c;
    // Built once, on the first non-ASCII unit.
    static const Repertorio repertorio = lerRepertorio();
    const char16_t superior = QChar::toUpper(c);
    return repertorio.test(superior) ? superior : c;
}

} // namespace

void maiusculas(QStringView texto, QString& destino) {
    destino.resize(texto.size());
    char16_t* letras = reinterpret_cast<char16_t*>(destino.data());
    for (qsizetype i = 0; i < texto.size(); ++i)
        letras[i] = maiuscula(texto[i].unicode());
}

} // namespace lista
