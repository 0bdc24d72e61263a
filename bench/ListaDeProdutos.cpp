/*
 * Writes a synthetic product list for the benchmark: a header of ten semicolon-separated columns,
 * then one CRLF-ended row for each number from 1 to linhas, built only from that number.
 */
#include "ListaDeProdutos.h"

#include <QByteArray>
#include <QFile>

void gerarLista(const QString& caminho, int linhas) {
    QFile arquivo(caminho);
    // qFatal ends the program; when the file opens, any existing content is truncated.
    if (!arquivo.open(QIODevice::WriteOnly))
        qFatal("cannot create %s", qPrintable(caminho));
    arquivo.write("CODIGO;DESCRICAO;FABRICANTE;BARRAS;PRECO;PRECO_DESC;PRECO_PROMO;DESCONTO;"
                  "QTDE;VALIDADE\r\n");
    QByteArray linha;
    for (int i = 1; i <= linhas; ++i) {
        // Every third row has a promotional price and an expiry date. For example, row 3 gives
        // prices 3.90, 3.75 and 3.49, discount 3 and quantity 4.
        linha = QByteArray::number(i) +
                ";Analg\xe9sico s\xf3"
                "dico " +
                QByteArray::number(i % 997) + "mg cx.20 comprimidos;Laborat\xf3rio Exemplo " +
                QByteArray::number(i % 31) + ";789" + QByteArray::number(1000000000 + i) + ";" +
                QByteArray::number(i % 500) + ".90;" + QByteArray::number(i % 450) + ".75;" +
                (i % 3 == 0 ? QByteArray::number(i % 400) + ".49" : QByteArray()) + ";" +
                QByteArray::number(i % 15) + ";" + QByteArray::number(1 + i % 4) + ";" +
                (i % 3 == 0 ? QByteArray("31/12/2030") : QByteArray()) + "\r\n";
        arquivo.write(linha);
    }
}
