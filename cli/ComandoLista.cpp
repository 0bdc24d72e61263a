// etiquetas-cli lista ARQUIVO: reads a product list as the main window loads it and prints it
// as the grid shows it, one row a line, cells separated by TAB.
#include "cli/Comandos.h"
#include "cli/Lote.h"
#include "cli/Opcoes.h"
#include "cli/Saida.h"
#include "lista/ColunasProdutos.h"
#include "lista/LeituraLista.h"
#include "lista/TabelaProdutos.h"

#include <QFile>
#include <QStringEncoder>
#include <array>
#include <string>

namespace {

using plataforma::FieldValue;
using plataforma::MemTable;

// The printed list, in UTF-8: the rows go straight from the file to the text, one row held at a
// time, and the whole text leaves in one write once the list has been read, so that a list that
// fails part way prints nothing.
class TextoDaLista {
public:
    // The columns show the fields of tabela with their display formats.
    explicit TextoDaLista(const MemTable& tabela) {
        for (std::size_t i = 0; i < m_campos.size(); ++i) {
            const lista::ColunaProduto& coluna = lista::ColunasProdutos[i];
            m_campos[i] = tabela.fieldIndex(coluna.campo);
            m_formatos[i] = &tabela.field(m_campos[i]);
            m_linhas.append(coluna.titulo.utf16(), static_cast<std::size_t>(coluna.titulo.size()));
            m_linhas += separador(i);
        }
    }

    void acrescentar(const std::vector<FieldValue>& valores) {
        for (std::size_t i = 0; i < m_campos.size(); ++i) {
            m_formatos[i]->appendDisplayText(m_linhas, valores[m_campos[i]]);
            m_linhas += separador(i);
        }
        if (m_linhas.size() >= CaracteresPorCodificacao)
            codificar();
    }

    QByteArray& utf8() {
        codificar();
        return m_utf8;
    }

private:
    // What follows the cell of column i: a TAB, or the end of the line after the last column.
    static char16_t separador(std::size_t i) {
        return i + 1 < lista::ColunasProdutos.size() ? u'\t' : u'\n';
    }

    // Every line ends in a TAB or a line feed, so no character is ever split between two runs.
    void codificar() {
        const qsizetype usados = m_utf8.size();
        const QStringView linhas(m_linhas);
        m_utf8.resize(usados + m_codificador.requiredSpace(linhas.size()));
        const char* fim = m_codificador.appendToBuffer(m_utf8.data() + usados, linhas);
        m_utf8.truncate(fim - m_utf8.constData());
        m_linhas.clear();
    }

    // Lines go into UTF-8 some at a time rather than one by one.
    static constexpr std::size_t CaracteresPorCodificacao = 16384;

    std::array<int, lista::ColunasProdutos.size()> m_campos{};
    std::array<const plataforma::Field*, lista::ColunasProdutos.size()> m_formatos{};
    // The lines not yet in UTF-8.
    std::u16string m_linhas;
    QStringEncoder m_codificador{QStringEncoder::Utf8};
    QByteArray m_utf8;
};

QByteArray listaComoTexto(const MemTable& MemTable2, const QString& arquivo, QDate hoje) {
    QFile arquivoLista(arquivo);
    lista::abrirLista(arquivoLista);
    lista::LeituraLista leitura(arquivoLista, MemTable2, hoje, nullptr);
    TextoDaLista texto(MemTable2);
    while (const std::vector<FieldValue>* valores = leitura.proximo())
        texto.acrescentar(*valores);
    return std::move(texto.utf8());
}

} // namespace

int comandoLista(const QStringList& argumentos) {
    const std::optional<Opcoes> opcoes = lerOpcoes(argumentos, opcoesDe(u"lista"));
    if (!opcoes || opcoes->posicionais.size() != 1)
        return SaidaUsoIncorreto;
    const QString& arquivo = opcoes->posicionais[0];
    // The table gives the fields, their positions and display formats; it holds no row.
    MemTable MemTable2;
    lista::definirCamposProdutos(MemTable2);
    QByteArray texto;
    if (!lerArquivoDeLista(
            arquivo, [&] { texto = listaComoTexto(MemTable2, arquivo, QDate::currentDate()); }))
        return SaidaFalha;
    imprimirUtf8(texto);
    return SaidaOk;
}
