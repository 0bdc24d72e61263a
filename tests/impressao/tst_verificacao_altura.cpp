// The check before every page: a column header band that leaves less than 3 units of the
// paper's height asks the operator whether to shrink it.
#include "impressao/CaixaAutoajuste.h"
#include "impressao/ModeloNoRelatorio.h"
#include "impressao/ObjetosRelatorio.h"
#include "impressao/TabelaEtiquetas.h"
#include "impressao/VerificacaoAltura.h"
#include "plataforma/Exception.h"
#include "plataforma/relatorio/PdfOutput.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/format/Schema.h"
#include "tests/apoio/ModalAnswer.h"
#include "tests/apoio/ModeloComCabecalho.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace plataforma::relatorio;
using impressao::RespostaAutoajuste;

namespace {

// The A4 height in thousandths of a millimetre, which is 297 mm.
constexpr int PapelA4 = 297000;
// One inch in thousandths of a millimetre.
constexpr int MilesimosPorPolegada = 25400;

// A4 with a column header band of the given height, both in thousandths of a millimetre.
format::Object layout(int cabecalho, const QString& unidade = u"utMillimeters"_s) {
    return modeloComCabecalho(cabecalho, plataforma::relatorio::unitsFromName(unidade));
}

// Answers every question the same way and counts them.
struct Operador {
    // The answer defaults to Sim. A brace initializer such as Operador{RespostaAutoajuste::Nao}
    // sets only the answer.
    RespostaAutoajuste resposta = RespostaAutoajuste::Sim;
    int perguntas = 0;

    // The closure captures this, so the Operador must outlive every call of the question it hands
    // out. Each call counts one question.
    impressao::PerguntaAutoajuste pergunta() {
        return [this] {
            ++perguntas;
            return resposta;
        };
    }
};

int alturaDoCabecalho(Report& relatorio) {
    // The band is used without a null check, so this is called only on layouts that have a column
    // header.
    return relatorio.band(BandKind::ColumnHeader)->mmHeight();
}

} // namespace

class TestVerificacaoAltura : public QObject {
    Q_OBJECT

private slots:
    void perguntaSoQuandoFaltaFolga_data() {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<int>("cabecalho");
        QTest::addColumn<bool>("pergunta");
        QTest::newRow("sem altura") << u"utMillimeters"_s << 0 << false;
        // 297000 - 3000 = 294000 leaves exactly 3 mm, which passes. One thousandth more, 294001,
        // leaves too little and asks. Exactly 3 units is therefore enough.
        QTest::newRow("folga de 3 mm exatos") << u"utMillimeters"_s << PapelA4 - 3000 << false;
        QTest::newRow("folga menor que 3 mm") << u"utMillimeters"_s << PapelA4 - 2999 << true;
        QTest::newRow("mais alta que o papel") << u"utMillimeters"_s << 400000 << true;
        // 3 × 25400 = 76200, so 220800 leaves exactly 3 inches and passes, while 220810 asks.
        QTest::newRow("folga de 3 polegadas exatas")
            << u"utInches"_s << PapelA4 - 3 * MilesimosPorPolegada << false;
        QTest::newRow("folga menor que 3 polegadas")
            << u"utInches"_s << PapelA4 - 3 * MilesimosPorPolegada + 10 << true;
        // 3 mm is far less than 3 inches.
        QTest::newRow("3 mm em polegadas") << u"utInches"_s << PapelA4 - 3000 << true;
    }
    void perguntaSoQuandoFaltaFolga() {
        QFETCH(QString, unidade);
        QFETCH(int, cabecalho);
        QFETCH(bool, pergunta);
        Report relatorio;
        relatorio.setLayout(layout(cabecalho, unidade));
        Operador operador;
        impressao::verificarAlturaDoCabecalho(relatorio, operador.pergunta());
        QCOMPARE(operador.perguntas, pergunta ? 1 : 0);
    }

    // Template 1 has no column header band. Even a detail band taller than the paper raises no
    // question, since only the column header is measured.
    void semCabecalhoDeColunaNuncaPergunta() {
        Report relatorio;
        impressao::carregarModeloEmbutido(relatorio, 1);
        QVERIFY(!relatorio.band(BandKind::ColumnHeader));
        relatorio.band(BandKind::Detail)->setMmHeight(400000);
        Operador operador;
        impressao::verificarAlturaDoCabecalho(relatorio, operador.pergunta());
        QCOMPARE(operador.perguntas, 0);
    }

    void oRelatorioInicialPassa() {
        impressao::ObjetosRelatorio objetos;
        Operador operador;
        impressao::verificarAlturaDoCabecalho(objetos.ppReport1(), operador.pergunta());
        QCOMPARE(operador.perguntas, 0);
    }

    // In inches the shrunk height is 297000 - 76200 = 220800.
    void simDeixaTresUnidadesDeFolga_data() {
        QTest::addColumn<QString>("unidade");
        QTest::addColumn<int>("esperada");
        QTest::newRow("milimetros") << u"utMillimeters"_s << PapelA4 - 3000;
        QTest::newRow("polegadas") << u"utInches"_s << PapelA4 - 3 * MilesimosPorPolegada;
    }
    // After Sim the band leaves exactly 3 units, so the second check finds enough room and asks
    // nothing. The count stays at 1.
    void simDeixaTresUnidadesDeFolga() {
        QFETCH(QString, unidade);
        QFETCH(int, esperada);
        Report relatorio;
        relatorio.setLayout(layout(350000, unidade));
        Operador operador;
        impressao::verificarAlturaDoCabecalho(relatorio, operador.pergunta());
        QCOMPARE(alturaDoCabecalho(relatorio), esperada);
        // The next page passes without a question.
        impressao::verificarAlturaDoCabecalho(relatorio, operador.pergunta());
        QCOMPARE(operador.perguntas, 1);
    }

