// A first-time operator's print job: the list, "Configurar e Imprimir", "Imprimir Etiquetas",
// "Modelos prontos…" from the panel over the empty designer, a built-in template, the preview
// started on the fifth label of a sheet already used in part, and the labels exported to PDF.
#include "app/TFEtiquet.h"
#include "impressao/TFConfgImpressaoHelp.h"
#include "lista/AlterarQuantidades.h"
#include "lista/CarregarLista.h"
#include "modelos/ModelosProntos.h"
#include "plataforma/relatorio/designer/DesignerSettings.h"
#include "plataforma/relatorio/designer/widgets/PreviewPane.h"
#include "plataforma/relatorio/designer/widgets/ReadyTemplatesDialog.h"
#include "plataforma/relatorio/designer/widgets/ReportDesigner.h"
#include "tests/apoio/PalavrasDoPdf.h"
#include "tests/apoio/PosicoesNaFolha.h"
#include "tests/app/PassosDaImpressao.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using impressao::TFConfgImpressaoHelp;
using plataforma::relatorio::PreviewPane;
using plataforma::relatorio::ReadyTemplatesDialog;
using plataforma::relatorio::ReportDesigner;

namespace {

// Catalogue name of the built-in template the test picks; the export also offers it as the PDF's
// name.
const QString Gondola = QStringLiteral("3 Colunas x 8 Linhas (Padrão Gondola)");

} // namespace

class TestModelosProntos : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void primeiraImpressaoNumaFolhaUsada();

private:
    // Holds the exported PDF, which is deleted together with the test object.
    QTemporaryDir m_pasta;
    std::unique_ptr<TFEtiquet> m_janela;
};

void TestModelosProntos::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(plataforma::relatorio::DesignerSettings::filePath());
    QVERIFY(m_pasta.isValid());
    m_janela = std::make_unique<TFEtiquet>();
    // The sample list comes from the source tree named by ETIQUETAS_FONTE; quantities are changed
    // before the window shows, and the test later expects 43 labels.
    lista::CarregarLista(m_janela->MemTable2,
                         qEnvironmentVariable("ETIQUETAS_FONTE") + "/exemplos/produtos.csv");
    lista::alterarQuantidades(m_janela->MemTable2, 1);
    m_janela->show();
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
}

