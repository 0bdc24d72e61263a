/*
 * Tests the main window's "Configurar e Imprimir" button (SpeedButton1) as it leads through the
 * hub dialog, the designer and the template catalogue, with ModalAnswer scripts answering each
 * modal as it comes up. init builds a fresh TFEtiquet for every test and cleanup destroys it.
 * carregar writes a CSV into the temporary folder and loads it into MemTable2, and the click
 * builds the batch in MemTable3 from those quantities. The helpers abrirEFechar and clicarComCaixa
 * perform the click and return what the modal showed, so the tests only compare recorded values.
 */
#include "app/TFEtiquet.h"
#include "impressao/ModeloNoRelatorio.h"
#include "impressao/TFConfgImpressaoHelp.h"
#include "lista/CarregarLista.h"
#include "lista/TabelaProdutos.h"
#include "modelos/TFConfigImpressaoModelo.h"
#include "plataforma/Exception.h"
#include "plataforma/relatorio/designer/DesignerSettings.h"
#include "plataforma/relatorio/designer/widgets/ReportDesigner.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/ModalAnswer.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using impressao::TFConfgImpressaoHelp;
using plataforma::MemTable;
using plataforma::relatorio::Language;
using plataforma::relatorio::ReportDesigner;

namespace {

// Title, text and icon of one message box, as read by clicarComCaixa.
struct Caixa {
    QString titulo;
    QString texto;
    QMessageBox::Icon icone;
};

// What the operator saw while the hub was open.
struct NoHub {
    // -1 means the batch was closed while the hub was up.
    int linhasDoLote = -1;
    // Starts true, so a hub that never appears also fails the "button disabled" check.
    bool botaoHabilitado = true;
    Qt::WindowModality modalidade = Qt::NonModal;
    // Centre of the hub's geometry, compared with the centre of the main window.
    QPoint centro;
    QStringList descricoes;
};

} // namespace

class TestConfigurarImprimir : public QObject {
    Q_OBJECT

private:
    PastaTemporaria m_pasta;
    // Held by pointer so that each test builds and destroys its own window.
    std::unique_ptr<TFEtiquet> m_janela;

    QToolButton* configurarEImprimir() const {
        return m_janela->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
    }
    // MemTable2 holds the loaded product list; MemTable3 is the batch built from it.
    MemTable& produtos() const { return m_janela->MemTable2; }
    MemTable& lote() const { return m_janela->MemTable3(); }
    Language ppReport1Idioma() const { return m_janela->ppReport1().language(); }

