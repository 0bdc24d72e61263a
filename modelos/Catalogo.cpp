/*
 * Sets up and fills the catalogue tables of label templates. Both kinds share id, modelo and
 * salvar, and each filled row gets the caption "Salvar". Filling opens the table, appends a row
 * per template, sets its fields, and posts.
 */
#include "modelos/Catalogo.h"

#include "plataforma/MemTable.h"

namespace modelos {

namespace {

void definirCamposComuns(plataforma::MemTable& lista) {
    lista.addField(QStringLiteral("id"), plataforma::FieldType::Integer);
    lista.addField(QStringLiteral("modelo"), plataforma::FieldType::Text, 100);
    lista.addField(QStringLiteral("salvar"), plataforma::FieldType::Text, 10);
}

void acrescentar(plataforma::MemTable& lista, int id, const QString& modelo) {
    lista.append();
    lista.setInteger(u"id", id);
    lista.setString(u"modelo", modelo);
    lista.setString(u"salvar", QStringLiteral("Salvar"));
}

} // namespace

void definirListaTermica(plataforma::MemTable& lista) {
    definirCamposComuns(lista);
    lista.addField(QStringLiteral("exibir"), plataforma::FieldType::Text, 10);
    lista.addField(QStringLiteral("arquivo"), plataforma::FieldType::Blob);
}

void definirListaComum(plataforma::MemTable& lista) {
    definirCamposComuns(lista);
}

void preencherListaTermica(plataforma::MemTable& lista, int primeiroId) {
    lista.open();
    for (int colunas = 1; colunas <= 3; ++colunas) {
        acrescentar(lista, primeiroId + colunas - 1, QStringLiteral("%1 Coluna").arg(colunas));
        // Set after acrescentar has appended the row, so it lands on the same template.
        lista.setString(u"exibir", QStringLiteral("Exibir"));
    }
    lista.post();
}

void preencherListaComum(plataforma::MemTable& lista) {
    lista.open();
    for (std::size_t i = 0; i < ModelosComum.size(); ++i) {
        // Index 0 gives id 7, keeping each id in step with its name's position in ModelosComum.
        acrescentar(lista, static_cast<int>(i) + 7, ModelosComum[i].toString());
    }
    lista.post();
}

} // namespace modelos
