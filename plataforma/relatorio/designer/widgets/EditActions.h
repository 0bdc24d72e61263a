#pragma once

#include "plataforma/relatorio/designer/Arrangement.h"

#include <QList>
#include <QObject>
#include <map>

class QAction;
class QComboBox;
class QMenu;
class QToolBar;
class QWidget;

namespace plataforma::relatorio {

class DesignSurface;
class DesignerSettings;
class LayoutEditor;

// The designer's commands for copying and lining up controls, its snapping grid and the unit
// its lengths show in. Each command goes to the layout editor; the design sheet says where
// pasted controls go; the grid and the unit are the designer's preferences.
class EditActions : public QObject {
    Q_OBJECT

public:
    EditActions(LayoutEditor& editor, DesignSurface& surface, DesignerSettings& settings,
                QWidget* parent);

    // Copy, cut, paste and duplicate, for menus and the sheet's context menu.
    QList<QAction*> clipboardActions() const;
    // The clipboard, the alignment submenu, the grid and the unit, into the Editar menu.
    void addToMenu(QMenu* edit);
    // The alignment commands and the grid's step.
    QToolBar* buildToolBar(QWidget* parent);
    // Nothing acts on the selection while it is out of sight.
    void setDesigning(bool designing);

private:
    QAction* action(const QString& text, const QString& objectName, const QKeySequence& key);
    void createArrangeActions();
    QComboBox* buildGridBox();
    void applyGrid();
    void update();

    LayoutEditor& m_editor;
    DesignSurface& m_surface;
    DesignerSettings& m_settings;
    bool m_designing = true;
    QAction* m_copy;
    QAction* m_cut;
    QAction* m_paste;
    QAction* m_duplicate;
    std::map<Arrangement, QAction*> m_arrange;
    QAction* m_snap;
    QAction* m_millimetres;
    QList<QComboBox*> m_gridBoxes;
};

} // namespace plataforma::relatorio