    // Writes one CSV line per quantity, with the quantity as the ninth field; for example {2, 0,
    // 3} gives three products numbered 1 to 3 with those counts.
    void carregar(const QList<int>& quantidades) {
        QByteArray conteudo = "codigo;descricao\r\n";
        for (int i = 0; i < quantidades.size(); ++i)
            conteudo += QByteArray::number(i + 1) + ";Produto " + QByteArray::number(i + 1) +
                        ";Lab;789;10;0;0;0;" + QByteArray::number(quantidades[i]) + ";\r\n";
        // Every call writes to the same file name, so a later call replaces the previous list.
        lista::CarregarLista(produtos(), m_pasta.gravar(QStringLiteral("lista.csv"), conteudo));
        produtos().first();
    }
    // Rows are reached only through the cursor, so this walks from the first row linha times, then
    // edit, set and post write CQTDE.
    void definirQuantidade(int linha, int quantidade) {
        produtos().first();
        for (int i = 0; i < linha; ++i)
            produtos().next();
        produtos().edit();
        produtos().setInteger(lista::CQTDE, quantidade);
        produtos().post();
    }
    // Looks at the hub and the main window behind it, then closes the hub with its close box.
    NoHub abrirEFechar() {
        NoHub visto;
        ModalAnswer roteiro(ModalAnswer::Script{});
        roteiro.then(QStringLiteral("the hub"), [&](QWidget* modal) {
            auto* hub = qobject_cast<TFConfgImpressaoHelp*>(modal);
            if (!hub)
                return false;
            // The batch is read while the hub is still open, because closing the hub discards it.
            visto.linhasDoLote = lote().isOpen() ? lote().rowCount() : -1;
            visto.botaoHabilitado = configurarEImprimir()->isEnabled();
            visto.modalidade = hub->windowModality();
            visto.centro = hub->geometry().center();
            // Descriptions are listed in batch order, one row per label; the tests expect them in
            // upper case.
            for (lote().first(); !lote().eof(); lote().next())
                visto.descricoes << lote().displayText(lote().currentRow(),
                                                       lote().fieldIndex(lista::CDESCRICAO));
            hub->close();
            return true;
        });
        QTest::mouseClick(configurarEImprimir(), Qt::LeftButton);
        // A warning instead of a QVERIFY, because QVERIFY cannot return from a function that
        // returns NoHub; the default values in visto then fail the caller's checks.
        if (!roteiro.finished() || !roteiro.timedOut().isEmpty())
            qWarning("the hub did not open");
        return visto;
    }
    // Reads the guard's box, which ends the click.
    QList<Caixa> clicarComCaixa() {
        QList<Caixa> caixas;
        ModalAnswer roteiro(ModalAnswer::Script{10000});
        roteiro.then(QStringLiteral("the box"), [&](QWidget* modal) {
            auto* caixa = qobject_cast<QMessageBox*>(modal);
            if (!caixa)
                return false;
            caixas << Caixa{caixa->windowTitle(), caixa->text(), caixa->icon()};
            // Return on the focused widget activates the box's default button, and the click
            // returns only after the box is gone.
            QTest::keyClick(caixa->focusWidget() ? caixa->focusWidget() : caixa, Qt::Key_Return);
            return true;
        });
        QTest::mouseClick(configurarEImprimir(), Qt::LeftButton);
        return caixas;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void guardas_data();
    void guardas();
    void fecharDescartaOLote();
    void segundoCliqueRefazOLote();
    void designerECatalogoVoltamAoMesmoHub();
    void alturaDaPaginaPerguntaNaJanela_data();
    void alturaDaPaginaPerguntaNaJanela();
    void sairComAlteracoesNoDesignerPergunta();
};

void TestConfigurarImprimir::initTestCase() {
    // The designer's preferences go to the test's own configuration folder.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(plataforma::relatorio::DesignerSettings::filePath());
}

void TestConfigurarImprimir::init() {
    m_janela = std::make_unique<TFEtiquet>();
    m_janela->show();
    // Makes the main window active so that the clicks and key presses reach it;
    // qWaitForWindowActive fails the test if activation never arrives.
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
}

void TestConfigurarImprimir::cleanup() {
    m_janela.reset();
}

void TestConfigurarImprimir::guardas_data() {
    QTest::addColumn<bool>("comLista");
    QTest::addColumn<QString>("mensagem");
    // With no list, the guard stops before any batch exists.
    QTest::newRow("no-list") << false << "Nenhuma lista de produtos foi carregada.";
    // With quantities 0, 0 and -2, a negative count prints nothing, just as zero does.
    QTest::newRow("all-zero") << true << "Defina as quantidades de etiquetas a serem impressas.";
}

void TestConfigurarImprimir::guardas() {
    QFETCH(bool, comLista);
    QFETCH(QString, mensagem);
    if (comLista)
        carregar({0, 0, -2});
    const QList<Caixa> caixas = clicarComCaixa();
    QCOMPARE(caixas.size(), 1);
    QCOMPARE(caixas[0].titulo, "Atenção");
    QCOMPARE(caixas[0].texto, mensagem);
    QCOMPARE(caixas[0].icone, QMessageBox::Information);
    // After the guard's box the button is enabled again for the next try.
    QVERIFY(configurarEImprimir()->isEnabled());
    // Nothing built without a list; an empty batch stays open until the next click.
    QCOMPARE(lote().isOpen(), comLista);
    if (comLista) {
        QVERIFY(lote().isEmpty());
        QList<int> quantidades;
        for (produtos().first(); !produtos().eof(); produtos().next())
            quantidades << produtos().asInteger(lista::CQTDE);
        // The guard leaves the quantities as they were, the negative one included.
        QCOMPARE(quantidades, QList<int>({0, 0, -2}));
    }
}

void TestConfigurarImprimir::fecharDescartaOLote() {
    carregar({2, 0, 3});
    const NoHub visto = abrirEFechar();
    // 2 + 0 + 3 = 5 labels, one batch row each.
    QCOMPARE(visto.linhasDoLote, 5);
    QCOMPARE(visto.descricoes,
             QStringList({"PRODUTO 1", "PRODUTO 1", "PRODUTO 3", "PRODUTO 3", "PRODUTO 3"}));
    QVERIFY(!visto.botaoHabilitado);
    QCOMPARE(visto.modalidade, Qt::ApplicationModal);
    // The hub is centred on the main window, within two pixels of Manhattan distance.
    QVERIFY((visto.centro - m_janela->geometry().center()).manhattanLength() <= 2);

    QVERIFY(!lote().isOpen());
    QVERIFY(configurarEImprimir()->isEnabled());
    // No TFConfgImpressaoHelp remains among the top-level widgets: closing it destroys the hub
    // rather than hiding it.
    const QWidgetList janelas = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(janelas.begin(), janelas.end(), [](QWidget* janela) {
        return qobject_cast<TFConfgImpressaoHelp*>(janela) != nullptr;
    }));
}