void TestModelosProntos::primeiraImpressaoNumaFolhaUsada() {
    const QString pdf = m_pasta.filePath(QStringLiteral("sobra.pdf"));
    bool painelNoInicio = false;
    // Starts true, so the check fails if the step that reads it never runs.
    bool painelDepois = true;
    QStringList grupos;
    int modelosNaLista = 0;
    QString nomeOferecido;
    int paginasNaVisualizacao = 0;
    ModalAnswer roteiro(ModalAnswer::Script{});
    roteiro.then(QStringLiteral("the hub"), clicarNoHub(QStringLiteral("btnRelatorioEtiquetas")))
        .then(QStringLiteral("the designer on its starting layout"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  if (!designer)
                      return false;
                  // Room for the preview's whole tool bar.
                  designer->setWindowState(Qt::WindowNoState);
                  designer->setGeometry(0, 0, 1400, 900);
                  // The start panel on the empty designer must be visible here and hidden once a
                  // template is loaded.
                  auto* painel = designer->findChild<QWidget*>(QStringLiteral("startPanel"));
                  painelNoInicio = painel->isVisible();
                  ModalAnswer::clickLater(
                      painel->findChild<QWidget*>(QStringLiteral("btnStartReady")));
                  return true;
              })
        .then(QStringLiteral("the ready templates"),
              [&](QWidget* modal) {
                  auto* prontos = qobject_cast<ReadyTemplatesDialog*>(modal);
                  if (!prontos)
                      return false;
                  auto* lista =
                      prontos->findChild<QTreeWidget*>(QStringLiteral("lstReadyTemplates"));
                  for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                      grupos << lista->topLevelItem(i)->text(0);
                      // Templates are counted across every group; the test expects 21.
                      modelosNaLista += lista->topLevelItem(i)->childCount();
                  }
                  QTreeWidgetItem* gondola = modeloPronto(prontos, Gondola);
                  // Rejects rather than dereferencing a missing item; the next step then never
                  // matches, and the script reports its timeout.
                  if (!gondola) {
                      prontos->reject();
                      return true;
                  }
                  const QPoint ponto = lista->visualItemRect(gondola).center();
                  // Both clicks run after the step returns: the first selects the Gondola item,
                  // the second presses btnOpenReady.
                  ModalAnswer::later([lista, ponto] {
                      QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
                      QTest::mouseClick(
                          lista->window()->findChild<QWidget*>(QStringLiteral("btnOpenReady")),
                          Qt::LeftButton);
                  });
                  return true;
              })
        .then(QStringLiteral("the designer on the template, to preview and export"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  // A designer with no controls is the earlier, empty one; only the designer that
                  // has loaded the template matches this step.
                  if (!designer || designer->editor().controlNames().isEmpty())
                      return false;
                  painelDepois =
                      designer->findChild<QWidget*>(QStringLiteral("startPanel"))->isVisible();
                  QTabBar* abas = designer->pageControl()->tabBar();
                  QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
                  // Row 5 of column 1: the fifth position, down the first column.
                  auto* linha = designer->findChild<QSpinBox*>(QStringLiteral("spnStartRow"));
                  linha->setFocus();
                  // Ctrl+A selects the spin box text so that typing 5 replaces it, and Tab makes
                  // the box take the value.
                  QTest::keyClick(linha, Qt::Key_A, Qt::ControlModifier);
                  QTest::keyClicks(linha, QStringLiteral("5"));
                  QTest::keyClick(linha, Qt::Key_Tab);
                  auto* visualizacao = designer->findChild<PreviewPane*>();
                  // Read after the start row is set, so the page count reflects the starting
                  // offset.
                  paginasNaVisualizacao = visualizacao->pageCount();
                  QWidget* exportar = visualizacao->toolBar()->widgetForAction(
                      designer->findChild<QAction*>(QStringLiteral("actExportPdf")));
                  // If the export button is missing or hidden, the designer is closed instead, so
                  // the save dialog never comes and the script does not finish.
                  if (!exportar || !exportar->isVisible()) {
                      designer->close();
                      return true;
                  }
                  ModalAnswer::clickLater(exportar);
                  return true;
              })
        .then(QStringLiteral("the export's save dialog"),
              [&](QWidget* modal) {
                  auto* dialogo = qobject_cast<QFileDialog*>(modal);
                  if (!dialogo)
                      return false;
                  // fileNameEdit is the file-name field of Qt's own file dialog; its text is the
                  // name the export offered.
                  auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                  nomeOferecido = nome->text();
                  nome->setText(pdf);
                  // Return accepts the dialog with the typed path, which writes the PDF.
                  QTest::keyClick(nome, Qt::Key_Return);
                  return true;
              })
        .then(QStringLiteral("the designer, to close it"), fechar<ReportDesigner>())
        .then(QStringLiteral("the hub, to close it"), fechar<TFConfgImpressaoHelp>());
    QTest::mouseClick(m_janela->findChild<QToolButton*>(QStringLiteral("SpeedButton1")),
                      Qt::LeftButton);
    QCOMPARE(roteiro.timedOut(), QString());
    QVERIFY(roteiro.finished());

    QVERIFY(painelNoInicio);
    QVERIFY(!painelDepois);
    QCOMPARE(grupos,
             (QStringList{QStringLiteral("Impressora Zebra"), QStringLiteral("Impressora Argox"),
                          QStringLiteral("Impressora comum papel A4")}));
    QCOMPARE(modelosNaLista, 21);
    // The catalogue's name for the template, the PDF's extension in place of the template's.
    QCOMPARE(nomeOferecido, Gondola + QStringLiteral(".pdf"));

    // 43 labels from the fifth of 27 places: 23 on the first sheet, 20 on a second.
    QCOMPARE(paginasNaVisualizacao, 2);
    const std::vector<QRectF> posicoes = posicoesNaFolha(m_janela->ppReport1());
    // The template has 27 label places per sheet.
    QCOMPARE(posicoes.size(), 27u);
    const std::vector<PalavraNoPdf> palavras = palavrasDaPagina(pdf, 1);
    QVERIFY2(!palavras.empty(), "pdftotext read nothing");
    for (std::size_t i = 0; i < posicoes.size(); ++i) {
        const QStringList naPosicao = palavrasEm(palavras, posicoes[i]);
        // On the first page, places 1 to 4 (i from 0 to 3) must be empty and every later place
        // must hold words.
        QVERIFY2(naPosicao.isEmpty() == (i < 4),
                 qPrintable(QStringLiteral("posição %1: %2").arg(i + 1).arg(naPosicao.join(' '))));
    }
    // The second page holds the remaining labels.
    QVERIFY(!palavrasDaPagina(pdf, 2).empty());
    // The choice belongs to that run: the template is still the built-in one, byte for byte.
    for (const plataforma::relatorio::ReadyTemplate& pronto : modelos::ModelosProntos()) {
        if (pronto.name == Gondola)
            QCOMPARE(m_janela->ppReport1().toStream(), pronto.stream);
    }
    // The headless platform gives the activation back to no window when a dialog closes.
    QApplication::setActiveWindow(m_janela.get());
}

QTEST_MAIN(TestModelosProntos)
#include "tst_modelos_prontos.moc"
