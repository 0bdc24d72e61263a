/*
 * Turns a template id into its template text by rendering the report engine's built-in layout for
 * that id to a stream and then to text. Each of the three stores checks the id against its own
 * range before rendering. modeloHex asks the stores in a fixed order and stops at the first one
 * that fills the text.
 */
#include "modelos/ModelosHex.h"

#include "modelos/ModelosEmbutidos.h"
#include "plataforma/relatorio/format/HexText.h"
#include "plataforma/relatorio/format/Writer.h"

namespace modelos {

namespace {

void textoDoModelo(quint8 id, QString& texto) {
    // The optional is dereferenced unchecked, so only ids 1 to 23 may reach here; each store's
    // range check keeps that rule.
    texto = format::streamToText(format::writeStream(*modeloEmbutido(id)));
}

} // namespace

void ModeloHexTermico(quint8 id, QString& texto) {
    if (id >= 1 && id <= 6) {
        textoDoModelo(id, texto);
    }
}

void ModeloHexA4(quint8 id, QString& texto) {
    if ((id >= 7 && id <= 17) || id == 22 || id == 23) {
        textoDoModelo(id, texto);
    }
}

void ModeloHexA4Extra(quint8 id, QString& texto) {
    if (id >= 18 && id <= 21) {
        textoDoModelo(id, texto);
    }
}

QString modeloHex(int id) {
    QString texto;
    // The stores are keyed by a byte: a wider id must not wrap onto another.
    if (id < 0 || id > 255) {
        return texto;
    }
    const auto byte = static_cast<quint8>(id);
    ModeloHexTermico(byte, texto);
    // Example: id 9 leaves texto empty after the thermal store, so the A4 store fills it and the
    // extra store is skipped.
    if (texto.isEmpty()) {
        ModeloHexA4(byte, texto);
    }
    if (texto.isEmpty()) {
        ModeloHexA4Extra(byte, texto);
    }
    return texto;
}

} // namespace modelos