void TestConfigurarImprimir::segundoCliqueRefazOLote() {
    carregar({1, 1, 1});
    // Three quantities of 1 give three rows.
    QCOMPARE(abrirEFechar().linhasDoLote, 3);
    definirQuantidade(0, 0);
    definirQuantidade(1, 4);
    const NoHub segundo = abrirEFechar();
    // The quantities are now 0, 4 and 1, giving 5 rows: the second click rebuilds the batch from
    // the current list instead of reusing the first one.
    QCOMPARE(segundo.linhasDoLote, 5);
    QCOMPARE(segundo.descricoes.count(QStringLiteral("PRODUTO 1")), 0);
    QCOMPARE(segundo.descricoes.count(QStringLiteral("PRODUTO 2")), 4);
    QVERIFY(!lote().isOpen());
    QVERIFY(configurarEImprimir()->isEnabled());
}

void TestConfigurarImprimir::designerECatalogoVoltamAoMesmoHub() {
    carregar({2, 0, 3});
    // The report's language is Default before the click; the test expects pt-BR once the designer
    // opens.
    QCOMPARE(ppReport1Idioma(), Language::Default);
    QPointer<TFConfgImpressaoHelp> primeiro;
    QList<QPointer<QWidget>> hubs;
    QList<ReportDesigner*> designers;
    QList<int> paginas;
    QList<int> linhas;
    QStringList estados;
    // Designer, catalogue, designer again, then the close box.
    const auto naHub = [&](const char* botao) {
        return [&, botao](QWidget* modal) {
            auto* hub = qobject_cast<TFConfgImpressaoHelp*>(modal);
            if (!hub)
                return false;
            if (!primeiro)
                primeiro = hub;
            hubs << hub;
            linhas << lote().rowCount();
            if (botao)
                ModalAnswer::clickLater(hub->findChild<QWidget*>(QLatin1String(botao)));
            else
                hub->close();
            return true;
        };
    };
    const auto noDesigner = [&](bool irParaAVisualizacao) {
        return [&, irParaAVisualizacao](QWidget* modal) {
            auto* designer = qobject_cast<ReportDesigner*>(modal);
            if (!designer)
                return false;
            designers << designer;
            paginas << designer->pageControl()->currentIndex();
            linhas << lote().rowCount();
            // Title, window state and report language are joined into one string, so both openings
            // can be compared in a single check.
            estados << QStringLiteral("%1 %2 %3")
                           .arg(designer->windowTitle())
                           .arg(designer->isMaximized() ? "maximized" : "normal")
                           .arg(ppReport1Idioma() == Language::PortugueseBrazil ? "pt-BR" : "?");
            if (irParaAVisualizacao) {
                QTabBar* abas = designer->pageControl()->tabBar();
                // Clicks the second tab in the tab bar, as the operator would, and records the
                // index that results.
                QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
                paginas << designer->pageControl()->currentIndex();
            }
            designer->close();
            return true;
        };
    };
    ModalAnswer roteiro(ModalAnswer::Script{});
    // Expected order: hub, designer, hub, catalogue, hub, designer, and the hub again, which is
    // then closed.
    roteiro.then(QStringLiteral("hub 1"), naHub("btnRelatorioEtiquetas"))
        .then(QStringLiteral("designer 1"), noDesigner(true))
        .then(QStringLiteral("hub 2"), naHub("btnModelos"))
        .then(QStringLiteral("catalogue"),
              [](QWidget* modal) {
                  if (!qobject_cast<modelos::TFConfigImpressaoModelo*>(modal))
                      return false;
                  QTest::keyClick(modal, Qt::Key_Escape);
                  return true;
              })
        .then(QStringLiteral("hub 3"), naHub("btnRelatorioEtiquetas"))
        .then(QStringLiteral("designer 2"), noDesigner(false))
        .then(QStringLiteral("hub 4"), naHub(nullptr));
    QTest::mouseClick(configurarEImprimir(), Qt::LeftButton);
    QCOMPARE(roteiro.timedOut(), QString());
    QVERIFY(roteiro.finished());

    QCOMPARE(hubs.size(), 4);
    // All four hubs are the same object as the first one, so the same dialog comes back after the
    // designer and after the catalogue.
    QVERIFY(
        std::all_of(hubs.begin(), hubs.end(), [&](const auto& hub) { return hub == primeiro; }));
    // The QPointer is null afterwards: the hub was deleted once it closed.
    QVERIFY(primeiro.isNull());
    // Six readings, four from the hubs and two from the designers, all 5 rows: the batch survives
    // the designer and the catalogue.
    QCOMPARE(linhas, QList<int>({5, 5, 5, 5, 5, 5}));
    // One designer for the whole run, on its design page each time it opens.
    QCOMPARE(designers.size(), 2);
    QCOMPARE(designers[0], designers[1]);
    QCOMPARE(designers[0], m_janela->ppDesigner1());
    // The first opening shows 0, then 1 after the tab click, and the second opening shows 0 again.
    QCOMPARE(paginas, QList<int>({0, 1, 0}));
    QCOMPARE(estados, QStringList(2, QStringLiteral("Etiquetas maximized pt-BR")));
    QVERIFY(!lote().isOpen());
    QVERIFY(configurarEImprimir()->isEnabled());
}

