// Pictures of the print job for the documentation: capturas_impressao FOLDER, run under
// xvfb-run -a -s "-screen 0 1280x1024x24". The main window with the sample list and the print
// hub over it, the hub, the catalogue, the designer as it first opens, its ready templates, and
// its two pages with template 9, the preview starting on the fifth label of the sheet.
#include "app/TFEtiquet.h"
#include "impressao/TFConfgImpressaoHelp.h"
#include "lista/AlterarQuantidades.h"
#include "lista/CarregarLista.h"
#include "modelos/TFConfigImpressaoModelo.h"
#include "plataforma/Application.h"
#include "plataforma/relatorio/designer/DesignerSettings.h"
#include "plataforma/relatorio/designer/widgets/ReadyTemplatesDialog.h"
#include "plataforma/relatorio/designer/widgets/ReportDesigner.h"
#include "plataforma/relatorio/designer/widgets/StartPositionPicker.h"
#include "tests/apoio/ModalAnswer.h"
#include "tests/app/PassosDaImpressao.h"

#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolButton>

using impressao::TFConfgImpressaoHelp;
using plataforma::relatorio::ReadyTemplatesDialog;
using plataforma::relatorio::ReportDesigner;

namespace {

// In 256 colours: a window holds few, and the pictures stay small.
void gravar(const QPixmap& quadro, const QDir& pasta, const QString& nome) {
    // Threshold dithering maps each pixel to a palette colour without scattering dots, so flat
    // window colours stay flat.
    quadro.toImage()
        .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither)
        .save(pasta.filePath(nome));
}

void salvar(QWidget* janela, const QDir& pasta, const QString& nome) {
    // The wait lets pending paints and hover effects reach the screen before the grab.
    QTest::qWait(300);
    gravar(janela->grab(), pasta, nome);
}

// The hub over the main window, where it opens.
void salvarSobre(QWidget* principal, QWidget* hub, const QDir& pasta, const QString& nome) {
    QTest::qWait(300);
    QPixmap quadro = principal->grab();
    QPainter pintor(&quadro);
    // Both are top-level windows, so their geometries share screen coordinates: a main window at
    // (100, 50) and a hub at (340, 290) put the hub at (240, 240) in the picture.
    const QPoint onde = hub->geometry().topLeft() - principal->geometry().topLeft();
    // A dark grey line one pixel outside the hub marks its edge, since a grab holds no window
    // frame.
    pintor.fillRect(QRect(onde, hub->size()).adjusted(-1, -1, 1, 1), Qt::darkGray);
    pintor.drawPixmap(onde, hub->grab());
    pintor.end();
    gravar(quadro, pasta, nome);
}

} // namespace

