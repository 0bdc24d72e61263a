/*
 * Builds the designer's clipboard, alignment, grid and length-unit actions, connects each to the
 * LayoutEditor, the DesignSurface or the DesignerSettings, and places the same QAction objects
 * both in the Editar menu and in a tool bar, so both places share one enabled and checked state.
 * The constructor creates every action; addToMenu and buildToolBar only arrange them. The grid
 * step and snapping live in the settings: applyGrid pushes them to the surface and realigns every
 * grid combo box built so far. update recomputes what is enabled from the selection size, the
 * clipboard, the report's bands and the designing flag, and runs on each selection, layout or
 * clipboard change.
 */
#include "plataforma/relatorio/designer/widgets/EditActions.h"

#include "plataforma/relatorio/designer/DesignerSettings.h"
#include "plataforma/relatorio/designer/LayoutEditor.h"
#include "plataforma/relatorio/designer/Snapping.h"
#include "plataforma/relatorio/designer/UnitDisplay.h"
#include "plataforma/relatorio/designer/widgets/DesignSurface.h"
#include "plataforma/relatorio/designer/widgets/PaletteIcons.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// Gives each arrangement action its objectName. Every enumerator has a case, so the Q_UNREACHABLE
// after the switch is reached only by a value outside the enum.
QString arrangementObjectName(Arrangement arrangement) {
    switch (arrangement) {
    case Arrangement::AlignLeft:
        return u"actAlignLeft"_s;
    case Arrangement::AlignRight:
        return u"actAlignRight"_s;
    case Arrangement::AlignTop:
        return u"actAlignTop"_s;
    case Arrangement::AlignBottom:
        return u"actAlignBottom"_s;
    case Arrangement::AlignHorizontalCentres:
        return u"actAlignHorizontalCentres"_s;
    case Arrangement::AlignVerticalCentres:
        return u"actAlignVerticalCentres"_s;
    case Arrangement::SameWidth:
        return u"actSameWidth"_s;
    case Arrangement::SameHeight:
        return u"actSameHeight"_s;
    case Arrangement::DistributeHorizontally:
        return u"actDistributeHorizontally"_s;
    case Arrangement::DistributeVertically:
        return u"actDistributeVertically"_s;
    case Arrangement::CentreInLabel:
        return u"actCentreInLabel"_s;
    }
    Q_UNREACHABLE();
}

// The alignment commands in their groups: edges and centres, sizes, spacing, the label.
template <typename Bar>
void addArrangements(Bar* bar, const std::map<Arrangement, QAction*>& actions) {
    // std::map iterates in key order, so the order follows the Arrangement enum. A separator goes
    // before SameWidth, DistributeHorizontally and CentreInLabel, which groups correctly only
    // while the enum keeps each group's members together in that order. The template fits both
    // QMenu and QToolBar because it uses only addSeparator and addAction.
    for (const auto& [arrangement, action] : actions) {
        if (arrangement == Arrangement::SameWidth ||
            arrangement == Arrangement::DistributeHorizontally ||
            arrangement == Arrangement::CentreInLabel)
            bar->addSeparator();
        bar->addAction(action);
    }
}

} // namespace

