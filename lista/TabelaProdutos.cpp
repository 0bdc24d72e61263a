/*
 * Lays out the product record as ten fields in a fixed order, with text lengths from the header's
 * constants and display formats on the numeric and date fields. Also gives the handler that
 * refuses new rows.
 */
#include "TabelaProdutos.h"

#include "plataforma/Exception.h"

namespace lista {

using plataforma::FieldType;

void definirCamposProdutos(plataforma::MemTable& MemTable2) {
    const QString dinheiro = QStringLiteral("###,###,##0.00");
    // The id is shown with format "0", without the grouping of the money fields.
    MemTable2.addField(CID_PROD, FieldType::Integer).setDisplayFormat(QStringLiteral("0"));
    MemTable2.addField(CBARRAS, FieldType::Text, TamanhoBarras);
    MemTable2.addField(CDESCRICAO, FieldType::Text, TamanhoDescricao);
    MemTable2.addField(CQTDE, FieldType::Integer);
    MemTable2.addField(CPRECO, FieldType::Money).setDisplayFormat(dinheiro);
    MemTable2.addField(CPRECPRO, FieldType::Money).setDisplayFormat(dinheiro);
    MemTable2.addField(CVLD_PRO, FieldType::Date).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    MemTable2.addField(CDESC, FieldType::Money)
        .setDisplayFormat(QStringLiteral("###,###,##0.00 %"));
    MemTable2.addField(CPRECO_DESC, FieldType::Money).setDisplayFormat(dinheiro);
    MemTable2.addField(CLAB, FieldType::Text, TamanhoFabricante);
}

void MemTable2NewRecord(plataforma::MemTable&) {
    throw plataforma::SilentAbort();
}

} // namespace lista
