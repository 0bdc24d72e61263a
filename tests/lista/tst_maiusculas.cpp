/*
 * Checks lista::maiusculas, which writes the capital form of a text into a destination string.
 * Fixed cases cover letters whose capital Windows-1252 can or cannot store. A data-driven pass
 * builds one row per code 1 to 255 of that character set. It expects Qt's toUpper only when that
 * capital is a single Windows-1252 byte that decodes back unchanged, and the character itself
 * otherwise.
 */
#include "lista/Maiusculas.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

class TestMaiusculas : public QObject {
    Q_OBJECT

private slots:
    void textos_data();
    void textos();
    void cadaCodigoWindows1252_data();
    void cadaCodigoWindows1252();
};

void TestMaiusculas::textos_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("ascii") << "Dipirona 500mg cx,10"
                           << "DIPIRONA 500MG CX,10";
    QTest::newRow("accents") << "ação água ênfase pôr"
                             << "AÇÃO ÁGUA ÊNFASE PÔR";
    QTest::newRow("already-upper") << "GAZE ESTÉRIL"
                                   << "GAZE ESTÉRIL";
    QTest::newRow("micro-sign-kept") << "Vitamina B12 500µg"
                                     << "VITAMINA B12 500µG";
    // Qt's capital of ß is two letters, so ß stays, and so does the micro sign, whose capital lies
    // outside Windows-1252.
    QTest::newRow("sharp-s-kept") << "straße"
                                  << "STRAßE";
    QTest::newRow("y-diaeresis") << "ÿ"
                                 << "Ÿ";
    QTest::newRow("windows-1252-letters") << "œ š ž"
                                          << "Œ Š Ž";
    QTest::newRow("no-case") << "€ … – ÷ ª º"
                             << "€ … – ÷ ª º";
    // The capital of ı is taken because Windows-1252 stores I, while ǆ and ω keep their form.
    QTest::newRow("outside-windows-1252") << "ǆ ı ω"
                                          << "ǆ I ω";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMaiusculas::textos() {
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    // Room left from a longer text must not show through.
    QString destino(80, u'x');
    lista::maiusculas(texto, destino);
    QCOMPARE(destino, esperado);
}

// Each code of the list's character set, with the capital an operator expects:
// the letter's single-character capital when Windows-1252 can store it, and
// otherwise the character itself.
void TestMaiusculas::cadaCodigoWindows1252_data() {
    QTest::addColumn<QString>("caractere");
    QTest::addColumn<QString>("esperado");
    QStringDecoder decodificador("windows-1252");
    // A second decoder handles the encoded capital, so the loop's decoder only ever sees single
    // bytes.
    QStringDecoder volta("windows-1252");
    QStringEncoder codificador("windows-1252");
    // Code 0 is left out.
    for (int codigo = 1; codigo < 256; ++codigo) {
        const char byte = static_cast<char>(codigo);
        const QString caractere = decodificador.decode(QByteArrayView(&byte, 1));
        const QString capital = caractere.toUpper();
        const QByteArray capitalEmBytes = codificador.encode(capital);
        // A capital counts as storable only if it encodes to exactly one byte that decodes back to
        // the same text. A replacement byte from the encoder fails this.
        const bool guardavel =
            capitalEmBytes.size() == 1 && volta.decode(capitalEmBytes) == capital;
        QTest::addRow("0x%02X", codigo) << caractere << (guardavel ? capital : caractere);
    }
}

void TestMaiusculas::cadaCodigoWindows1252() {
    QFETCH(QString, caractere);
    QFETCH(QString, esperado);
    QString destino;
    lista::maiusculas(caractere, destino);
    QCOMPARE(destino, esperado);
}

QTEST_GUILESS_MAIN(TestMaiusculas)
#include "tst_maiusculas.moc"
