/*
 * Runs the built program, whose path is ETIQUETAS, as a separate process with different arguments.
 * When the first argument is the check word, in any case and with blanks around it, the program
 * must exit with code 0 whatever follows. Any other start must still be running when the wait
 * ends.
 */
#include "tests/apoio/Execucao.h"

#include <QTest>

class TestInicio : public QObject {
    Q_OBJECT

private slots:
    void palavraDeVerificacao_data();
    void palavraDeVerificacao();
    void inicioNormal_data();
    void inicioNormal();
};

void TestInicio::palavraDeVerificacao_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("upper-case") << QStringList{"SELPRODLISTA"};
    // Surrounding blanks and tabs are trimmed and letter case is ignored.
    QTest::newRow("lower-case-blanks") << QStringList{"  selprodlista \t"};
    QTest::newRow("mixed-case-second-argument") << QStringList{"SelProdLista", "12"};
    // The second argument is ignored, even when it is not a number.
    QTest::newRow("second-argument-not-a-number") << QStringList{"selprodlista", "abc"};
}

// The window is built and nothing else happens: the program ends at once with
// success.
void TestInicio::palavraDeVerificacao() {
    QFETCH(QStringList, argumentos);
    QCOMPARE(executarPrograma(QStringLiteral(ETIQUETAS), argumentos, {}, 30000).codigo, 0);
}

void TestInicio::inicioNormal_data() {
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("no-argument") << QStringList{};
    // A longer word does not match.
    QTest::newRow("other-word") << QStringList{"SELPRODLISTAS"};
    // The word counts only as the first argument.
    QTest::newRow("word-second") << QStringList{"x", "SELPRODLISTA"};
}

// Any other start shows the window and runs until it is closed.
void TestInicio::inicioNormal() {
    QFETCH(QStringList, argumentos);
    ProgramaEmExecucao programa(QStringLiteral(ETIQUETAS), argumentos);
    QVERIFY(programa.iniciou());
    // terminouEm returning false means the program had not ended within the wait, so it is waiting
    // for its window.
    QVERIFY(!programa.terminouEm(2000));
}

QTEST_GUILESS_MAIN(TestInicio)
#include "tst_inicio.moc"
