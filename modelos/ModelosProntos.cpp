/*
 * Builds the designer's ready-made template list from the same three catalogue tables the
 * catalogue dialog shows: Zebra filled with 1, Argox filled with 4, and the common A4 list. For
 * each record, the template text of its id becomes stream bytes, and a label picture is drawn from
 * those bytes. Entries keep the table order, one list after another.
 */
#include "modelos/ModelosProntos.h"

#include "modelos/Catalogo.h"
#include "modelos/ModelosHex.h"
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/format/HexText.h"

namespace modelos {

namespace {

using plataforma::relatorio::ReadyTemplate;

// Size of every label picture in the list.
const QSize TamanhoDaFigura(128, 64);

// One catalogue list, filled as the catalogue fills it, with its heading and the prefix of the
// file names it offers.
void acrescentarLista(std::vector<ReadyTemplate>& prontos, plataforma::MemTable& lista,
                      const QString& titulo, const QString& prefixo) {
    // Walks each record from first to end. The record's name is the entry's title and, after the
    // prefix, its file name, so an A4 entry offers the bare name.
    for (lista.first(); !lista.eof(); lista.next()) {
        const QString nome = lista.asString(u"modelo");
        const QByteArray bytes = format::textToStream(modeloHex(lista.asInteger(u"id")));
        prontos.push_back({nome, titulo,
                           plataforma::relatorio::labelPicture(bytes, TamanhoDaFigura), bytes,
                           prefixo + nome});
    }
}

} // namespace

std::vector<ReadyTemplate> ModelosProntos() {
    std::vector<ReadyTemplate> prontos;
    plataforma::MemTable zebra;
    definirListaTermica(zebra);
    // The same 1 and 4 the catalogue passes for these lists, so both show the same rows.
    preencherListaTermica(zebra, 1);
    acrescentarLista(prontos, zebra, QStringLiteral("Impressora Zebra"), QStringLiteral("Zebra "));
    plataforma::MemTable argox;
    definirListaTermica(argox);
    preencherListaTermica(argox, 4);
    acrescentarLista(prontos, argox, QStringLiteral("Impressora Argox"), QStringLiteral("Argox "));
    plataforma::MemTable comum;
    definirListaComum(comum);
    preencherListaComum(comum);
    acrescentarLista(prontos, comum, QStringLiteral("Impressora comum papel A4"), QString());
    return prontos;
}

} // namespace modelos
