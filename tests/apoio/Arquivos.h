#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Files of a test: what it writes for itself, what it reads back, and the fixtures that come
// with the sources.

// The bytes of a file; empty when it cannot be read.
inline QByteArray lerArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Writes the bytes over whatever the file held, then gives it the permissions when there are
// some. False when the bytes were not all written or the permissions not given.
inline bool escreverArquivo(const QString& caminho, const QByteArray& bytes,
                            QFileDevice::Permissions permissoes = {}) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(bytes) == bytes.size() &&
           arquivo.flush() && (!permissoes || arquivo.setPermissions(permissoes));
}

// A temporary folder, removed with everything in it when the test is done with it.
class PastaTemporaria : public QTemporaryDir {
public:
    using QTemporaryDir::QTemporaryDir;

    // Writes a fixture into the folder and gives its path; the test stops when it cannot.
    QString gravar(const QString& nome, const QByteArray& bytes) const {
        const QString caminho = filePath(nome);
        if (!escreverArquivo(caminho, bytes))
            qFatal("could not write %s", qPrintable(caminho));
        return caminho;
    }
};

// A file of the source tree (the sample list, the help page, a template's picture).
inline QString arquivoDaFonte(const QString& relativo) {
    return qEnvironmentVariable("ETIQUETAS_FONTE") + u'/' + relativo;
}

// The sample product list shipped with the program.
inline QString listaDeExemplo() {
    return arquivoDaFonte(QStringLiteral("exemplos/produtos.csv"));
}

// The header line of the product list the store system exports, every column in its order.
inline const QByteArray CabecalhoDaLista = "CODIGO;DESCRICAO;FABRICANTE;COD_BARRAS;PRECO;"
                                           "PRECO_DESCONTO;PRECO_PROMOCAO;DESCONTO;QTDE;"
                                           "VALIDADE_PROMOCAO\r\n";
