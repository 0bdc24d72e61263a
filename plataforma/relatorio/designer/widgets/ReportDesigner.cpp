/*
 * A maximized dialog for designing label templates. It has a Design tab with the palette, the
 * DesignSurface and the property panels, a Visualizar tab with the preview and the start-position
 * picker, and a status bar. Every edit goes through the LayoutEditor over the same Report. The
 * editor's selection, layout and undo-clean signals drive the enabled actions, the property panel,
 * the start guide and the file label. Opening and saving pass through maybeSave and through the
 * file and print callbacks in m_dialogs, while m_readyFileName marks a ready template that has no
 * file yet. Printing and PDF export build a Document, ask before output that has problems, and
 * then adopt any layout changes the run made as an undoable step.
 */
#include "plataforma/relatorio/designer/widgets/ReportDesigner.h"

#include "plataforma/ErrorBox.h"
#include "plataforma/Exception.h"
#include "plataforma/relatorio/Document.h"
#include "plataforma/relatorio/Paginator.h"
#include "plataforma/relatorio/PdfOutput.h"
#include "plataforma/relatorio/PrinterOutput.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/designer/NewControl.h"
#include "plataforma/relatorio/designer/SaveTarget.h"
#include "plataforma/relatorio/designer/UnitDisplay.h"
#include "plataforma/relatorio/designer/widgets/ControlPanel.h"
#include "plataforma/relatorio/designer/widgets/DesignArea.h"
#include "plataforma/relatorio/designer/widgets/DesignSurface.h"
#include "plataforma/relatorio/designer/widgets/EditActions.h"
#include "plataforma/relatorio/designer/widgets/PaletteIcons.h"
#include "plataforma/relatorio/designer/widgets/PreviewPane.h"
#include "plataforma/relatorio/designer/widgets/ReadyTemplatesDialog.h"
#include "plataforma/relatorio/designer/widgets/ReportPanel.h"
#include "plataforma/relatorio/designer/widgets/StartPanel.h"
#include "plataforma/relatorio/designer/widgets/StartPositionPicker.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

const QString TemplateFilter = u"Modelos de etiquetas (*.rtm);;Todos os arquivos (*)"_s;
const QString PictureFilter = u"Imagens (*.png *.jpg *.jpeg *.bmp *.gif);;Todos os arquivos (*)"_s;
const QString PdfFilter = u"Documentos PDF (*.pdf)"_s;
// Status bar messages disappear after 10 seconds; QStatusBar takes the time in milliseconds.
constexpr int MessageTime = 10000;

// Returns the same action, so creation and naming fit in one expression.
QAction* named(QAction* action, const QString& objectName) {
    action->setObjectName(objectName);
    return action;
}

// The default callbacks use the standard Qt dialogs. openFile and saveFile return an empty string
// on cancel, and print returns true only when the print dialog is accepted.
ReportDesigner::Dialogs systemDialogs() {
    return {.openFile =
                [](QWidget* parent, const QString& caption, const QString& start,
                   const QString& filter) {
                    return QFileDialog::getOpenFileName(parent, caption, start, filter);
                },
            .saveFile =
                [](QWidget* parent, const QString& caption, const QString& start,
                   const QString& filter) {
                    return QFileDialog::getSaveFileName(parent, caption, start, filter);
                },
            .print =
                [](QPrinter& printer, QWidget* parent) {
                    QPrintDialog dialog(&printer, parent);
                    dialog.setWindowTitle(u"Imprimir etiquetas"_s);
                    return dialog.exec() == QDialog::Accepted;
                }};
}

// What the operator should know after a run that could not print everything.
QString problemsNote(const RunSummary& summary) {
    // Returns empty when there are no problems, so the message it is appended to stays unchanged.
    if (summary.problems.empty())
        return {};
    return u" Atenção: %1 problema(s) nas etiquetas; veja a lista na página Visualizar."_s.arg(
        summary.problems.size());
}

