// What etiquetas-cli says about itself: the help screens, the version, and how it refuses what it
// does not know.
#include "tests/apoio/Execucao.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every command with every one of its options, as a user would look for them.
const QStringList Comandos = {u"lista"_s, u"lote"_s, u"imprimir"_s, u"modelo"_s};
// The keys must match Comandos. QHash::operator[] returns an empty list for a missing key, so a
// mismatch would quietly check nothing.
const QHash<QString, QStringList> Opcoes = {
    {u"lista"_s, {}},
    {u"lote"_s, {u"--hoje DD/MM/AAAA"_s}},
    {u"imprimir"_s,
     {u"--modelo ID|MODELO.rtm"_s, u"--pdf SAIDA.pdf"_s, u"--impressora NOME"_s,
      u"--hoje DD/MM/AAAA"_s, u"--autoajuste"_s}},
    {u"modelo"_s, {u"--texto"_s}},
};

// Finds the exit-code section and requires a line for each of the codes 0 to 3, indented two
// spaces. The search starts at that section, so a matching line earlier in the help does not
// count.
void verificarCodigosDeSaida(const QString& ajuda) {
    const qsizetype secao = ajuda.indexOf(u"\nCódigos de saída:\n"_s);
    QVERIFY2(secao >= 0, qPrintable(ajuda));
    for (int codigo = 0; codigo <= 3; ++codigo)
        QVERIFY2(ajuda.indexOf(u"\n  %1 "_s.arg(codigo), secao) > 0, qPrintable(ajuda));
}

} // namespace

class TestCliAjuda : public QObject {
    Q_OBJECT

private slots:
    void ajudaGeral();
    void ajudaDoComando_data();
    void ajudaDoComando();
    void versao();
    void recusas_data();
    void recusas();
};

// The general help goes to standard output with code 0. It must hold an example line for every
// command and every option in Opcoes.
void TestCliAjuda::ajudaGeral() {
    const Execucao e = executarCli({u"--help"_s});
    QCOMPARE(e.codigo, 0);
    QCOMPARE(e.erro, QString());
    QVERIFY(e.saida.startsWith(u"Uso: etiquetas-cli COMANDO [ARGUMENTOS]\n"_s));
    for (const QString& comando : Comandos) {
        // The regular expression allows any indentation before the example but needs a space after
        // the command name, so a longer command name does not match.
        QVERIFY2(e.saida.contains(QRegularExpression(u"\n +etiquetas-cli %1 "_s.arg(comando))),
                 qPrintable(u"sem exemplo de "_s + comando));
        for (const QString& opcao : Opcoes[comando])
            QVERIFY2(e.saida.contains(opcao), qPrintable(opcao));
    }
    verificarCodigosDeSaida(e.saida);
    // An 80-column terminal shows it without wrapping.
    for (const QString& linha : e.saida.split(u'\n'))
        QVERIFY2(linha.size() <= 80 || linha.startsWith(u"Uso:"_s), qPrintable(linha));
}

// One row per command, plus a row where --help comes after real arguments; that row must still
// show the help instead of printing.
void TestCliAjuda::ajudaDoComando_data() {
    QTest::addColumn<QStringList>("argumentos");
    for (const QString& comando : Comandos)
        QTest::newRow(qPrintable(comando)) << QStringList{comando, u"--help"_s};
    QTest::newRow("help-depois-de-argumentos")
        << QStringList{u"imprimir"_s, u"lista.csv"_s, u"--modelo"_s, u"1"_s, u"--help"_s};
}

// A command's help starts with its own usage line and lists its options and --help, each at
// two-space indent. It has an Exemplos section for that command and never shows another command's
// invocation.
void TestCliAjuda::ajudaDoComando() {
    QFETCH(QStringList, argumentos);
    // The first argument is the command, also in the row where --help comes last.
    const QString comando = argumentos.first();
    const Execucao e = executarCli(argumentos);
    QCOMPARE(e.codigo, 0);
    QCOMPARE(e.erro, QString());
    QVERIFY2(e.saida.startsWith(u"Uso: etiquetas-cli %1 "_s.arg(comando)), qPrintable(e.saida));
    for (const QString& opcao : Opcoes[comando] + QStringList{u"--help"_s})
        QVERIFY2(e.saida.contains(u"\n  "_s + opcao), qPrintable(opcao));
    QVERIFY(e.saida.contains(u"\nExemplos:\n  etiquetas-cli %1 "_s.arg(comando)));
    for (const QString& outro : Comandos) {
        if (outro != comando)
            QVERIFY2(!e.saida.contains(u"etiquetas-cli %1 "_s.arg(outro)), qPrintable(outro));
    }
    verificarCodigosDeSaida(e.saida);
}

void TestCliAjuda::versao() {
    const Execucao e = executarCli({u"--version"_s});
    QCOMPARE(e.codigo, 0);
    // ETIQUETAS_VERSAO is pasted into the literal at compile time, so the test build must define
    // it. The output is exactly the name, the version and a newline.
    QCOMPARE(e.saida, u"etiquetas-cli " ETIQUETAS_VERSAO "\n"_s);
    QCOMPARE(e.erro, QString());
}

// Whatever is refused is named on standard error after the program's name, and the usage
// follows; nothing goes to standard output.
void TestCliAjuda::recusas_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("opcao-geral") << QStringList{u"--verbose"_s}
                                 << u"Opção desconhecida: --verbose"_s;
    QTest::newRow("comando") << QStringList{u"listar"_s, u"a.csv"_s}
                             << u"Comando desconhecido: \"listar\""_s;
    QTest::newRow("opcao-de-lista")
        << QStringList{u"lista"_s, u"--todas"_s, u"a.csv"_s} << u"Opção desconhecida: --todas"_s;
    QTest::newRow("opcao-de-modelo") << QStringList{u"modelo"_s, u"--binario"_s, u"1"_s, u"a.rtm"_s}
                                     << u"Opção desconhecida: --binario"_s;
    QTest::newRow("opcao-de-imprimir")
        << QStringList{u"imprimir"_s, u"a.csv"_s, u"--modelo"_s, u"1"_s,
                       u"--pdf"_s,    u"a.pdf"_s, u"--copias"_s, u"2"_s}
        << u"Opção desconhecida: --copias"_s;
    // --version is accepted only before a command; after lote it is an unknown option.
    QTest::newRow("versao-de-comando")
        << QStringList{u"lote"_s, u"--version"_s} << u"Opção desconhecida: --version"_s;
}

// A refusal exits with code 2 and prints nothing on standard output. Standard error starts with
// the program name, the reason, and then the general usage line.
void TestCliAjuda::recusas() {
    QFETCH(QStringList, argumentos);
    QFETCH(QString, motivo);
    const Execucao e = executarCli(argumentos);
    QCOMPARE(e.codigo, 2);
    QCOMPARE(e.saida, QString());
    QVERIFY2(e.erro.startsWith(u"etiquetas-cli: "_s + motivo + u"\nUso: etiquetas-cli COMANDO "_s),
             qPrintable(e.erro));
}

QTEST_GUILESS_MAIN(TestCliAjuda)
#include "tst_cli_ajuda.moc"
