#include "CarregarLista.h"

#include "LeituraLista.h"
#include "TabelaProdutos.h"

#include <QFile>

namespace lista {

namespace {

using plataforma::FieldValue;
using plataforma::MemTable;

// Writes the values of a product into the table's current row; a field without a value stays
// empty.
void gravar(MemTable& tabela, const std::vector<FieldValue>& valores) {
    for (int campo = 0; campo < static_cast<int>(valores.size()); ++campo) {
        const FieldValue& valor = valores[campo];
        if (const auto* inteiro = std::get_if<qint32>(&valor))
            tabela.setInteger(campo, *inteiro);
        else if (const auto* texto = std::get_if<QString>(&valor))
            // The table packs the characters away: the reading reuses its strings line after line.
            tabela.setString(campo, QStringView(*texto));
        else if (const auto* dinheiro = std::get_if<plataforma::Money>(&valor))
            tabela.setMoney(campo, *dinheiro);
        else if (const auto* data = std::get_if<plataforma::Date>(&valor))
            tabela.setDate(campo, *data);
    }
}

void lerProdutos(MemTable& tabela, QIODevice& origem, QDate hoje, CamposIlegiveis* ilegiveis) {
    LeituraLista leitura(origem, tabela, hoje, ilegiveis);
    while (const std::vector<FieldValue>* valores = leitura.proximo()) {
        tabela.append();
        gravar(tabela, *valores);
        tabela.post();
    }
}

} // namespace

void CarregarLista(MemTable& MemTable2, const QString& arquivo, QDate hoje,
                   CamposIlegiveis* ilegiveis) {
    QFile arquivoLista(arquivo);
    // Opening first keeps the loaded list when the file cannot be read at all.
    abrirLista(arquivoLista);
    CarregarLista(MemTable2, arquivoLista, hoje, ilegiveis);
}

void CarregarLista(MemTable& MemTable2, QIODevice& origem, QDate hoje, CamposIlegiveis* ilegiveis) {
    if (ilegiveis)
        ilegiveis->limpar();
    MemTable2.setNewRecordHook({});
    try {
        MemTable2.close();
        MemTable2.open();
        lerProdutos(MemTable2, origem, hoje, ilegiveis);
    } catch (...) {
        // A row half filled when the error came is not one that was read.
        if (MemTable2.state() == MemTable::State::Insert)
            MemTable2.cancel();
        MemTable2.setNewRecordHook(MemTable2NewRecord);
        throw;
    }
    MemTable2.setNewRecordHook(MemTable2NewRecord);
}

} // namespace lista