// Asks before labels that come out wrong go to the printer or into a file; true to go on. No
// is the default: an Enter pressed out of habit prints nothing.
bool goOnDespiteProblems(QWidget* parent, const Document& document) {
    const int labels = labelsWithProblems(document.problems(), document.labelCount());
    if (labels == 0)
        return true;
    // Example: 1 gives the singular sentence; 3 gives "3 etiquetas com problemas. Imprimir assim
    // mesmo?".
    const QString text = labels == 1
                             ? u"1 etiqueta com problemas. Imprimir assim mesmo?"_s
                             : u"%1 etiquetas com problemas. Imprimir assim mesmo?"_s.arg(labels);
    QMessageBox box(QMessageBox::Warning, u"Etiquetas"_s, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setObjectName(u"msgPrintProblems"_s);
    box.setInformativeText(u"A lista de problemas está na página Visualizar."_s);
    box.button(QMessageBox::Yes)->setText(u"Sim"_s);
    box.button(QMessageBox::No)->setText(u"Não"_s);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Which job the spooler took, and what the operator should know about its queue.
QString jobNote(const PrintJob& job) {
    QString note;
    // A job id of 0 adds no job description, and an empty warning adds nothing.
    if (job.id != 0)
        note += u' ' + describeJob(job) + u'.';
    if (!job.warning.isEmpty())
        note += u' ' + job.warning;
    return note;
}

// The path with the extension added when the operator typed none.
QString withExtension(const QString& path, const QString& extension) {
    // Only a missing suffix is filled in: "lote" with ".rtm" becomes "lote.rtm", while "lote.txt"
    // is kept as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + extension : path;
}

} // namespace

ReportDesigner::ReportDesigner(Report& report, QWidget* parent)
    : QDialog(parent), m_report(report), m_editor(report), m_startingLayout(report.layout()),
      m_dialogs(systemDialogs()), m_pages(new QTabWidget(this)), m_statusBar(new QStatusBar(this)),
      m_fileLabel(new QLabel(this)), m_positionLabel(new QLabel(this)),
      m_problemCountLabel(new QLabel(this)) {
    setObjectName(u"ppDesigner"_s);
    setWindowTitle(u"Etiquetas"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // Qt's standard widgets and dialogs in this window format and translate for Brazilian
    // Portuguese.
    setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    createActions();
    m_pages->setObjectName(u"pgcDesigner"_s);
    m_pages->addTab(buildDesignPage(), u"Design"_s);
    m_pages->addTab(buildPreviewPage(), u"Visualizar"_s);
    m_fileLabel->setObjectName(u"lblFile"_s);
    m_positionLabel->setObjectName(u"lblPosition"_s);
    m_problemCountLabel->setObjectName(u"lblProblemCount"_s);
    // Stays hidden until the preview reports a run.
    m_problemCountLabel->hide();
    m_statusBar->addWidget(m_fileLabel, 1);
    m_statusBar->addPermanentWidget(m_problemCountLabel);
    m_statusBar->addPermanentWidget(m_positionLabel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildMenus();
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_statusBar);

    connect(m_pages, &QTabWidget::currentChanged, this, &ReportDesigner::pageChanged);
    connect(&m_editor, &LayoutEditor::selectionChanged, this, &ReportDesigner::selectionChanged);
    connect(&m_editor, &LayoutEditor::layoutChanged, this, &ReportDesigner::layoutChanged);
    connect(&m_editor.undoStack(), &QUndoStack::cleanChanged, this,
            &ReportDesigner::updateFileLabel);
    // Once the undo stack leaves its clean state, the start guide is withdrawn for good.
    // updateStartPanel runs on every change so the panel follows.
    connect(&m_editor.undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        // The operator is at work on the layout: no guide over it from now on.
        if (!clean)
            m_offerStart = false;
        updateStartPanel();
    });
    // These calls run each handler once, so the widgets match the report before the first signal
    // arrives.
    restoreWindow();
    layoutChanged();
    selectionChanged();
    updateRecentFiles();
    updateFileLabel();
}

ReportDesigner::~ReportDesigner() = default;

void ReportDesigner::createActions() {
    m_undoAction = historyAction(u"Desfazer"_s, u"actUndo"_s, false);
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = historyAction(u"Refazer"_s, u"actRedo"_s, true);
    // Ctrl+Y everywhere, besides the system's own key; a key listed twice would trigger nothing.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    redoKeys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_Y));
    redoKeys.prepend(QKeySequence(Qt::CTRL | Qt::Key_Y));
    m_redoAction->setShortcuts(redoKeys);
    m_deleteAction = named(new QAction(u"Excluir"_s, this), u"actDelete"_s);
    m_deleteAction->setShortcut(QKeySequence::Delete);
    connect(m_deleteAction, &QAction::triggered, &m_editor, &LayoutEditor::deleteSelection);
    m_frontAction = named(new QAction(u"Trazer para a frente"_s, this), u"actBringToFront"_s);
    connect(m_frontAction, &QAction::triggered, &m_editor, &LayoutEditor::bringSelectionToFront);
    m_backAction = named(new QAction(u"Enviar para trás"_s, this), u"actSendToBack"_s);
    connect(m_backAction, &QAction::triggered, &m_editor, &LayoutEditor::sendSelectionToBack);
    m_selectAllAction = named(new QAction(u"Selecionar tudo"_s, this), u"actSelectAll"_s);
    m_selectAllAction->setShortcut(QKeySequence::SelectAll);
    // Selects every control the editor knows by name.
    connect(m_selectAllAction, &QAction::triggered, this,
            [this] { m_editor.select(m_editor.controlNames()); });
    m_printAction = named(new QAction(u"Imprimir..."_s, this), u"actPrint"_s);
    m_printAction->setShortcut(QKeySequence::Print);
    connect(m_printAction, &QAction::triggered, this, &ReportDesigner::printLabels);
    m_exportAction = named(new QAction(u"Exportar PDF..."_s, this), u"actExportPdf"_s);
    connect(m_exportAction, &QAction::triggered, this, &ReportDesigner::exportPdf);
}

QAction* ReportDesigner::historyAction(const QString& text, const QString& objectName, bool redo) {
    // A fixed text, so that the tool bar keeps its place; what it would undo goes in the tip.
    QUndoStack& stack = m_editor.undoStack();
    // Starts disabled; from then on, the stack's canUndoChanged or canRedoChanged signal sets the
    // state. For example, with "Mover" on top, the tip reads "Desfazer: Mover", and with an empty
    // step it falls back to the plain text.
    QAction* action = named(new QAction(text, this), objectName);
    action->setEnabled(false);
    connect(action, &QAction::triggered, &stack, redo ? &QUndoStack::redo : &QUndoStack::undo);
    connect(&stack, redo ? &QUndoStack::canRedoChanged : &QUndoStack::canUndoChanged, action,
            &QAction::setEnabled);
    connect(&stack, redo ? &QUndoStack::redoTextChanged : &QUndoStack::undoTextChanged, action,
            [action, text](const QString& step) {
                action->setToolTip(step.isEmpty() ? text : u"%1: %2"_s.arg(text, step));
            });
    return action;
}

void ReportDesigner::buildMenus() {
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(u"menuBar"_s);
    const auto add = [this](QMenu* menu, const QString& text, const QString& objectName,
                            const QKeySequence& shortcut, auto command) {
        QAction* action = named(menu->addAction(text), objectName);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, reportingErrors(command));
        return action;
    };
    QMenu* file = menuBar->addMenu(u"&Arquivo"_s);
    file->setObjectName(u"mnuFile"_s);
    add(file, u"&Novo"_s, u"actNew"_s, QKeySequence::New, [this] { newTemplate(); });
    add(file, u"&Abrir..."_s, u"actOpen"_s, QKeySequence::Open, [this] { openTemplate(); });
    m_readyAction = add(file, u"Modelos &prontos…"_s, u"actReadyTemplates"_s, {},
                        [this] { openReadyTemplates(); });
    // Enabled only once a source of ready templates exists. setReadyTemplates updates this later.
    m_readyAction->setEnabled(static_cast<bool>(m_readyTemplates));
    m_recentMenu = file->addMenu(u"Modelos &recentes"_s);
    m_recentMenu->setObjectName(u"mnuRecent"_s);
    file->addSeparator();
    add(file, u"&Salvar"_s, u"actSave"_s, QKeySequence::Save, [this] { save(); });
    // Not every platform has a standard key for it.
    add(file, u"Salvar &como..."_s, u"actSaveAs"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        [this] { saveAs(); });
    file->addSeparator();
    add(file, u"Con&figurar página..."_s, u"actPageSetup"_s, {}, [this] { pageSetup(); });
    file->addAction(m_printAction);
    file->addAction(m_exportAction);
    file->addSeparator();
    // Closing goes through reject and then done, which asks about unsaved changes.
    add(file, u"&Fechar"_s, u"actClose"_s, {}, [this] { reject(); });

    QMenu* edit = menuBar->addMenu(u"&Editar"_s);
    edit->setObjectName(u"mnuEdit"_s);
    edit->addAction(m_undoAction);
    edit->addAction(m_redoAction);
    edit->addSeparator();
    edit->addAction(m_deleteAction);
    edit->addAction(m_frontAction);
    edit->addAction(m_backAction);
    edit->addSeparator();
    edit->addAction(m_selectAllAction);
    edit->addSeparator();
    // Adds the clipboard, alignment, grid and unit entries from EditActions, which buildDesignPage
    // must already have created.
    m_editActions->addToMenu(edit);
    layout()->setMenuBar(menuBar);
}