void TestConfigurarImprimir::alturaDaPaginaPerguntaNaJanela_data() {
    QTest::addColumn<Qt::Key>("resposta");
    QTest::addColumn<float>("alturaDepois");
    QTest::addColumn<bool>("abandonada");
    QTest::addColumn<bool>("deOutraJanela");
    // Return accepts the change and the header ends at 294; N leaves it at 300 and ends the run
    // with SilentAbort.
    QTest::newRow("yes") << Qt::Key_Return << 294.0f << false << false;
    QTest::newRow("no") << Qt::Key_N << 300.0f << true << false;
    // As from the designer's preview: the box comes up over the designer.
    QTest::newRow("yes-from-the-designer") << Qt::Key_Return << 294.0f << false << true;
}

void TestConfigurarImprimir::alturaDaPaginaPerguntaNaJanela() {
    QFETCH(Qt::Key, resposta);
    QFETCH(float, alturaDepois);
    QFETCH(bool, abandonada);
    QFETCH(bool, deOutraJanela);
    // An empty dialog, made active only in the third row, so the box must take the active window
    // as its parent.
    QDialog designer;
    if (deOutraJanela) {
        designer.show();
        QApplication::setActiveWindow(&designer);
        QVERIFY(QTest::qWaitForWindowActive(&designer));
    }
    // An A4 template, in millimetres, which names the check as its page-request event.
    impressao::carregarModeloEmbutido(m_janela->ppReport1(), 9);
    auto cabecalho = m_janela->ppReport1().band(plataforma::relatorio::BandKind::ColumnHeader);
    QVERIFY(cabecalho);
    // The header is given a height of 300 before the request; each row states what it should be
    // afterwards.
    cabecalho->setHeight(300);

    QString titulo;
    QWidget* dono = nullptr;
    // Records the box's title and parent, then answers with the row's key; answered() counts the
    // boxes that were answered.
    ModalAnswer operador(
        [&](QWidget* caixa) {
            titulo = caixa->windowTitle();
            dono = caixa->parentWidget();
        },
        resposta);
    bool abortou = false;
    // Only SilentAbort is caught, as the "no" outcome; any other exception escapes and fails the
    // test.
    try {
        m_janela->ppReport1().raisePageRequest();
    } catch (const plataforma::SilentAbort&) {
        abortou = true;
    }
    QCOMPARE(operador.answered(), 1);
    QCOMPARE(titulo, "Alerta");
    // The box's parent is the window that was active: the dialog in the third row, the main window
    // otherwise.
    QCOMPARE(dono, deOutraJanela ? static_cast<QWidget*>(&designer) : m_janela.get());
    QCOMPARE(abortou, abandonada);
    QCOMPARE(m_janela->ppReport1().band(plataforma::relatorio::BandKind::ColumnHeader)->height(),
             alturaDepois);
}

