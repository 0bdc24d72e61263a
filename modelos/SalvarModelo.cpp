/*
 * Writes the template text of an id to a file as stream bytes, replacing any file already there;
 * an id with no template writes nothing.
 */
#include "modelos/SalvarModelo.h"

#include "modelos/ModelosHex.h"
#include "plataforma/ReplaceFile.h"
#include "plataforma/relatorio/format/HexText.h"

namespace modelos {

void SalvarModelo(int id, const QString& arquivo) {
    const QString texto = modeloHex(id);
    if (texto.isEmpty()) {
        return;
    }
    plataforma::replaceFile(arquivo, format::textToStream(texto));
}

} // namespace modelos
