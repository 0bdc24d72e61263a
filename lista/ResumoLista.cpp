/*
 * Builds the one-line list summary from the table's row count and the sum of its positive
 * quantities. Counts are written by the Brazilian Portuguese locale, each with a singular or
 * plural noun.
 */
#include "ResumoLista.h"

#include "TabelaProdutos.h"

#include <QFileInfo>
#include <QLocale>

namespace lista {

namespace {

QString contagem(qint64 quantos, const char* singular, const char* plural) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    // Only exactly 1 takes the singular, so an empty list reads "0 produtos, 0 etiquetas".
    return brasil.toString(quantos) + u' ' + QString::fromUtf8(quantos == 1 ? singular : plural);
}

} // namespace

qint64 totalDeEtiquetas(const plataforma::MemTable& MemTable2) {
    const int campo = MemTable2.fieldIndex(CQTDE);
    qint64 total = 0;
    for (int linha = 0; linha < MemTable2.rowCount(); ++linha) {
        const plataforma::FieldValue valor = MemTable2.value(linha, campo);
        const qint32* quantidade = std::get_if<qint32>(&valor);
        // A null or non-integer value, or a quantity of zero or less, adds nothing: the quantities
        // 5, -2 and null sum to 5.
        total += quantidade && *quantidade > 0 ? *quantidade : 0;
    }
    return total;
}

QString resumoDaLista(const plataforma::MemTable& MemTable2, const QString& arquivo,
                      int ilegiveis) {
    if (!MemTable2.isOpen())
        return {};
    QString resumo = QStringLiteral("%1, %2").arg(
        contagem(MemTable2.rowCount(), "produto", "produtos"),
        contagem(totalDeEtiquetas(MemTable2), "etiqueta", "etiquetas"));
    if (!arquivo.isEmpty())
        resumo.prepend(QFileInfo(arquivo).fileName() + QStringLiteral(": "));
    if (ilegiveis > 0)
        resumo += QStringLiteral(", %1 (em destaque)")
                      .arg(contagem(ilegiveis, "valor ilegível", "valores ilegíveis"));
    return resumo + u'.';
}

} // namespace lista