// Ending the program while the designer holds unsaved changes asks as closing the designer
// does: "Cancelar" keeps everything open, "Não" drops the changes and ends.
void TestConfigurarImprimir::sairComAlteracoesNoDesignerPergunta() {
    // One label, so the click gets past the guards and reaches the hub.
    carregar({1});
    QByteArray antes;
    QStringList perguntas;
    bool principalAbertaAposCancelar = false;
    const auto responder = [&](QMessageBox::StandardButton botao) {
        return [&, botao](QWidget* modal) {
            auto* caixa = qobject_cast<QMessageBox*>(modal);
            if (!caixa)
                return false;
            perguntas << caixa->objectName();
            caixa->button(botao)->click();
            return true;
        };
    };
    ModalAnswer roteiro(ModalAnswer::Script{});
    roteiro
        .then(QStringLiteral("hub"),
              [](QWidget* modal) {
                  if (!qobject_cast<TFConfgImpressaoHelp*>(modal))
                      return false;
                  ModalAnswer::clickLater(
                      modal->findChild<QWidget*>(QStringLiteral("btnRelatorioEtiquetas")));
                  return true;
              })
        .then(QStringLiteral("designer"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  if (!designer)
                      return false;
                  // The report is serialised before the edit, to show afterwards that the
                  // discarded change left no trace.
                  antes = designer->report().toStream();
                  // Changing the detail band's height gives the designer unsaved changes.
                  designer->editor().setBandHeight(plataforma::relatorio::BandKind::Detail, 7);
                  // Closes the main window after this step returns, which raises the save
                  // question.
                  ModalAnswer::later([this] { m_janela->close(); });
                  return true;
              })
        .then(QStringLiteral("cancel"), responder(QMessageBox::Cancel))
        .then(QStringLiteral("designer again"),
              [&](QWidget* modal) {
                  if (!qobject_cast<ReportDesigner*>(modal))
                      return false;
                  // Cancel brings the designer back, and the main window must still be visible at
                  // that point.
                  principalAbertaAposCancelar = m_janela->isVisible();
                  ModalAnswer::later([this] { m_janela->close(); });
                  return true;
              })
        .then(QStringLiteral("discard"), responder(QMessageBox::No))
        .then(QStringLiteral("hub closes"), [](QWidget* modal) {
            if (!qobject_cast<TFConfgImpressaoHelp*>(modal))
                return false;
            modal->close();
            return true;
        });
    QTest::mouseClick(configurarEImprimir(), Qt::LeftButton);
    QCOMPARE(roteiro.timedOut(), QString());
    // Both questions come from the box named msgSaveChanges.
    QCOMPARE(perguntas, QStringList(2, QStringLiteral("msgSaveChanges")));
    QVERIFY(principalAbertaAposCancelar);
    QVERIFY(!m_janela->isVisible());
    // ppReport1 matches its state before the edit, so the dropped change never reached it.
    QCOMPARE(m_janela->ppReport1().toStream(), antes);
}

QTEST_MAIN(TestConfigurarImprimir)
#include "tst_configurar_imprimir.moc"