QWidget* ReportDesigner::buildDesignPage() {
    auto* page = new QWidget;
    page->setObjectName(u"tshDesign"_s);
    m_surface = new DesignSurface(m_editor);
    m_editActions = new EditActions(m_editor, *m_surface, m_settings, this);
    // With ActionsContextMenu, right-clicking the sheet lists the widget's actions in the order
    // added: clipboard first, then delete, order and select all.
    m_surface->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_surface->addActions(m_editActions->clipboardActions());
    m_surface->addActions({m_deleteAction, m_frontAction, m_backAction, m_selectAllAction});
    connect(m_surface, &DesignSurface::controlAdded, this, &ReportDesigner::controlAdded);
    connect(m_surface, &DesignSurface::controlActivated, this,
            [this] { m_controlPanel->editContent(); });
    connect(m_surface, &DesignSurface::pointerMoved, this, &ReportDesigner::showPointer);

    auto* toolBar = new QToolBar(page);
    toolBar->setObjectName(u"designToolBar"_s);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addAction(m_undoAction);
    toolBar->addAction(m_redoAction);
    toolBar->addSeparator();
    buildPalette(toolBar);
    toolBar->addSeparator();
    toolBar->addAction(m_deleteAction);
    toolBar->addSeparator();
    toolBar->addWidget(new QLabel(u" Zoom "_s, toolBar));
    toolBar->addWidget(buildZoomBox());

    auto* splitter = new QSplitter(Qt::Horizontal, page);
    auto* area = new DesignArea(m_surface);
    splitter->addWidget(area);
    // Over the sheet, clear of the rulers.
    m_startPanel = new StartPanel(area);
    m_startPanel->move(48, 44);
    connect(m_startPanel, &StartPanel::openRequested, this,
            reportingErrors([this] { openTemplate(); }));
    connect(m_startPanel, &StartPanel::readyRequested, this,
            reportingErrors([this] { openReadyTemplates(); }));
    // There is no reportingErrors here, because openTemplateFile catches Exception itself and
    // shows its own message.
    connect(m_startPanel, &StartPanel::recentRequested, this, [this](const QString& path) {
        if (maybeSave())
            openTemplateFile(path);
    });
    connect(m_startPanel, &StartPanel::dismissed, this, [this] {
        // Nothing in this class sets m_offerStart back, so dismissing the panel hides it for the
        // rest of this designer's life.
        m_offerStart = false;
        updateStartPanel();
    });
    splitter->addWidget(buildProperties());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setCollapsible(0, false);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar);
    layout->addWidget(m_editActions->buildToolBar(page));
    layout->addWidget(splitter, 1);
    return page;
}

