#include "LeituraLista.h"

#include "TabelaProdutos.h"
#include "plataforma/Errors.h"

namespace lista {

namespace {

// What each field of a line keeps, in the order of the line: a text field what its column
// holds, a number field one character past the longest readable one.
std::vector<qsizetype> limitesDosCampos() {
    constexpr qsizetype numero = LimiteNumero + 1;
    return {numero,        TamanhoDescricao, TamanhoFabricante,
            TamanhoBarras, numero,           numero,
            numero,        numero,           numero,
            numero};
}

} // namespace

void abrirLista(QFile& arquivo) {
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw plataforma::IoError(plataforma::IoError::FileNotOpenForInput, arquivo.errorString());
}

LeituraLista::LeituraLista(QIODevice& origem, const plataforma::MemTable& tabela, QDate hoje,
                           CamposIlegiveis* ilegiveis)
    : m_leitor(origem, limitesDosCampos()), m_leitura(tabela, hoje, ilegiveis) {}

const std::vector<plataforma::FieldValue>* LeituraLista::proximo() {
    if (m_fim)
        return nullptr;
    if (m_linhaDoArquivo == 0) {
        ++m_linhaDoArquivo;
        if (!m_leitor.pularLinha()) {
            m_fim = true;
            return nullptr;
        }
    }
    const std::optional<QStringView> linha = m_leitor.lerLinha();
    if (!linha || linha->isEmpty()) {
        m_fim = true;
        return nullptr;
    }
    m_linha.definir(*linha);
    return &m_leitura.ler(m_linha, ++m_linhaDoArquivo, m_produtos++);
}

} // namespace lista
