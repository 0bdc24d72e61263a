// The operator's whole print job, headless: the sample list, quantities, "Configurar e
// Imprimir", a template saved from the catalogue, opened and adjusted in the designer, previewed,
// exported to PDF and saved, and the hub closed.
#include "app/TFEtiquet.h"
#include "impressao/TFConfgImpressaoHelp.h"
#include "lista/TabelaProdutos.h"
#include "modelos/TFConfigImpressaoModelo.h"
#include "plataforma/DataGrid.h"
#include "plataforma/GridModel.h"
#include "plataforma/SpinEdit.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/designer/DesignerSettings.h"
#include "plataforma/relatorio/designer/widgets/DesignSurface.h"
#include "plataforma/relatorio/designer/widgets/ReportDesigner.h"
#include "tests/apoio/Arquivos.h"
#include "tests/apoio/Execucao.h"
#include "tests/apoio/ModalAnswer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using impressao::TFConfgImpressaoHelp;
using plataforma::MemTable;
using plataforma::relatorio::BandKind;
using plataforma::relatorio::DesignSurface;
using plataforma::relatorio::MmBox;
using plataforma::relatorio::Report;
using plataforma::relatorio::ReportDesigner;

namespace {

// The price of the sample list's first product, which appears on no other.
const QString PrecoDoPrimeiro = QStringLiteral("$6,49");
// Object name of the price control in the detail band, the control dragged in the designer.
const QString Preco = QStringLiteral("ppDBText2");

// Types a name into a file dialog and presses Enter, as the operator would.
bool escolherArquivo(QWidget* modal, const QString& caminho) {
    // Returns false for any window that is not a file dialog, so the script step using it does not
    // take that window.
    auto* dialogo = qobject_cast<QFileDialog*>(modal);
    if (!dialogo)
        return false;
    auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    nome->setText(caminho);
    QTest::keyClick(nome, Qt::Key_Return);
    return true;
}

// Opens the designer's File menu with the mouse and, once this event is over, clicks the item.
void escolherNoMenuArquivo(ReportDesigner* designer, const char* acao) {
    auto* barra = designer->findChild<QMenuBar*>(QStringLiteral("menuBar"));
    auto* arquivo = designer->findChild<QMenu*>(QStringLiteral("mnuFile"));
    QTest::mouseClick(barra, Qt::LeftButton, {},
                      barra->actionGeometry(arquivo->menuAction()).center());
    QAction* item = designer->findChild<QAction*>(QLatin1String(acao));
    // actionGeometry is read inside the deferred call, when the menu opened by the first click is
    // on screen and laid out.
    ModalAnswer::later([arquivo, item] {
        QTest::mouseClick(arquivo, Qt::LeftButton, {}, arquivo->actionGeometry(item).center());
    });
}

// A default-constructed MmBox comes back when no detail control has that name.
MmBox caixaDoControle(Report& relatorio, const QString& nome) {
    for (const auto& controle : relatorio.band(BandKind::Detail)->controls())
        if (controle.name() == nome)
            return controle.box();
    return {};
}

void clicarNaCelula(plataforma::DataGrid* grade, int linha, const char* campo) {
    const int indice = grade->table()->fieldIndex(QLatin1String(campo));
    for (int coluna = 0; coluna < grade->model()->columnCount(); ++coluna) {
        // Grid columns are matched to fields through the grid model, since a column's position
        // need not equal its field index.
        if (grade->gridModel()->fieldOf(coluna) != indice)
            continue;
        const QPoint ponto = grade->visualRect(grade->model()->index(linha, coluna)).center();
        // The click is deferred so the calling script step can return first; qFatal ends the run
        // if no column shows the field.
        ModalAnswer::later(
            [grade, ponto] { QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, ponto); });
        return;
    }
    qFatal("no column %s", campo);
}

} // namespace

class TestTrabalhoCompleto : public QObject {
    Q_OBJECT

private:
    // Holds the saved template and the exported PDF for the single test.
    QTemporaryDir m_pasta;
    std::unique_ptr<TFEtiquet> m_janela;

    template <typename Controle> Controle* controle(const char* nome) const {
        auto* achado = m_janela->findChild<Controle*>(QLatin1String(nome));
        if (!achado)
            qFatal("no control %s", nome);
        return achado;
    }
    void teclar(QWidget* alvo, Qt::Key tecla, Qt::KeyboardModifiers modificadores = {}) {
        QTest::keyClick(alvo, tecla, modificadores);
    }

private slots:
    void initTestCase();
    void trabalhoCompleto();
};

void TestTrabalhoCompleto::initTestCase() {
    // Test mode points QStandardPaths at test locations, and removing the designer's settings file
    // there means the designer reads none left in it.
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(plataforma::relatorio::DesignerSettings::filePath());
    QVERIFY(m_pasta.isValid());
    m_janela = std::make_unique<TFEtiquet>();
    m_janela->show();
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
}