// Builds three panels in one stack: the report panel, the control panel and a label for several
// selected controls. selectionChanged picks which one shows.
QWidget* ReportDesigner::buildProperties() {
    m_reportPanel = new ReportPanel(m_editor);
    connect(m_reportPanel, &ReportPanel::rejected, this, &ReportDesigner::showMessage);
    m_controlPanel = new ControlPanel(m_editor);
    // A chosen picture updates the last folder but is not added to the recent templates.
    m_controlPanel->setPictureChooser([this] {
        const QString path =
            m_dialogs.openFile(this, u"Escolher imagem"_s, m_settings.lastFolder(), PictureFilter);
        if (!path.isEmpty())
            remember(path, false);
        return path;
    });
    m_selectionLabel = new QLabel;
    m_selectionLabel->setObjectName(u"lblSelection"_s);
    m_selectionLabel->setWordWrap(true);
    m_selectionLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_selectionLabel->setMargin(8);
    m_properties = new QStackedWidget;
    m_properties->setObjectName(u"properties"_s);
    m_properties->addWidget(m_reportPanel);
    m_properties->addWidget(m_controlPanel);
    m_properties->addWidget(m_selectionLabel);
    // Long choices ("Coluna por coluna (de cima para baixo)") must not widen the panel.
    for (QComboBox* combo : m_properties->findChildren<QComboBox*>()) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
    }
    auto* area = new QScrollArea;
    area->setObjectName(u"propertiesArea"_s);
    area->setWidget(m_properties);
    area->setWidgetResizable(true);
    area->setMinimumWidth(340);
    // With the horizontal scroll bar off, the panels must fit in the area's width, which is at
    // least 340 px.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

void ReportDesigner::showPointer(std::optional<BandKind> band, QPoint at) {
    const Units units = m_editor.displayUnits();
    // Outside every band the label is cleared. Inside one it shows, for example, "Detalhe: x × y",
    // with both lengths in the editor's display unit.
    m_positionLabel->setText(band ? u"%1: %2 × %3"_s.arg(bandDisplayName(*band),
                                                         formatLength(at.x(), units),
                                                         formatLength(at.y(), units))
                                  : QString());
}

void ReportDesigner::buildPalette(QToolBar* toolBar) {
    // The group is exclusive: checking a control kind unchecks the selection tool, and the other
    // way round. The selection tool starts checked.
    m_palette = new QActionGroup(this);
    m_palette->setExclusive(true);
    m_selectTool = named(m_palette->addAction(selectionIcon(), u"Selecionar"_s), u"actSelect"_s);
    m_selectTool->setCheckable(true);
    m_selectTool->setChecked(true);
    m_selectTool->setToolTip(u"Selecionar, mover e redimensionar componentes"_s);
    connect(m_selectTool, &QAction::triggered, this,
            [this] { m_surface->setPendingKind(std::nullopt); });
    toolBar->addAction(m_selectTool);
    const std::pair<ControlKind, QString> names[] = {
        {ControlKind::Label, u"actAddLabel"_s},
        {ControlKind::Image, u"actAddImage"_s},
        {ControlKind::Shape, u"actAddShape"_s},
        {ControlKind::Line, u"actAddLine"_s},
        {ControlKind::DataText, u"actAddDataText"_s},
        {ControlKind::DataBarcode, u"actAddDataBarcode"_s}};
    for (const auto& [kind, objectName] : names) {
        QAction* action =
            named(m_palette->addAction(paletteIcon(kind), controlKindName(kind)), objectName);
        action->setCheckable(true);
        action->setToolTip(u"Incluir %1: clique ou arraste na banda Detalhe"_s.arg(
            controlKindName(kind).toLower()));
        // Picking a kind arms the surface with it, switches to the Design tab, and tells the
        // operator how to place the control or give up.
        connect(action, &QAction::triggered, this, [this, kind] {
            m_surface->setPendingKind(kind);
            m_pages->setCurrentIndex(0);
            showMessage(u"Clique ou arraste na banda Detalhe para incluir: %1. Esc desiste."_s.arg(
                controlKindName(kind)));
        });
        toolBar->addAction(action);
    }
    // When the surface drops the pending kind, the selection tool is checked again, so the palette
    // matches the surface. m_surface already exists because buildDesignPage creates it before
    // calling here.
    connect(m_surface, &DesignSurface::pendingKindCleared, this,
            [this] { m_selectTool->setChecked(true); });
}

