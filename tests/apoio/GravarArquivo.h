#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes a test's fixture file whole and gives its path back; without it nothing can be tested,
// so a failure ends the test program.
inline QString gravarArquivo(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size())
        qFatal("cannot write the fixture %s", qPrintable(caminho));
    return caminho;
}
