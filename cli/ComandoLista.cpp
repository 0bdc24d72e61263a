// etiquetas-cli lista ARQUIVO: loads a product list as the main window does
// and prints it as the grid shows it, one row a line, cells separated by TAB.
#include "cli/Comandos.h"
#include "cli/Lote.h"
#include "cli/Opcoes.h"
#include "cli/Saida.h"
#include "lista/CarregarLista.h"
#include "lista/ColunasProdutos.h"
#include "lista/TabelaProdutos.h"

#include <array>

namespace {

using plataforma::MemTable;

// What follows the cell of column i: a TAB, or the end of the line after the last column.
QChar separador(std::size_t i) {
    return i + 1 < lista::ColunasProdutos.size() ? u'\t' : u'\n';
}

QString tabelaComoTexto(const MemTable& MemTable2) {
    QString texto;
    std::array<int, lista::ColunasProdutos.size()> campos{};
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const lista::ColunaProduto& coluna = lista::ColunasProdutos[i];
        texto += coluna.titulo;
        texto += separador(i);
        campos[i] = MemTable2.fieldIndex(coluna.campo);
    }
    for (int linha = 0; linha < MemTable2.rowCount(); ++linha) {
        for (std::size_t i = 0; i < campos.size(); ++i) {
            texto += MemTable2.displayText(linha, campos[i]);
            texto += separador(i);
        }
    }
    return texto;
}

} // namespace

int comandoLista(const QStringList& argumentos) {
    const std::optional<Opcoes> opcoes = lerOpcoes(argumentos, opcoesDe(u"lista"));
    if (!opcoes || opcoes->posicionais.size() != 1)
        return SaidaUsoIncorreto;
    const QString& arquivo = opcoes->posicionais[0];
    MemTable MemTable2;
    lista::definirCamposProdutos(MemTable2);
    if (!carregarLista(MemTable2, arquivo, QDate::currentDate()))
        return SaidaFalha;
    imprimir(tabelaComoTexto(MemTable2));
    return SaidaOk;
}