QComboBox* ReportDesigner::buildZoomBox() {
    auto* zoom = new QComboBox;
    zoom->setObjectName(u"cmbZoom"_s);
    for (int percent : {50, 75, 100, 150, 200, 300, 400})
        zoom->addItem(u"%1%"_s.arg(percent), percent);
    const int saved = zoom->findData(m_settings.designZoom());
    // A saved zoom that is not in the list falls back to 150%; for example, a saved 120 gives
    // findData -1, so 150 is used.
    zoom->setCurrentIndex(saved >= 0 ? saved : zoom->findData(150));
    // The surface gets its zoom before the activated connection exists, so this initial value is
    // not written back to the settings.
    m_surface->setZoom(zoom->currentData().toInt());
    connect(zoom, &QComboBox::activated, this, [this, zoom] {
        const int percent = zoom->currentData().toInt();
        m_surface->setZoom(percent);
        m_settings.setDesignZoom(percent);
    });
    return zoom;
}

QWidget* ReportDesigner::buildPreviewPage() {
    auto* page = new QWidget;
    page->setObjectName(u"tshPreview"_s);
    m_preview = new PreviewPane(m_report, page);
    m_preview->setZoom(m_settings.previewZoom());
    m_preview->toolBar()->addAction(m_printAction);
    m_preview->toolBar()->addAction(m_exportAction);
    connect(m_preview, &PreviewPane::runChanged, this, &ReportDesigner::showProblemCount);
    m_startPosition = new StartPositionPicker(page);
    // A position chosen by the operator goes into the report, and the preview is rebuilt from it.
    connect(m_startPosition, &StartPositionPicker::positionChanged, this, [this](int position) {
        m_report.setFirstPosition(position);
        refreshPreview();
    });
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_startPosition);
    return page;
}

void ReportDesigner::restoreWindow() {
    const QByteArray geometry = m_settings.windowGeometry();
    // The fallback geometry is used when nothing is saved or the saved data is rejected. The
    // window is then maximized in every case.
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        setGeometry(100, 50, 600, 400);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void ReportDesigner::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events sent by the window system, such as restoring from minimized, skip the setup
    // below, which runs only when the program shows the dialog.
    if (event->spontaneous())
        return;
    // The m_onShow hook runs first, inside reportErrors, so that the steps below see what it set.
    if (m_onShow)
        reportErrors([this] { m_onShow(*this); });
    // What the handler set (the report's language) is no change of the operator's.
    m_editor.acceptCurrentLayout();
    // Each opening starts on a whole sheet: the last sheet's leftover is no guide to this one.
    m_report.setFirstPosition(0);
    updateStartPanel();
    // Index 1 is the Visualizar tab.
    if (m_pages->currentIndex() == 1)
        refreshPreview();
}