int main(int argc, char** argv) {
    plataforma::Application aplicacao(argc, argv);
    // Set before filePath() so the settings removed are the test's own.
    QStandardPaths::setTestModeEnabled(true);
    // The designer's first opening as a new operator meets it, without files opened before.
    QFile::remove(plataforma::relatorio::DesignerSettings::filePath());
    // With no folder given, the pictures go to the current directory.
    const QDir pasta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // ETIQUETAS_FONTE in the environment overrides the source folder the build names.
    const QString fonte = qEnvironmentVariable("ETIQUETAS_FONTE", QStringLiteral(ETIQUETAS_FONTE));

    TFEtiquet janela;
    lista::CarregarLista(janela.MemTable2, fonte + QStringLiteral("/exemplos/produtos.csv"));
    lista::alterarQuantidades(janela.MemTable2, 1);
    janela.show();
    QApplication::setActiveWindow(&janela);
    if (!QTest::qWaitForWindowActive(&janela))
        qWarning("the main window is not active");

    // Every step runs from the event loop of the modal window that is up, starting with the hub
    // that the click below opens.
    ModalAnswer roteiro(ModalAnswer::Script{});
    roteiro
        .then(QStringLiteral("hub"),
              [&](QWidget* modal) {
                  auto* hub = qobject_cast<TFConfgImpressaoHelp*>(modal);
                  if (!hub)
                      return false;
                  auto* imprimir =
                      hub->findChild<QWidget*>(QStringLiteral("btnRelatorioEtiquetas"));
                  // The pointer rests on the print button so its hover shows in the pictures.
                  QTest::mouseMove(imprimir, imprimir->rect().center());
                  salvar(hub, pasta, QStringLiteral("hub.png"));
                  salvarSobre(&janela, hub, pasta, QStringLiteral("trabalho.png"));
                  // Clicked later so the catalogue opens after this step returns, and the next
                  // step can run inside its modal loop.
                  ModalAnswer::clickLater(hub->findChild<QWidget*>(QStringLiteral("btnModelos")));
                  return true;
              })
        .then(QStringLiteral("catalogue"),
              [&](QWidget* modal) {
                  if (!qobject_cast<modelos::TFConfigImpressaoModelo*>(modal))
                      return false;
                  salvar(modal, pasta, QStringLiteral("catalogo.png"));
                  // Escape closes the catalogue and the hub is active again, where the next step
                  // waits for it.
                  QTest::keyClick(modal, Qt::Key_Escape);
                  return true;
              })
        .then(QStringLiteral("hub again"), clicarNoHub(QStringLiteral("btnRelatorioEtiquetas")))
        .then(QStringLiteral("designer"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  if (!designer)
                      return false;
                  // A picture of a known size, whatever the screen.
                  designer->setWindowState(Qt::WindowNoState);
                  // A fixed 1280 by 800 size keeps the pictures alike on any screen.
                  designer->setGeometry(0, 0, 1280, 800);
                  salvar(designer, pasta, QStringLiteral("designer-inicio.png"));
                  ModalAnswer::clickLater(
                      designer->findChild<QWidget*>(QStringLiteral("btnStartReady")));
                  return true;
              })
        .then(QStringLiteral("ready templates"),
              [&](QWidget* modal) {
                  auto* prontos = qobject_cast<ReadyTemplatesDialog*>(modal);
                  if (!prontos)
                      return false;
                  QTreeWidgetItem* gondola = modeloPronto(
                      prontos, QStringLiteral("3 Colunas x 8 Linhas (Padrão Gondola)"));
                  // When the name is missing or repeated, nothing is selected and the picture and
                  // click go ahead anyway.
                  if (gondola)
                      gondola->treeWidget()->setCurrentItem(gondola);
                  salvar(prontos, pasta, QStringLiteral("modelos-prontos.png"));
                  ModalAnswer::clickLater(
                      prontos->findChild<QWidget*>(QStringLiteral("btnOpenReady")));
                  return true;
              })
        .then(QStringLiteral("designer on template 9"),
              [&](QWidget* modal) {
                  auto* designer = qobject_cast<ReportDesigner*>(modal);
                  // The designer stays the active modal window while the template opens; until it
                  // has controls, the step keeps waiting.
                  if (!designer || designer->editor().controlNames().isEmpty())
                      return false;
                  // An empty selection keeps grab handles out of the picture.
                  designer->editor().select({});
                  salvar(designer, pasta, QStringLiteral("designer.png"));
                  designer->pageControl()->setCurrentIndex(1);
                  // Positions count from 0, so 4 starts the preview on the fifth label.
                  designer->findChild<plataforma::relatorio::StartPositionPicker*>()->setPosition(
                      4);
                  salvar(designer, pasta, QStringLiteral("visualizacao.png"));
                  // Closing the designer returns to the hub, which the last step closes.
                  designer->close();
                  return true;
              })
        .then(QStringLiteral("hub, to close"), fechar<TFConfgImpressaoHelp>());
    // The click runs the hub's modal loop, so it returns only after the hub closes, by the last
    // step or by the time limit.
    QTest::mouseClick(janela.findChild<QToolButton*>(QStringLiteral("SpeedButton1")),
                      Qt::LeftButton);
    // A step that never found its window means some pictures were not taken.
    if (!roteiro.timedOut().isEmpty()) {
        qWarning("stopped waiting for the %s", qPrintable(roteiro.timedOut()));
        return 1;
    }
    return 0;
}