    // Nao aborts without touching the layout. Nothing is remembered between calls, so the next
    // check asks again and the count reaches 2.
    void naoAbandonaSemMudarNada() {
        Report relatorio;
        relatorio.setLayout(layout(PapelA4));
        const QByteArray antes = relatorio.toStream();
        Operador operador{RespostaAutoajuste::Nao};
        QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, impressao::verificarAlturaDoCabecalho(
                                                              relatorio, operador.pergunta()));
        QCOMPARE(relatorio.toStream(), antes);
        QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, impressao::verificarAlturaDoCabecalho(
                                                              relatorio, operador.pergunta()));
        QCOMPARE(operador.perguntas, 2);
    }

    // Outra neither aborts nor changes the layout.
    void outraRespostaNaoMudaNada() {
        Report relatorio;
        relatorio.setLayout(layout(PapelA4));
        const QByteArray antes = relatorio.toStream();
        Operador operador{RespostaAutoajuste::Outra};
        impressao::verificarAlturaDoCabecalho(relatorio, operador.pergunta());
        QCOMPARE(relatorio.toStream(), antes);
    }

    // Through the engine: the window's objects, the handler published under its name, a PDF.
    void antesDeCadaPaginaDoRelatorio_data() {
        QTest::addColumn<RespostaAutoajuste>("resposta");
        QTest::addColumn<bool>("gravado");
        QTest::newRow("sim") << RespostaAutoajuste::Sim << true;
        QTest::newRow("nao") << RespostaAutoajuste::Nao << false;
    }
    // With Sim, the handler runs once per page, yet only the first page asks, because the band is
    // already shrunk after it. With Nao, the abort on the first request stops the run and no PDF
    // file is left.
    void antesDeCadaPaginaDoRelatorio() {
        QFETCH(RespostaAutoajuste, resposta);
        QFETCH(bool, gravado);
        impressao::ObjetosRelatorio objetos;
        Operador operador{resposta};
        int pedidos = 0;
        objetos.publicar(u"ppReport1PageRequest"_s, [&](Report& relatorio) {
            ++pedidos;
            impressao::verificarAlturaDoCabecalho(relatorio, operador.pergunta());
        });
        objetos.ppReport1().setLayout(layout(PapelA4));
        // Three rows with only a description are added straight to the label table so the run has
        // something to print.
        plataforma::MemTable& etiquetas = objetos.MemTable3();
        etiquetas.open();
        for (int i = 0; i < 3; ++i) {
            etiquetas.append();
            etiquetas.setString(lista::CDESCRICAO, u"ETIQUETA"_s);
            etiquetas.post();
        }
        const QTemporaryDir pasta;
        const QString pdf = pasta.filePath(u"etiquetas.pdf"_s);
        if (gravado) {
            const RunSummary resumo = writePdf(objetos.ppReport1(), pdf);
            QCOMPARE(pedidos, resumo.pages);
            QCOMPARE(alturaDoCabecalho(objetos.ppReport1()), PapelA4 - 3000);
        } else {
            QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, writePdf(objetos.ppReport1(), pdf));
            QCOMPARE(pedidos, 1);
            QCOMPARE(alturaDoCabecalho(objetos.ppReport1()), PapelA4);
        }
        QCOMPARE(QFile::exists(pdf), gravado);
        QCOMPARE(operador.perguntas, 1);
    }

    void caixaAlerta_data() {
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<RespostaAutoajuste>("resposta");
        QTest::newRow("Enter responde Sim") << Qt::Key_Return << RespostaAutoajuste::Sim;
        QTest::newRow("Esc responde Nao") << Qt::Key_Escape << RespostaAutoajuste::Nao;
    }
    void caixaAlerta() {
        QFETCH(Qt::Key, tecla);
        QFETCH(RespostaAutoajuste, resposta);
        QWidget janela;
        janela.show();
        QString titulo;
        QString texto;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QMessageBox::StandardButtons botoes;
        QMessageBox::StandardButton padrao = QMessageBox::NoButton;
        QWidget* dono = nullptr;
        // The lambda records the box's properties when it opens. The row's key is the one expected
        // to answer it.
        ModalAnswer resposta_(
            [&](QWidget* modal) {
                auto* caixa = qobject_cast<QMessageBox*>(modal);
                QVERIFY(caixa);
                titulo = caixa->windowTitle();
                texto = caixa->text();
                icone = caixa->icon();
                botoes = caixa->standardButtons();
                padrao = caixa->standardButton(caixa->defaultButton());
                dono = caixa->parentWidget();
            },
            tecla);
        // The window passed in must become the box's parent, which dono confirms. The text
        // compares exact, including its \r\n line breaks.
        QCOMPARE(impressao::perguntarAutoajuste(&janela), resposta);
        QCOMPARE(titulo, u"Alerta"_s);
        QCOMPARE(texto, u"Falha na impressão.\r\n\r\nO tamanho do conteúdo a ser impresso excede "
                        u"a altura da página. Favor verifique o posicionamento dos componentes "
                        u"ou aplique o ajuste automático.\r\n\r\nDeseja aplicar o autoajuste?"_s);
        QCOMPARE(icone, QMessageBox::Warning);
        QCOMPARE(botoes, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(padrao, QMessageBox::Yes);
        QCOMPARE(dono, &janela);
    }
};

QTEST_MAIN(TestVerificacaoAltura)
#include "tst_verificacao_altura.moc"
