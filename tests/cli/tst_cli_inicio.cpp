// etiquetas-cli imprimir --inicio: labels on a sheet already used in part, read back from the
// PDF as they were printed.
#include "impressao/ModeloNoRelatorio.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/Execucao.h"
#include "tests/apoio/PalavrasDoPdf.h"
#include "tests/apoio/PosicoesNaFolha.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using plataforma::relatorio::Report;

namespace {

// The header row of the CSV list: ten semicolon-separated columns ending in CRLF. Each test
// appends data rows in this column order; QTDE sets how many labels a row prints.
const QByteArray Cabecalho = "CODIGO;DESCRICAO;FABRICANTE;COD_BARRAS;PRECO;PRECO_DESCONTO;"
                             "PRECO_PROMOCAO;DESCONTO;QTDE;VALIDADE_PROMOCAO\r\n";

Execucao executar(const QStringList& argumentos) {
    // ETIQUETAS_CLI is a build-time macro holding the program's path. The result carries the exit
    // code, standard output and error text.
    return executarPrograma(QStringLiteral(ETIQUETAS_CLI), argumentos);
}

// The positions of a built-in template's first page, in the order it fills them.
std::vector<QRectF> posicoesDoModelo(int id) {
    Report report;
    // The built-in template is loaded into a fresh Report, so the positions come from the template
    // alone, with no list data.
    impressao::carregarModeloEmbutido(report, id);
    return posicoesNaFolha(report);
}

} // namespace

class TestCliInicio : public QObject {
    Q_OBJECT

private:
    // One temporary folder shared by every test function; each test writes its files under its own
    // names.
    PastaTemporaria m_pasta;

private slots:
    void comecaNaQuintaPosicao() {
        const QString lista = m_pasta.gravar(
            u"vinte-e-cinco.csv"_s,
            Cabecalho + "1001;Dipirona;Lab;7891000315507;12.50;0;11.90;0;25;31/12/2025\r\n");
        const QString pdf = m_pasta.filePath(u"sobra.pdf"_s);
        const Execucao e = executar({u"imprimir"_s, lista, u"--modelo"_s, u"9"_s, u"--inicio"_s,
                                     u"5"_s, u"--pdf"_s, pdf, u"--hoje"_s, u"15/06/2025"_s});
        QCOMPARE(e.erro, QString());
        QCOMPARE(e.codigo, 0);
        // Nine rows of three a sheet: 23 on the first, the other 2 on a second.
        QCOMPARE(e.saida, u"Etiquetas: 25. Páginas: 2.\n"_s);

        const std::vector<QRectF> posicoes = posicoesDoModelo(9);
        // 27 positions, 4 of them skipped by --inicio 5, leave 23 for the first page.
        QCOMPARE(posicoes.size(), 27u);
        const std::vector<PalavraNoPdf> palavras = palavrasDaPagina(pdf, 1);
        // Positions 1 to 4 must stay blank; on failure, the message lists whatever words were
        // found there.
        for (int i = 0; i < 4; ++i)
            QVERIFY2(palavrasEm(palavras, posicoes[i]).isEmpty(),
                     qPrintable(u"posição %1: %2"_s.arg(i + 1).arg(
                         palavrasEm(palavras, posicoes[i]).join(u' '))));
        // Each of the remaining 23 positions carries the description, printed in upper case.
        for (std::size_t i = 4; i < posicoes.size(); ++i)
            QVERIFY2(palavrasEm(palavras, posicoes[i]).contains(u"DIPIRONA"_s),
                     qPrintable(u"posição %1"_s.arg(i + 1)));
        const std::vector<PalavraNoPdf> segunda = palavrasDaPagina(pdf, 2);
        // The second page starts from its first position: only positions 1 and 2 carry a label,
        // and the comparison with i < 2 also checks that the rest are blank.
        for (std::size_t i = 0; i < posicoes.size(); ++i)
            QCOMPARE(palavrasEm(segunda, posicoes[i]).contains(u"DIPIRONA"_s), i < 2);
    }

    // A problem names the label's place on the sheet, the empty places before it counted.
    void problemaNaPosicaoDaFolha() {
        // Dipirona prints twice and Ibuprofeno, with the short bar code 123, once, so three labels
        // start at position 7.
        const QString lista = m_pasta.gravar(
            u"pequena.csv"_s, Cabecalho + "1001;Dipirona;Lab;7891000315507;12.50;0;0;0;2;\r\n"
                                          "1003;Ibuprofeno;Lab C;123;23.40;0;0;0;1;\r\n");
        const Execucao e =
            executar({u"imprimir"_s, lista, u"--modelo"_s, u"9"_s, u"--inicio"_s, u"7"_s,
                      u"--pdf"_s, m_pasta.filePath(u"p.pdf"_s), u"--hoje"_s, u"15/06/2025"_s});
        // Exit code 3: the labels were produced, but with problems reported on the error stream,
        // one tab-separated line each.
        QCOMPARE(e.codigo, 3);
        // Down the first column, filled from its seventh row: the third label is in the ninth.
        QVERIFY2(e.erro.startsWith(u"1\t9\t1\t1003\tppDBBarCode1\t"_s), qPrintable(e.erro));
    }

    // Values outside 1 to 27, or not whole numbers, must all be rejected.
    void posicaoInvalida_data() {
        QTest::addColumn<QString>("inicio");
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("depois da ultima") << u"28"_s;
        QTest::newRow("negativa") << u"-3"_s;
        QTest::newRow("texto") << u"quinta"_s;
        QTest::newRow("fracao") << u"2.5"_s;
    }
    void posicaoInvalida() {
        QFETCH(QString, inicio);
        const QString lista = m_pasta.gravar(
            u"uma.csv"_s, Cabecalho + "1001;Dipirona;Lab;7891000315507;12.50;0;0;0;1;\r\n");
        const QString pdf = m_pasta.filePath(u"invalida.pdf"_s);
        const Execucao e = executar(
            {u"imprimir"_s, lista, u"--modelo"_s, u"9"_s, u"--inicio"_s, inicio, u"--pdf"_s, pdf});
        // The option is rejected as wrong usage (code 2), with nothing on standard output.
        QCOMPARE(e.codigo, 2);
        QCOMPARE(e.saida, QString());
        QVERIFY2(e.erro.startsWith(u"etiquetas-cli: Posição inválida em --inicio: \"%1\" (o modelo "
                                   u"tem 27 posições por página, de 1 a 27).\n"_s.arg(inicio)),
                 qPrintable(e.erro));
        // No PDF is written when the start position is refused.
        QVERIFY(!QFile::exists(pdf));
    }
};

// Runs without a GUI application object, since these tests only start a process and read files.
QTEST_GUILESS_MAIN(TestCliInicio)
#include "tst_cli_inicio.moc"