void ReportDesigner::keyPressEvent(QKeyEvent* event) {
    // Escape and Enter close a dialog; here they would throw the operator out of the designer
    // while they edit a value.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepting the key stops QDialog's own handling of it.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Every way of closing ends here. If the operator cancels the save prompt, the dialog stays open
// and nothing is stored. Otherwise the window geometry and the preview zoom are saved before
// closing.
void ReportDesigner::done(int result) {
    if (!maybeSave())
        return;
    m_settings.setWindowGeometry(saveGeometry());
    m_settings.setPreviewZoom(m_preview->zoom());
    QDialog::done(result);
}

void ReportDesigner::pageChanged(int index) {
    // Runs first, so the selection actions are disabled as soon as the preview shows.
    updateEditActions();
    if (index != 1) {
        // Leaving the preview clears its pages; coming back rebuilds them.
        m_preview->clear();
        return;
    }
    refreshPreview();
}

void ReportDesigner::refreshPreview() {
    // m_refreshing is true during the run, so the layoutChanged signals that the run's own
    // adjustments cause schedule no second refresh. Afterwards, the report changes made by the run
    // become one undoable step named "Ajuste automático".
    m_previewStale = false;
    m_refreshing = true;
    updateStartPosition();
    reportErrors([this] { m_preview->refresh(); });
    m_editor.adoptOutsideChanges(u"Ajuste automático"_s);
    m_refreshing = false;
}

void ReportDesigner::layoutChanged() {
    // Controls can be added only when the editor allows it.
    m_palette->setEnabled(m_editor.canAddControls());
    updateStartPanel();
    // A layout opened, undone or adjusted while the preview shows: the pages follow, once the
    // change is over. What the preview's own run changed is in the pages already.
    if (m_pages->currentIndex() != 1 || m_refreshing || m_previewStale)
        return;
    // Several layoutChanged signals in one operation set the flag on the first signal and return
    // early on the rest. The zero-delay timer then refreshes once, after control returns to the
    // event loop, and only if the preview is still showing and no refresh has cleared the flag in
    // between.
    m_previewStale = true;
    QTimer::singleShot(0, this, [this] {
        if (m_previewStale && m_pages->currentIndex() == 1)
            refreshPreview();
    });
}

void ReportDesigner::updateEditActions() {
    // The selection is not in sight on the preview page: nothing may act on it there.
    const bool designing = m_pages->currentIndex() == 0;
    const bool selected = designing && !m_editor.selection().isEmpty();
    for (QAction* action : {m_deleteAction, m_frontAction, m_backAction})
        action->setEnabled(selected);
    m_selectAllAction->setEnabled(designing);
    m_editActions->setDesigning(designing);
}

void ReportDesigner::selectionChanged() {
    const QStringList& selection = m_editor.selection();
    updateEditActions();
    // No selection shows the report panel, one control shows its properties, and more than one
    // shows a count with movement hints.
    if (selection.isEmpty()) {
        showProperties(m_reportPanel);
    } else if (selection.size() == 1) {
        m_controlPanel->showControl(selection.first());
        showProperties(m_controlPanel);
    } else {
        m_selectionLabel->setText(
            u"<b>%1 componentes selecionados</b><p>Arraste-os ou use as setas para movê-los "
            u"juntos (com Shift, em passos menores; com Ctrl, para mudar o tamanho). Delete "
            u"exclui todos.</p>"_s.arg(selection.size()));
        showProperties(m_selectionLabel);
    }
}

void ReportDesigner::showProperties(QWidget* panel) {
    // The hidden panels must not lend the shown one their height, or a short panel scrolls.
    for (int i = 0; i < m_properties->count(); ++i) {
        QWidget* page = m_properties->widget(i);
        page->setSizePolicy(page == panel ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                            page == panel ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    m_properties->setCurrentWidget(panel);
    // adjustSize recomputes the stack's size after the size policies change.
    m_properties->adjustSize();
}

void ReportDesigner::controlAdded(const QString& name, ControlKind kind) {
    showMessage(u"%1 incluído como %2."_s.arg(controlKindName(kind), name));
    // A new image asks for its picture straight away.
    if (kind == ControlKind::Image)
        m_controlPanel->choosePicture();
}

void ReportDesigner::newTemplate() {
    if (!maybeSave())
        return;
    m_offerStart = false;
    m_readyFileName.clear();
    // Restores the layout the report had when the designer was built, not an empty one.
    m_editor.replaceLayout(m_startingLayout);
    updateFileLabel();
}

void ReportDesigner::openTemplate() {
    if (!maybeSave())
        return;
    const QString path =
        m_dialogs.openFile(this, u"Abrir modelo"_s, m_settings.lastFolder(), TemplateFilter);
    if (!path.isEmpty())
        openTemplateFile(path);
}

bool ReportDesigner::openTemplateFile(const QString& path) {
    try {
        // If open throws, the template being edited stays as it was. A recent entry whose file no
        // longer exists is removed from the list.
        m_editor.open(path);
    } catch (const Exception& error) {
        reportOpenFailure(error.message());
        if (!QFileInfo::exists(path)) {
            m_settings.removeRecentFile(path);
            updateRecentFiles();
        }
        return false;
    }
    templateOpened();
    // Records the opened file in the last folder and in the recent list.
    remember(path, true);
    updateFileLabel();
    showMessage(u"Modelo aberto: %1"_s.arg(QDir::toNativeSeparators(path)));
    return true;
}

void ReportDesigner::openReadyTemplates() {
    if (!m_readyTemplates || !maybeSave())
        return;
    // The source is called each time the dialog opens. The local vector outlives the dialog, so
    // the index returned by chosen() refers to it.
    const std::vector<ReadyTemplate> templates = m_readyTemplates();
    ReadyTemplatesDialog dialog(templates, this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0)
        return;
    openReadyTemplate(templates[static_cast<std::size_t>(dialog.chosen())]);
}

bool ReportDesigner::openReadyTemplate(const ReadyTemplate& ready) {
    try {
        // The template is loaded into the report, and replaceLayout then gives the loaded layout
        // to the editor.
        m_report.loadFromStream(ready.stream, ready.name);
    } catch (const Exception& error) {
        return reportOpenFailure(error.message());
    }
    m_editor.replaceLayout(m_report.layout());
    // templateOpened clears m_readyFileName, so it must run before the ready file name is stored.
    templateOpened();
    m_readyFileName = ready.fileName;
    updateFileLabel();
    showMessage(u"Modelo pronto aberto: %1. Ao salvar, escolha onde guardá-lo."_s.arg(ready.name));
    return true;
}

bool ReportDesigner::reportOpenFailure(const QString& message) {
    QMessageBox box(QMessageBox::Warning, u"Abrir modelo"_s,
                    message + u"\n\nO modelo em edição continua como estava."_s, QMessageBox::Ok,
                    this);
    box.setObjectName(u"msgOpenFailed"_s);
    box.exec();
    // Always returns false, so openReadyTemplate can return it directly.
    return false;
}

void ReportDesigner::templateOpened() {
    m_offerStart = false;
    m_readyFileName.clear();
    // A newly opened template starts on a whole sheet.
    m_report.setFirstPosition(0);
    updateStartPanel();
}

void ReportDesigner::setReadyTemplates(ReadyTemplateSource source) {
    // Can be called after construction; an empty source disables both the menu entry and the offer
    // on the start panel.
    m_readyTemplates = std::move(source);
    m_readyAction->setEnabled(static_cast<bool>(m_readyTemplates));
    updateStartPanel();
}

bool ReportDesigner::save() {
    // A ready template has no file of its own yet, whatever name its layout records.
    const QString fileName = m_report.templateFileName();
    // Saves directly only when the template is not a ready one and canSaveTo accepts its recorded
    // name; otherwise it asks for a path. For example, a ready template always goes to Save As.
    return m_readyFileName.isEmpty() && canSaveTo(fileName) ? saveTo(fileName) : saveAs();
}

bool ReportDesigner::saveAs() {
    const QString path =
        m_dialogs.saveFile(this, u"Salvar modelo como"_s, suggestedPath(u".rtm"_s), TemplateFilter);
    // A cancelled dialog returns false, which maybeSave passes on, so a close or an open waiting
    // on it does not go ahead.
    if (path.isEmpty())
        return false;
    return saveTo(
        QDir::toNativeSeparators(QFileInfo(withExtension(path, u".rtm"_s)).absoluteFilePath()));
}

bool ReportDesigner::saveTo(const QString& path) {
    const QString previous = m_report.templateFileName();
    // The name is set before writing, so both the custom hook and saveToFile see it. If the save
    // fails, the previous name comes back.
    m_report.setTemplateFileName(path);
    const bool saved = reportErrors([&] {
        if (m_onCustomSave)
            m_onCustomSave(m_report);
        else
            m_report.saveToFile(path);
    });
    if (!saved) {
        m_report.setTemplateFileName(previous);
        return false;
    }
    // Marking the stack clean sends cleanChanged, which updates the label. The ready name is
    // cleared, so later saves go to this file.
    m_editor.markSaved();
    m_readyFileName.clear();
    remember(QDir::fromNativeSeparators(path), true);
    updateFileLabel();
    showMessage(u"Modelo salvo: %1"_s.arg(path));
    return true;
}

bool ReportDesigner::maybeSave() {
    if (!m_editor.isModified())
        return true;
    QMessageBox box(QMessageBox::Question, u"Etiquetas"_s,
                    u"O modelo foi alterado. Deseja salvar as alterações?"_s,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(u"msgSaveChanges"_s);
    box.button(QMessageBox::Yes)->setText(u"Sim"_s);
    box.button(QMessageBox::No)->setText(u"Não"_s);
    box.button(QMessageBox::Cancel)->setText(u"Cancelar"_s);
    // Yes is the default. Yes can still end in false if its Save As is cancelled, and closing the
    // box counts as Cancel.
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return save();
    case QMessageBox::No:
        m_editor.discardChanges();
        updateFileLabel();
        return true;
    default:
        return false;
    }
}

QString ReportDesigner::suggestedPath(const QString& extension) const {
    QString name = m_report.templateFileName();
    // A template saved on Windows names its file with backslashes, on any system.
    name.replace(u'\\', u'/');
    const QFileInfo file(name);
    const bool ownFile = m_readyFileName.isEmpty() && canSaveTo(m_report.templateFileName());
    // A ready template, or a name that canSaveTo rejects, uses the last folder. A ready template
    // also uses its own file name as the base, and an empty base becomes "Etiquetas".
    const QString folder = ownFile ? file.absolutePath() : m_settings.lastFolder();
    QString base = m_readyFileName.isEmpty() ? file.completeBaseName() : m_readyFileName;
    if (base.isEmpty())
        base = u"Etiquetas"_s;
    return QDir(folder).filePath(base + extension);
}

void ReportDesigner::remember(const QString& path, bool recent) {
    // The folder is always remembered; the recent list changes only when recent is true, and then
    // the menu is rebuilt.
    m_settings.setLastFolder(QFileInfo(path).absolutePath());
    if (recent) {
        m_settings.addRecentFile(QFileInfo(path).absoluteFilePath());
        updateRecentFiles();
    }
}

void ReportDesigner::updateRecentFiles() {
    // clear removes the entries built last time. Each new entry gets a keyboard accelerator from 1
    // and captures its path by value.
    m_recentMenu->clear();
    const QStringList files = m_settings.recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* action =
            m_recentMenu->addAction(u"&%1 %2"_s.arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this, [this, path] {
            if (maybeSave())
                openTemplateFile(path);
        });
    }
    m_recentMenu->setEnabled(!files.isEmpty());
    updateStartPanel();
}

void ReportDesigner::updateStartPanel() {
    // The panel shows only while it is still offered and the layout has no controls. raise keeps
    // it above the sheet.
    const bool show = m_offerStart && m_editor.controlNames().isEmpty();
    m_startPanel->setVisible(show);
    if (!show)
        return;
    m_startPanel->setReadyOffered(static_cast<bool>(m_readyTemplates));
    m_startPanel->setRecentFiles(m_settings.recentFiles());
    m_startPanel->raise();
}

void ReportDesigner::updateStartPosition() {
    const LabelSheet sheet = labelSheet(m_report);
    {
        // Signals are blocked while the picker takes the sheet and position, so positionChanged
        // does not call refreshPreview again from inside it. Afterwards, whatever position the
        // picker holds is written back to the report.
        const QSignalBlocker blocker(m_startPosition);
        m_startPosition->setSheet(sheet);
        m_startPosition->setPosition(m_report.firstPosition());
    }
    m_report.setFirstPosition(m_startPosition->position());
    // The picker is hidden when the sheet has only one position.
    m_startPosition->setVisible(sheet.positions() > 1);
}

void ReportDesigner::updateFileLabel() {
    const QString name = m_report.templateFileName();
    // A ready template takes precedence, then a template with no name, then the saved file's name.
    // " (alterado)" is appended while there are unsaved changes.
    QString text = !m_readyFileName.isEmpty()
                       ? u"Modelo pronto, ainda não salvo: %1"_s.arg(m_readyFileName)
                   : name.isEmpty() ? u"Modelo novo, ainda não salvo"_s
                                    : u"Modelo: %1"_s.arg(name);
    if (m_editor.isModified())
        text += u" (alterado)"_s;
    m_fileLabel->setText(text);
}

void ReportDesigner::pageSetup() {
    m_pages->setCurrentIndex(0);
    // Clearing the selection makes selectionChanged show the report panel, whose page setup then
    // takes the focus.
    m_editor.select({});
    m_reportPanel->focusPageSetup();
    showMessage(u"Ajuste o papel, as margens e as colunas no painel à direita."_s);
}

void ReportDesigner::printLabels() {
    QPrinter printer(QPrinter::HighResolution);
    // The printer is configured from the report before the dialog opens, so the dialog starts from
    // those settings. Cancelling the dialog ends the method without a message.
    configurePrinter(m_report, printer);
    if (!m_dialogs.print(printer, this))
        return;
    QString outcome;
    reportErrors([&] {
        try {
            // A queue that refuses jobs is said before the operator is asked anything.
            checkPrinter(printer);
            // The document is laid out at the printer's output resolution.
            Document document(m_report, outputResolution(printer));
            if (!goOnDespiteProblems(this, document)) {
                outcome = u"Impressão cancelada."_s;
                return;
            }
            const PrintJob job = printJob(document, printer);
            outcome =
                u"Etiquetas enviadas para a impressora: %1 página(s)."_s.arg(job.summary.pages) +
                jobNote(job) + problemsNote(job.summary);
        } catch (const SilentAbort&) {
            outcome = u"Impressão cancelada."_s;
        }
    });
    afterRun(outcome);
}

void ReportDesigner::exportPdf() {
    const QString chosen =
        m_dialogs.saveFile(this, u"Exportar PDF"_s, suggestedPath(u".pdf"_s), PdfFilter);
    if (chosen.isEmpty())
        return;
    const QString path = withExtension(chosen, u".pdf"_s);
    QString outcome;
    reportErrors([&] {
        try {
            // The PDF document gets no output resolution, unlike printing.
            Document document(m_report);
            if (!goOnDespiteProblems(this, document)) {
                outcome = u"Exportação cancelada."_s;
                return;
            }
            const RunSummary summary = writePdf(document, path);
            // The PDF's folder becomes the last folder, but the file is not added to the recent
            // templates.
            remember(path, false);
            outcome = u"PDF gravado em %1: %2 página(s)."_s.arg(QDir::toNativeSeparators(path))
                          .arg(summary.pages) +
                      problemsNote(summary);
        } catch (const SilentAbort&) {
            outcome = u"Exportação cancelada."_s;
        }
    });
    afterRun(outcome);
}

void ReportDesigner::showProblemCount() {
    const int labels = m_preview->labelsWithProblems();
    // A negative count, meaning no run, hides the label. Red bold text appears only when at least
    // one label has problems.
    m_problemCountLabel->setVisible(labels >= 0);
    m_problemCountLabel->setText(labels == 0   ? u"Nenhuma etiqueta com problemas"_s
                                 : labels == 1 ? u"1 etiqueta com problemas"_s
                                               : u"%1 etiquetas com problemas"_s.arg(labels));
    m_problemCountLabel->setStyleSheet(labels > 0 ? u"color: #B00000; font-weight: bold;"_s
                                                  : QString());
}

void ReportDesigner::afterRun(const QString& message) {
    // Runs even after a cancelled or failed run, so any layout change the run made still becomes
    // an undoable step.
    m_editor.adoptOutsideChanges(u"Ajuste automático"_s);
    if (!message.isEmpty())
        showMessage(message);
}

void ReportDesigner::showMessage(const QString& text) {
    m_statusBar->showMessage(text, MessageTime);
}

} // namespace plataforma::relatorio