EditActions::EditActions(LayoutEditor& editor, DesignSurface& surface, DesignerSettings& settings,
                         QWidget* parent)
    : QObject(parent), m_editor(editor), m_surface(surface), m_settings(settings) {
    // Copy, cut and duplicate go straight to the editor. Paste also needs the band currently
    // chosen on the surface, so it goes through a lambda.
    m_copy = action(u"Copiar"_s, u"actCopy"_s, QKeySequence::Copy);
    connect(m_copy, &QAction::triggered, &m_editor, &LayoutEditor::copySelection);
    m_cut = action(u"Recortar"_s, u"actCut"_s, QKeySequence::Cut);
    connect(m_cut, &QAction::triggered, &m_editor, &LayoutEditor::cutSelection);
    m_paste = action(u"Colar"_s, u"actPaste"_s, QKeySequence::Paste);
    connect(m_paste, &QAction::triggered, this,
            [this] { m_editor.paste(m_surface.currentBand()); });
    m_duplicate = action(u"Duplicar"_s, u"actDuplicate"_s, QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(m_duplicate, &QAction::triggered, &m_editor, &LayoutEditor::duplicateSelection);
    // The arrangement actions must exist before update at the end of the constructor enables them.
    createArrangeActions();

    // An empty key sequence leaves the action with no shortcut.
    m_snap = action(u"Encaixar na grade"_s, u"actSnapToGrid"_s, {});
    m_snap->setCheckable(true);
    m_snap->setChecked(m_settings.snapping());
    m_snap->setToolTip(u"Arrastar encaixa na grade e nas bordas dos outros componentes (Alt "
                       u"desliga enquanto arrasta)"_s);
    // Each toggle stores the preference, then calls applyGrid so that the surface picks up the new
    // snapping state.
    connect(m_snap, &QAction::toggled, this, [this](bool on) {
        m_settings.setSnapping(on);
        applyGrid();
    });
    m_millimetres = action(u"Medidas em milímetros"_s, u"actLengthsInMillimetres"_s, {});
    m_millimetres->setCheckable(true);
    m_millimetres->setChecked(m_settings.lengthsInMillimetres());
    m_millimetres->setToolTip(u"Mostrar as medidas em milímetros em vez da unidade do modelo"_s);
    connect(m_millimetres, &QAction::toggled, this, [this](bool on) {
        m_settings.setLengthsInMillimetres(on);
        m_editor.setLengthsInMillimetres(on);
    });
    m_editor.setLengthsInMillimetres(m_settings.lengthsInMillimetres());
    // No grid box exists yet at this point, so this call only configures the surface. Boxes built
    // later set their own index in buildGridBox.
    applyGrid();

    connect(&m_editor, &LayoutEditor::selectionChanged, this, &EditActions::update);
    connect(&m_editor, &LayoutEditor::layoutChanged, this, &EditActions::update);
    connect(&ControlClipboard::instance(), &ControlClipboard::changed, this, &EditActions::update);
    // Sets the initial enabled states before any signal arrives.
    update();
}

// Every action is parented to this object, which owns it.
QAction* EditActions::action(const QString& text, const QString& objectName,
                             const QKeySequence& key) {
    auto* made = new QAction(text, this);
    made->setObjectName(objectName);
    made->setShortcut(key);
    return made;
}

// Creates one action per entry of allArrangements. Each lambda captures its arrangement by value.
// The map that stores them decides the order used later in the menu and the tool bar.
void EditActions::createArrangeActions() {
    for (Arrangement arrangement : allArrangements) {
        QAction* made =
            action(arrangementName(arrangement), arrangementObjectName(arrangement), {});
        made->setIcon(arrangementIcon(arrangement));
        connect(made, &QAction::triggered, this,
                [this, arrangement] { m_editor.arrangeSelection(arrangement); });
        m_arrange[arrangement] = made;
    }
}

QList<QAction*> EditActions::clipboardActions() const {
    return {m_copy, m_cut, m_paste, m_duplicate};
}

// The Grade submenu is not an exclusive group. Instead, aboutToShow recomputes each step's check
// from the settings just before the menu opens, so a step chosen in a tool bar box also shows
// here, and a click that unchecks an item is corrected the next time the menu opens.
void EditActions::addToMenu(QMenu* edit) {
    edit->addActions(clipboardActions());
    edit->addSeparator();
    QMenu* arrange = edit->addMenu(u"&Alinhar e distribuir"_s);
    arrange->setObjectName(u"mnuArrange"_s);
    addArrangements(arrange, m_arrange);
    edit->addSeparator();
    edit->addAction(m_snap);
    QMenu* grid = edit->addMenu(u"&Grade"_s);
    grid->setObjectName(u"mnuGrid"_s);
    for (int step : gridSteps) {
        QAction* choice = grid->addAction(formatLength(step, Units::Millimeters));
        choice->setCheckable(true);
        connect(choice, &QAction::triggered, this, [this, step] {
            m_settings.setGridStep(step);
            applyGrid();
        });
        connect(grid, &QMenu::aboutToShow, choice,
                [this, choice, step] { choice->setChecked(m_settings.gridStep() == step); });
    }
    edit->addAction(m_millimetres);
}

// Each call adds a new grid box to m_gridBoxes. The arrangement and snap actions are the same
// objects the menu holds.
QToolBar* EditActions::buildToolBar(QWidget* parent) {
    auto* toolBar = new QToolBar(parent);
    toolBar->setObjectName(u"arrangeToolBar"_s);
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addArrangements(toolBar, m_arrange);
    toolBar->addSeparator();
    toolBar->addAction(m_snap);
    toolBar->addWidget(new QLabel(u" Passo "_s, toolBar));
    toolBar->addWidget(buildGridBox());
    return toolBar;
}

// The box is created without a parent and is reparented by QToolBar::addWidget. If the saved step
// is not among gridSteps, findData returns -1 and the box shows no current item.
QComboBox* EditActions::buildGridBox() {
    auto* box = new QComboBox;
    box->setObjectName(u"cmbGrid"_s);
    box->setToolTip(u"Passo da grade (as setas movem um passo; com Shift, 0,1 mm)"_s);
    for (int step : gridSteps)
        box->addItem(formatLength(step, Units::Millimeters), step);
    box->setCurrentIndex(box->findData(m_settings.gridStep()));
    // activated fires only on a choice by the user, not on the setCurrentIndex calls in applyGrid,
    // so updating the boxes never feeds back here.
    connect(box, &QComboBox::activated, this, [this, box] {
        m_settings.setGridStep(box->currentData().toInt());
        applyGrid();
    });
    m_gridBoxes.append(box);
    return box;
}

// Keeps the surface and every grid box in step with the settings, whichever control changed them.
void EditActions::applyGrid() {
    m_surface.setGrid(m_settings.gridStep(), m_settings.snapping());
    for (QComboBox* box : m_gridBoxes)
        box->setCurrentIndex(box->findData(m_settings.gridStep()));
}

void EditActions::setDesigning(bool designing) {
    m_designing = designing;
    update();
}

// Copy, cut and duplicate need at least one selected control. Paste needs something on the
// clipboard and at least one band in the report. Each arrangement needs at least
// arrangementMinimum(arrangement) selected controls; for example, with one control selected, copy
// is enabled, but an arrangement whose minimum is 2 stays disabled. Nothing is enabled while
// m_designing is false.
void EditActions::update() {
    const auto selected = static_cast<int>(m_editor.selection().size());
    for (QAction* made : {m_copy, m_cut, m_duplicate})
        made->setEnabled(m_designing && selected > 0);
    m_paste->setEnabled(m_designing && !ControlClipboard::instance().isEmpty() &&
                        !m_editor.report().bands().empty());
    for (const auto& [arrangement, made] : m_arrange)
        made->setEnabled(m_designing && selected >= arrangementMinimum(arrangement));
}

} // namespace plataforma::relatorio
