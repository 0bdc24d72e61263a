/*
 * Loads one of the built-in label templates, kept as text, into a report; an id outside
 * PrimeiroModelo to UltimoModelo, or one whose text is empty, ends in a plataforma::Exception
 * before the report is touched.
 */
#include "impressao/ModeloNoRelatorio.h"

#include "modelos/ModelosHex.h"
#include "plataforma/Exception.h"
#include "plataforma/relatorio/format/HexText.h"

namespace impressao {

void carregarModeloEmbutido(plataforma::relatorio::Report& relatorio, int id) {
    const QString texto =
        id >= PrimeiroModelo && id <= UltimoModelo ? modelos::modeloHex(id) : QString();
    if (texto.isEmpty())
        throw plataforma::Exception(QStringLiteral("Modelo inexistente: %1. Os modelos vão de %2 a "
                                                   "%3.")
                                        .arg(id)
                                        .arg(PrimeiroModelo)
                                        .arg(UltimoModelo));
    relatorio.loadFromStream(format::textToStream(texto), QStringLiteral("modelo %1").arg(id));
}

} // namespace impressao
