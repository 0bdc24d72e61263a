#include "Maiusculas.h"

#include "plataforma/Windows1252Decoder.h"

#include <array>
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
    static const Repertorio repertorio = lerRepertorio();
    const char16_t superior = QChar::toUpper(c);
    return repertorio.test(superior) ? superior : c;
}

using TabelaLatina = std::array<char16_t, 0x100>;

// The capitals of the first 256 characters, where almost every character of a list falls,
// looked up rather than worked out for each one.
const TabelaLatina& maiusculasLatinas() {
    static const TabelaLatina tabela = [] {
        TabelaLatina capitais;
        for (char16_t c = 0; c < capitais.size(); ++c)
            capitais[c] = maiuscula(c);
        return capitais;
    }();
    return tabela;
}

} // namespace

void maiusculas(QStringView texto, QString& resultado) {
    const TabelaLatina& latinas = maiusculasLatinas();
    resultado.resize(texto.size());
    char16_t* destino = reinterpret_cast<char16_t*>(resultado.data());
    const char16_t* origem = texto.utf16();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = origem[i];
        destino[i] = c < latinas.size() ? latinas[c] : maiuscula(c);
    }
}

} // namespace lista
