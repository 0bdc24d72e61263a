/*
 * Keeps each line twice, as given and with every "." turned into ",", and walks the converted copy
 * with a one-based cursor. A field is a view into that copy, and comoNoArquivo finds the same span
 * in the kept copy by its offset.
 */
#include "LinhaProduto.h"

#include <algorithm>

namespace lista {

void LinhaProduto::definir(QStringView linha) {
    // resize keeps the capacity, so a list of similar lines allocates once.
    m_texto.resize(linha.size());
    m_original.resize(linha.size());
    std::copy_n(linha.utf16(), linha.size(), reinterpret_cast<char16_t*>(m_original.data()));
    const char16_t* origem = linha.utf16();
    char16_t* destino = reinterpret_cast<char16_t*>(m_texto.data());
    for (qsizetype i = 0; i < linha.size(); ++i)
        destino[i] = origem[i] == u'.' ? u',' : origem[i];
    m_posicao = 0;
}

QStringView LinhaProduto::LerCampo() {
    const char16_t* texto = reinterpret_cast<const char16_t*>(m_texto.constData());
    const qsizetype tamanho = m_texto.size();
    // The clamp keeps inicio on the end once the line is spent. For "a;b" the calls give "a", then
    // "b", then empty fields, with m_posicao held at 4.
    m_posicao = std::min(m_posicao + 1, tamanho + 1);
    const char16_t* inicio = texto + m_posicao - 1;
    const char16_t* fim =
        std::find_if(inicio, texto + tamanho, [](char16_t c) { return c == u';' || c < 32; });
    m_posicao = fim - texto + 1;
    return QStringView(inicio, fim - inicio);
}

QStringView LinhaProduto::comoNoArquivo(QStringView campo) const {
    return QStringView(m_original).sliced(campo.data() - m_texto.constData(), campo.size());
}

} // namespace lista
