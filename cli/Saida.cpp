/*
 * All output goes through escrever, which writes the UTF-8 bytes and flushes at once, so lines on
 * stdout and stderr keep their order when both reach one terminal or file.
 */
#include "cli/Saida.h"

#include <cstdio>

namespace {

void escrever(std::FILE* destino, QByteArrayView utf8) {
    std::fwrite(utf8.data(), 1, static_cast<std::size_t>(utf8.size()), destino);
    std::fflush(destino);
}

} // namespace

void imprimir(const QString& texto) {
    escrever(stdout, texto.toUtf8());
}

void imprimirUtf8(QByteArrayView utf8) {
    escrever(stdout, utf8);
}

void imprimirErro(const QString& texto) {
    escrever(stderr, (QStringLiteral("etiquetas-cli: ") + texto).toUtf8());
}

void imprimirNoErro(const QString& texto) {
    escrever(stderr, texto.toUtf8());
}
