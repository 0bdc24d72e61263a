/*
 * Checks the command line's "lista" command, which prints a product list as tab-separated text
 * with a header row. The helper comoNaGrade builds the expected text independently: it loads the
 * same file into a MemTable through the library's loader and formats each cell with displayText,
 * in the same column order. Each test runs the program through executarCli and checks its exit
 * code (0 done, 1 unreadable file, 2 wrong usage), its standard output and its error text.
 */
#include "lista/CarregarLista.h"
#include "lista/ColunasProdutos.h"
#include "lista/TabelaProdutos.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/Execucao.h"

#include <QTest>

namespace {

// The list as the main window's grid shows it once loaded, a row a line, cells separated by TAB.
QString comoNaGrade(const QString& arquivo) {
    // The fields are defined before loading so that every coluna.campo has a column and fieldIndex
    // can find it.
    plataforma::MemTable MemTable2;
    lista::definirCamposProdutos(MemTable2);
    lista::CarregarLista(MemTable2, arquivo);
    QStringList linhas;
    QStringList celulas;
    // The header and every row walk ColunasProdutos in the same order, so each cell lines up under
    // its title.
    for (const lista::ColunaProduto& coluna : lista::ColunasProdutos)
        celulas << coluna.titulo.toString();
    linhas << celulas.join(u'\t');
    for (int linha = 0; linha < MemTable2.rowCount(); ++linha) {
        celulas.clear();
        for (const lista::ColunaProduto& coluna : lista::ColunasProdutos)
            celulas << MemTable2.displayText(linha, MemTable2.fieldIndex(coluna.campo));
        linhas << celulas.join(u'\t');
    }
    // The last row also ends with a newline, so splitting the output leaves an empty final
    // element, as listaDeExemplo expects.
    return linhas.join(u'\n') + u'\n';
}

} // namespace

class TestCliLista : public QObject {
    Q_OBJECT

private slots:
    void listaDeExemplo();
    void comoNaGrade();
    void arquivoQueNaoAbre();
    void usoErrado_data();
    void usoErrado();
};

void TestCliLista::listaDeExemplo() {
    // The leading :: calls the free helper, because the member function of the same name would
    // otherwise hide it.
    const Execucao resultado = executarCli({QStringLiteral("lista"), ::listaDeExemplo()});
    QCOMPARE(resultado.codigo, 0);
    QVERIFY(resultado.erro.isEmpty());
    // The input rows end in CRLF, but the printed lines must end in a bare LF.
    QVERIFY(!resultado.saida.contains(u'\r'));

    const QStringList linhas = resultado.saida.split(u'\n');
    // The header line, 43 data rows and the empty string that follows the final newline.
    QCOMPARE(linhas.size(), 1 + 43 + 1);
    QCOMPARE(linhas.last(), QString());
    QCOMPARE(linhas[0], "Código\tCód. Barras\tDescrição\tQtde\tPreço\tDesconto\tPreço com Desc.\t"
                        "Preço Promo.\tValidade Promoção\tFabricante");
    // The discounted price is derived: 8,90 less 10 % is 8,01. The promotion has no expiry date,
    // so that cell is empty and two tabs meet.
    QCOMPARE(linhas[2], "1008\t7890830166136\tDIPIRONA GOTAS 500MG/ML FRASCO 20ML\t2\t8,90\t10,00 "
                        "%\t8,01\t0,00\t\tLABORATÓRIO AURORA VERDE");
    // With no discount, both the discount and the "Preço com Desc." cell show zero; the promotion
    // price and its date still show.
    QCOMPARE(linhas[3], "1015\t7891860913905\tPARACETAMOL 750MG C/20 COMPRIMIDOS\t1\t12,35\t0,00 "
                        "%\t0,00\t9,99\t31/12/2030\tINDÚSTRIA QUÍMICA BOA VISTA");
    QVERIFY(
        linhas.contains("1288\t7894788783841\tKIT HIGIENE BUCAL – 3 ITENS\t1\t24,90\t0,00 %\t0,00"
                        "\t19,90\t31/12/2030\tHIGIENE MARÉ ALTA"));
    // Every line except the empty final one has 9 tabs, that is 10 cells, even where cells are
    // empty.
    for (const QString& linha : linhas.first(linhas.size() - 1))
        QCOMPARE(linha.count(u'\t'), 9);
}

// Values of every kind the list holds, read or not, print as the window's grid shows them.
void TestCliLista::comoNaGrade() {
    const PastaTemporaria pasta;
    // Five lines cover hard input: bytes above 127, a negative code, empty fields, a tab inside a
    // field, a 70-character maker, malformed and huge numbers, impossible dates, the largest int
    // code, and a last line that is short and has no line ending.
    const QString arquivo =
        pasta.gravar(QStringLiteral("lista.csv"),
                     CabecalhoDaLista +
                         "7;Gaze \x80 \xb5g cx.10;Lab\x85;789;1234.5;-3;1.5E3;7.5;2;31/12/2030\r\n"
                         "-8;;;;;;;;;\r\n"
                         "x;a\tb;" +
                         QByteArray(70, 'c') +
                         ";78912345678901;1,234,56;999999999.99;1e12;R$ 3;dois;31/02/2024\n"
                         "2147483647;\x8a\x9a\x9f\xff;L;0;0;0.004;0.005;-0.005;$A;5/3/24\n"
                         "9;ultima;sem fim");
    const Execucao resultado = executarCli({QStringLiteral("lista"), arquivo});
    QCOMPARE(resultado.codigo, 0);
    QCOMPARE(resultado.erro, QString());
    // Comparing raw bytes against the UTF-8 of the grid text also checks the output encoding, not
    // just the characters.
    QCOMPARE(resultado.bytes, ::comoNaGrade(arquivo).toUtf8());
    // One header line plus one line for each of the five input lines, the unterminated short one
    // included.
    QCOMPARE(resultado.saida.count(u'\n'), 6);
}

void TestCliLista::arquivoQueNaoAbre() {
    const Execucao resultado =
        executarCli({QStringLiteral("lista"), QStringLiteral("/nao/existe.csv")});
    // A file that cannot be opened gives exit code 1, nothing on standard output, and a message
    // naming the path.
    QCOMPARE(resultado.codigo, 1);
    QVERIFY(resultado.saida.isEmpty());
    QCOMPARE(resultado.erro,
             "etiquetas-cli: /nao/existe.csv: I/O error 104 (No such file or directory)\n");
}

void TestCliLista::usoErrado_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("no-command") << QStringList{};
    QTest::newRow("unknown-command") << QStringList{"listas", "a.csv"};
    QTest::newRow("no-file") << QStringList{"lista"};
    QTest::newRow("two-files") << QStringList{"lista", "a.csv", "b.csv"};
}

void TestCliLista::usoErrado() {
    QFETCH(QStringList, argumentos);
    const Execucao resultado = executarCli(argumentos);
    // Every wrong invocation exits with 2 and prints the usage text to the error stream only.
    QCOMPARE(resultado.codigo, 2);
    QVERIFY(resultado.saida.isEmpty());
    QVERIFY(resultado.erro.contains("Uso: etiquetas-cli COMANDO [ARGUMENTOS]\n"));
    QVERIFY(resultado.erro.contains("  lista ARQUIVO "));
}

QTEST_GUILESS_MAIN(TestCliLista)
#include "tst_cli_lista.moc"
