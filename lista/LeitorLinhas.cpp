#include "LeitorLinhas.h"

#include "plataforma/Exception.h"
#include "plataforma/Windows1252Decoder.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace lista {

namespace {

constexpr qsizetype TamanhoBloco = 1 << 20;
constexpr char CtrlZ = 26;

using TabelaAnsi = std::array<char16_t, 256>;

// Every byte of the code page is one UTF-16 unit, so a table taken once from
// the platform's decoder decodes a block without any per-call setup.
TabelaAnsi criarTabelaAnsi() {
    QByteArray bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    const QString texto = plataforma::Windows1252Decoder().decode(bytes);
    if (texto.size() != 256)
        throw plataforma::Exception(QStringLiteral("The ANSI decoder is not one unit per byte"));
    TabelaAnsi tabela;
    std::copy(texto.utf16(), texto.utf16() + 256, tabela.begin());
    return tabela;
}

// What ends a field: ";" and every character below 32, a CR among them, though a CR is then
// dropped.
bool separa(char16_t c) {
    return c == u';' || c < 32;
}

const TabelaAnsi& tabelaAnsi() {
    static const TabelaAnsi tabela = criarTabelaAnsi();
    return tabela;
}

} // namespace

LeitorLinhas::LeitorLinhas(QIODevice& origem, std::vector<qsizetype> limites)
    : m_origem(origem), m_tabela(tabelaAnsi()), m_limites(std::move(limites)) {
    m_linha.resize(std::accumulate(m_limites.begin(), m_limites.end(), qsizetype(0)) +
                   static_cast<qsizetype>(m_limites.size()));
    m_dados = reinterpret_cast<char16_t*>(m_linha.data());
    // A small file needs no large buffer; one byte more than it holds lets
    // the first read take it whole.
    const qint64 restante = origem.isSequential() ? TamanhoBloco : origem.size() - origem.pos();
    m_bloco.resize(std::clamp<qint64>(restante + 1, 1, TamanhoBloco));
}

std::optional<QStringView> LeitorLinhas::lerLinha() {
    m_tamanho = 0;
    m_campo = 0;
    m_noCampo = 0;
    if (!lerAteFimDaLinha(true))
        return std::nullopt;
    return QStringView(m_linha).first(m_tamanho);
}

bool LeitorLinhas::pularLinha() {
    return lerAteFimDaLinha(false);
}

bool LeitorLinhas::lerAteFimDaLinha(bool guardarLinha) {
    bool lida = false;
    for (;;) {
        if (m_posicao == m_lidos && !lerBloco())
            return lida;
        lida = true;
        const char* bytes = m_bloco.constData();
        const char* inicio = bytes + m_posicao;
        const void* achado = std::memchr(inicio, '\n', m_lidos - m_posicao);
        const char* fim = achado ? static_cast<const char*>(achado) : bytes + m_lidos;
        if (guardarLinha)
            guardar(inicio, fim);
        m_posicao = fim - bytes;
        if (achado) {
            ++m_posicao;
            return true;
        }
    }
}

// Works on locals and stores them once: the bytes of a whole list pass through here.
void LeitorLinhas::guardar(const char* inicio, const char* fim) {
    const char16_t* tabela = m_tabela.data();
    char16_t* dados = m_dados;
    const std::size_t campos = m_limites.size();
    qsizetype tamanho = m_tamanho;
    std::size_t campo = m_campo;
    qsizetype noCampo = m_noCampo;
    const char* p = inicio;
    while (p != fim && campo < campos) {
        // The field's characters up to the next separator: those it keeps, then the rest.
        const qsizetype cabem = std::max<qsizetype>(m_limites[campo] - noCampo, 0);
        const char* ate = p + std::min<qsizetype>(fim - p, cabem);
        const char* q = p;
        for (char16_t* destino = dados + tamanho; q != ate; ++q) {
            const char16_t c = tabela[static_cast<unsigned char>(*q)];
            if (separa(c))
                break;
            *destino++ = c;
        }
        tamanho += q - p;
        noCampo += q - p;
        p = q;
        while (p != fim && !separa(tabela[static_cast<unsigned char>(*p)]))
            ++p;
        if (p == fim)
            break;
        const char16_t c = tabela[static_cast<unsigned char>(*p++)];
        if (c == u'\r')
            continue;
        // Past the last field kept, a separator separates nothing kept.
        if (++campo < campos)
            dados[tamanho++] = c;
        noCampo = 0;
    }
    m_tamanho = tamanho;
    m_campo = campo;
    m_noCampo = noCampo;
}

bool LeitorLinhas::lerBloco() {
    if (m_fim)
        return false;
    const qsizetype lidos = m_origem.read(m_bloco.data(), m_bloco.size());
    if (lidos < 0)
        throw plataforma::Exception(m_origem.errorString());
    m_posicao = 0;
    m_lidos = lidos;
    const void* ctrlZ = std::memchr(m_bloco.constData(), CtrlZ, lidos);
    if (ctrlZ) {
        m_lidos = static_cast<const char*>(ctrlZ) - m_bloco.constData();
        m_fim = true;
    }
    if (lidos == 0)
        m_fim = true;
    return m_lidos > 0;
}

} // namespace lista