void TestTrabalhoCompleto::trabalhoCompleto() {
    const QString lista = listaDeExemplo();
    const QString modelo = m_pasta.filePath(QStringLiteral("gondola.rtm"));
    const QString pdf = m_pasta.filePath(QStringLiteral("etiquetas.pdf"));
    auto* grade = controle<plataforma::DataGrid>("GridSelecao");

    // 1. The list, through F3 and the open dialog.
    {
        // One step for the list's file dialog; an empty timedOut() after F3 means it ran in time.
        ModalAnswer roteiro(ModalAnswer::Script{20000});
        roteiro.then(QStringLiteral("the list's file dialog"),
                     [&](QWidget* modal) { return escolherArquivo(modal, lista); });
        teclar(controle<QLineEdit>("Edit1"), Qt::Key_F3);
        QCOMPARE(roteiro.timedOut(), QString());
    }
    MemTable& produtos = m_janela->MemTable2;
    // The sample list holds 43 products.
    QCOMPARE(produtos.rowCount(), 43);
    // The headless platform gives the activation back to no window when a dialog closes.
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));

    // 2. One label of each product, then three of the first, typed into its cell.
    auto* linear = controle<plataforma::SpinEdit>("AltLinear");
    linear->setFocus();
    // Sets the bulk value to 1 and applies it, so every product gets one label.
    teclar(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::mouseClick(controle<QToolButton>("SpeedButton2"), Qt::LeftButton);
    grade->setFocus();
    // Column 3 is the quantity; typing 3 replaces the first product's 1, so the batch will hold 42
    // + 3 = 45 labels.
    grade->setCurrentIndex(grade->model()->index(0, 3));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));

    // 3 to 5. The hub: a template from the catalogue, then the designer on it.
    MmBox precoAntes;
    MmBox precoMovido;
    int linhasNoHub = 0;
    int linhasNoFim = 0;
    bool alteradoAoFechar = true;
    QString arquivoNoDesigner;
    ModalAnswer roteiro(ModalAnswer::Script{});
    // Steps run in order, each on the next modal window; a step returns false for a window that is
    // not the one it expects.
    roteiro
        .then(QStringLiteral("the hub, for the catalogue"),
              [&](QWidget* modal) {
                  auto* hub = qobject_cast<TFConfgImpressaoHelp*>(modal);
                  if (!hub)
                      return false;
                  // Rows in the print batch when the hub opens; 45, one per label.
                  linhasNoHub = m_janela->MemTable3().rowCount();
                  // Clicked later, so this step returns before the catalogue opens from the
                  // button.
                  ModalAnswer::clickLater(hub->findChild<QWidget*>(QStringLiteral("btnModelos")));
                  return true;
              })
        .then(QStringLiteral("the catalogue, to save template 9"),
              [&](QWidget* modal) {
                  auto* catalogo = qobject_cast<modelos::TFConfigImpressaoModelo*>(modal);
                  if (!catalogo)
                      return false;
                  auto* a4 = catalogo->findChild<plataforma::DataGrid*>(QStringLiteral("DBGrid1"));
                  const MemTable& modelos = *a4->table();
                  // Finds template 9 by its displayed id and clicks its salvar cell, which brings
                  // up the save dialog answered by the next step.
                  for (int linha = 0; linha < modelos.rowCount(); ++linha)
                      if (modelos.displayText(linha, modelos.fieldIndex(u"id")) == "9")
                          clicarNaCelula(a4, linha, "salvar");
                  return true;
              })
        .then(QStringLiteral("the catalogue's save dialog"),
              [&](QWidget* modal) { return escolherArquivo(modal, modelo); })
        .then(QStringLiteral("the catalogue, to close it"),
              [&](QWidget* modal) {
                  if (!qobject_cast<modelos::TFConfigImpressaoModelo*>(modal))
                      return false;
                  // Escape closes the catalogue, and the hub comes back as the next modal window.
                  teclar(modal, Qt::Key_Escape);
                  return true;
              })
        .then(QStringLiteral("the hub, for the designer"),
              [&](QWidget* modal) {
                  auto* hub = qobject_cast<TFConfgImpressaoHelp*>(modal);
                  if (!hub)
                      return false;
                  ModalAnswer::clickLater(
                      hub->findChild<QWidget*>(QStringLiteral("btnRelatorioEtiquetas")));
                  return true;
              })
        .then(QStringLiteral("the designer, to open the template"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  if (!designer)
                      return false;
                  // Ctrl+O is sent after this step returns, to the designer's focused widget, or
                  // to the designer when nothing in it has focus.
                  ModalAnswer::later([designer] {
                      QTest::keyClick(designer->focusWidget() ? designer->focusWidget() : designer,
                                      Qt::Key_O, Qt::ControlModifier);
                  });
                  return true;
              })
        .then(QStringLiteral("the designer's open dialog"),
              [&](QWidget* modal) { return escolherArquivo(modal, modelo); })
        .then(QStringLiteral("the designer, to move the price and export"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  if (!designer)
                      return false;
                  // Kept to check that the designer works on the file just opened, not on a copy
                  // elsewhere.
                  arquivoNoDesigner = designer->report().templateFileName();
                  auto* superficie =
                      designer->findChild<DesignSurface*>(QStringLiteral("designSurface"));
                  precoAntes = caixaDoControle(designer->report(), Preco);
                  const QPoint de = superficie->sheet().control(Preco)->rect.center().toPoint();
                  // Drags the price 30 pixels left and 12 down, with a midway move so the surface
                  // sees a drag rather than a click.
                  const QPoint para = de + QPoint(-30, 12);
                  QTest::mousePress(superficie, Qt::LeftButton, {}, de);
                  QTest::mouseMove(superficie, (de + para) / 2);
                  QTest::mouseMove(superficie, para);
                  QTest::mouseRelease(superficie, Qt::LeftButton, {}, para);
                  // Read back from the report, so the drag must have changed the template and not
                  // only the drawing.
                  precoMovido = caixaDoControle(designer->report(), Preco);

                  QTabBar* abas = designer->pageControl()->tabBar();
                  // Tab 1 is the preview, from which the export is chosen.
                  QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(1).center());
                  // On a small screen the preview's tool bar keeps the export in its
                  // overflow: the File menu has it too.
                  escolherNoMenuArquivo(designer, "actExportPdf");
                  return true;
              })
        .then(QStringLiteral("the export's save dialog"),
              [&](QWidget* modal) { return escolherArquivo(modal, pdf); })
        .then(QStringLiteral("the designer, to save"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  if (!designer)
                      return false;
                  escolherNoMenuArquivo(designer, "actSave");
                  return true;
              })
        .then(QStringLiteral("the designer, to close it"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  if (!designer)
                      return false;
                  // Read before closing: after the save the editor must report no unsaved changes.
                  alteradoAoFechar = designer->editor().isModified();
                  designer->close();
                  return true;
              })
        .then(QStringLiteral("the hub, to close it"), [&](QWidget* modal) {
            auto* hub = qobject_cast<TFConfgImpressaoHelp*>(modal);
            if (!hub)
                return false;
            // The batch still has its 45 rows after the designer, just before the hub closes.
            linhasNoFim = m_janela->MemTable3().rowCount();
            hub->close();
            return true;
        });
    // The whole script runs inside this click, from the hub's opening to its closing.
    QTest::mouseClick(controle<QToolButton>("SpeedButton1"), Qt::LeftButton);
    QCOMPARE(roteiro.timedOut(), QString());
    QVERIFY(roteiro.finished());

    // Both counts are 45 = 42 × 1 + 3, the labels set in step 2.
    QCOMPARE(linhasNoHub, 45);
    QCOMPARE(linhasNoFim, 45);
    QVERIFY(!alteradoAoFechar);
    QCOMPARE(QFileInfo(arquivoNoDesigner).canonicalFilePath(),
             QFileInfo(modelo).canonicalFilePath());

    // The PDF holds every label: two pages of descriptions and prices.
    const QString texto = textoDoPdf(pdf);
    QVERIFY2(!texto.isEmpty(), "pdftotext read nothing");
    // Counts price-shaped strings such as $6,49, one per label: 45.
    QCOMPARE(texto.count(QRegularExpression(QStringLiteral("\\$[\\d.]*\\d,\\d\\d"))), 45);
    // The first product's price appears only on its three labels.
    QCOMPARE(texto.count(PrecoDoPrimeiro), 3);
    for (const char* descricao : {"PARACETAMOL 750MG", "LIXA DE UNHA", "SERINGA DESCART"})
        QVERIFY2(texto.contains(QLatin1String(descricao)), descricao);
    // pdftotext ends each page with a form feed, so two form feeds mean two pages.
    QCOMPARE(texto.count(u'\f'), 2);

    // The template file was saved with the price where the operator left it.
    QVERIFY(precoMovido.left < precoAntes.left);
    QVERIFY(precoMovido.top > precoAntes.top);
    QCOMPARE(precoMovido.width, precoAntes.width);
    Report salvo;
    // A fresh Report loaded from disk shows the moved position was written to the file.
    salvo.loadFromFile(modelo);
    QCOMPARE(caixaDoControle(salvo, Preco), precoMovido);

    // Closing the hub threw the batch away.
    QVERIFY(!m_janela->MemTable3().isOpen());
    QVERIFY(controle<QToolButton>("SpeedButton1")->isEnabled());
    QCOMPARE(produtos.rowCount(), 43);
    // The headless platform gives the activation back to no window when a dialog closes.
    QApplication::setActiveWindow(m_janela.get());
    QVERIFY(QTest::qWaitForWindowActive(m_janela.get()));
}

QTEST_MAIN(TestTrabalhoCompleto)
#include "tst_trabalho_completo.moc"
