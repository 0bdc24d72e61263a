/*
 * Keeps a table view and a MemTable's cursor in step through a GridModel. The model reports cursor
 * moves, which followTableCursor shows, and currentChanged passes the operator's moves to the
 * table with moveTo. Editing runs through edit, commitData and closeEditor, which share
 * m_keepEditor and m_refusedText so that a value the table refuses keeps its editor open on its
 * cell. Calls into the table that may throw go through guarded and are reported after Qt's event
 * handling. Keys, focus loss and moveCursor add rows, cancel untouched new rows and step Tab
 * through editable cells in the order shown.
 */
#include "DataGrid.h"

#include "ErrorBox.h"
#include "GridModel.h"
#include "MemTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

namespace plataforma {

namespace {

// Runs an action of the operator inside Qt's own event handling, where no
// exception may pass: errors are reported once that handling is over.
template <typename Action> bool guarded(Action action) {
    try {
        action();
        return true;
    } catch (...) {
        // Nothing is rethrown, so a caller learns of the failure only from the false result.
        reportExceptionLater(std::current_exception());
        return false;
    }
}

} // namespace

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), m_model(new GridModel(this)),
      m_delegate(new GridDelegate(m_model, this)) {
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    // AnyKeyPressed lets typing over a cell open its editor, and edit then puts the table's row in
    // edit mode.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Columns can be dragged, so visual and logical indexes differ; the Tab order and the first
    // visible column go by visual position.
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(m_model, &GridModel::cursorMoved, this, &DataGrid::followTableCursor);
    m_model->setPendingInputWriter([this] { writePendingInput(); });
}

void DataGrid::setTable(MemTable* table) {
    m_model->setTable(table);
    // Default widths depend on the table's fields, so they are measured again for each table.
    applyWidths();
}

MemTable* DataGrid::table() const {
    return m_model->table();
}

void DataGrid::setColumns(QList<GridColumn> columns) {
    m_model->setColumns(std::move(columns));
    for (int i = 0; i < m_model->columns().size(); ++i)
        setColumnHidden(i, m_model->columns()[i].hidden);
    // With no editable column, Tab is left to move the focus out of the grid instead of between
    // cells.
    setTabKeyNavigation(!editableColumns().isEmpty());
    applyWidths();
}

void DataGrid::setTitleColors(const QColor& background, const QColor& text) {
    horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: %2; border: none; "
                       "border-right: 1px solid %3; padding: 1px 2px; }")
            .arg(background.name(), text.name(), background.darker(130).name()));
}

void DataGrid::setVerticalLines(bool on) {
    m_delegate->setVerticalLines(on);
    viewport()->update();
}

void DataGrid::setCellPainter(GridDelegate::CellPainter painter) {
    m_delegate->setCellPainter(std::move(painter));
    viewport()->update();
}

int DataGrid::defaultWidth(const GridColumn& column) const {
    QFont titleFont = horizontalHeader()->font();
    titleFont.setBold(column.boldTitle);
    // The 4 pixels match the 2-pixel left and right padding that setTitleColors gives each title.
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(column.title) + 4;
    const int field = table() ? table()->fieldIndex(column.field) : -1;
    if (field < 0)
        return titleWidth;
    // Example: a field shown as 8 characters, with a '0' 7 pixels wide, gets 56 + 4 = 60 pixels,
    // unless its title is wider.
    const int digits = table()->field(field).displayWidth() * fontMetrics().horizontalAdvance(u'0');
    return std::max(digits + 4, titleWidth);
}

void DataGrid::applyWidths() {
    const QList<GridColumn>& columns = m_model->columns();
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, columns[i].width > 0 ? columns[i].width : defaultWidth(columns[i]));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void DataGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Widths are measured in the widget's font, so a new font measures them again.
    if (event->type() == QEvent::FontChange)
        applyWidths();
}

void DataGrid::followTableCursor(int row) {
    if (row == currentIndex().row())
        return;
    // While set, currentChanged does not send the move back to the table, which is already on that
    // row.
    m_following = true;
    // Rows that have just arrived are not laid out yet; without this the
    // grid would not scroll to a new current row among them.
    executeDelayedItemsLayout();
    if (row < 0) {
        // A negative row, meaning no current record, leaves the grid with no current cell.
        setCurrentIndex({});
    } else {
        const int column =
            currentIndex().isValid() ? currentIndex().column() : firstVisibleColumn();
        setCurrentIndex(m_model->index(row, column));
    }
    m_following = false;
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Cleared first, so only a commit refused during this move can set it.
    m_keepEditor = false;
    QTableView::currentChanged(current, previous);
    // The base call commits and closes any editor on the previous cell; a refused commit sets
    // m_keepEditor in commitData, and closeEditor then leaves the editor open.
    if (m_keepEditor) {
        // Back to the cell whose editor is still open, before the table's cursor moves.
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
        if (QWidget* editor = indexWidget(previous))
            editor->setFocus();
        return;
    }
    MemTable* t = table();
    // Moves that come from the table, from model syncing, or within the table's current row do not
    // move the table's cursor.
    if (m_following || m_model->isSyncing() || !t || !current.isValid() ||
        current.row() == t->currentRow())
        return;
    // If moveTo throws, the grid is brought back to whatever row the table is on.
    if (!guarded([&] { t->moveTo(current.row()); }))
        followTableCursor(t->currentRow());
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!QTableView::edit(index, trigger, event))
        return false;
    // An open editor puts the row in edit mode at once, so that whatever moves
    // the table's cursor next posts what the operator is typing.
    QWidget* editor = indexWidget(index);
    // Kept for commitData, which writes into this cell even after the current index has moved on.
    m_editing = index;
    MemTable* t = table();
    // If the table refuses edit mode, the editor closes with RevertModelCache, a hint closeEditor
    // never keeps open.
    if (editor && t && index.row() == t->currentRow() && !guarded([t] { t->edit(); }))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    return true;
}

void DataGrid::commitData(QWidget* editor) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line || !m_editing.isValid())
        return;
    // The view takes the focus before it moves, and the error box takes it after: each commits
    // again, and a text already refused stays refused without another box.
    m_keepEditor = m_refusedText == line->text();
    if (m_keepEditor)
        return;
    m_keepEditor = !guarded([&] { m_model->writeCell(m_editing, line->text()); });
    // Only a refused text is remembered; a successful write forgets any earlier one.
    m_refusedText = m_keepEditor ? std::optional(line->text()) : std::nullopt;
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (m_keepEditor && hint != QAbstractItemDelegate::RevertModelCache) {
        // Once the error box has closed, too: the view took the focus on its way out.
        editor->setFocus();
        // The queued call runs after pending events, giving the focus back to the editor once
        // more.
        QMetaObject::invokeMethod(
            editor, [editor] { editor->setFocus(); }, Qt::QueuedConnection);
        return;
    }
    m_keepEditor = false;
    m_refusedText.reset();
    QTableView::closeEditor(editor, hint);
}

void DataGrid::closeOpenEditor() {
    // A refused commit leaves this editor open, since closeEditor keeps it.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataGrid::writePendingInput() {
    auto* editor = qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
    if (!editor)
        return;
    // Unlike commitData, writeCell here is not guarded: a refusal throws out to the model's
    // caller, and the close below is skipped, so the editor stays open.
    m_model->writeCell(currentIndex(), editor->text());
    // Cleared so that an earlier refusal does not make the close below keep the editor.
    m_keepEditor = false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGrid::appendRow() {
    MemTable* t = table();
    if (!t || !t->isOpen())
        return;
    // Typed text is committed before the new row is asked for; a refused text keeps its editor and
    // append still runs.
    closeOpenEditor();
    guarded([t] { t->append(); });
    // The model syncs whether or not append threw, so the grid shows the table's rows as they are.
    m_model->sync();
}

void DataGrid::cancelUnchangedNewRow() {
    MemTable* t = table();
    if (t && t->state() == MemTable::State::Insert && !t->isModified()) {
        guarded([t] { t->cancel(); });
        m_model->sync();
    }
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // Synced first so that rowCount, used by onLastRow, counts the table's rows as they now are.
    m_model->sync();
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    MemTable* t = table();
    // With no rows and no current cell both sides are -1, so Down on an empty grid also asks for a
    // row.
    const bool onLastRow = currentIndex().row() == m_model->rowCount() - 1;
    if (plain && event->key() == Qt::Key_Insert) {
        appendRow();
    } else if (plain && event->key() == Qt::Key_Down && onLastRow) {
        appendRow();
    } else if (plain && event->key() == Qt::Key_Up && t && t->state() == MemTable::State::Insert &&
               !t->isModified()) {
        cancelUnchangedNewRow();
    } else if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
               tabKeyNavigation()) {
        const QModelIndex next = nextEditableCell(event->key() == Qt::Key_Tab);
        // An invalid cell leaves the current cell alone, but the key is still taken.
        if (next.isValid())
            setCurrentIndex(next);
    } else if (plain && event->key() == Qt::Key_Escape && t && t->isOpen() &&
               t->state() != MemTable::State::Browse) {
        guarded([t] { t->cancel(); });
    } else {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DataGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // Focus that moves to the grid's own editor keeps the new row; focus that leaves the grid
    // cancels an untouched one.
    if (!isAncestorOf(QApplication::focusWidget()))
        cancelUnchangedNewRow();
}

int DataGrid::firstVisibleColumn() const {
    for (int visual = 0; visual < m_model->columnCount(); ++visual) {
        const int logical = horizontalHeader()->logicalIndex(visual);
        if (!isColumnHidden(logical))
            return logical;
    }
    // With every column hidden, column 0 is used.
    return 0;
}

QList<int> DataGrid::editableColumns() const {
    QList<int> columns;
    for (int visual = 0; visual < m_model->columnCount(); ++visual) {
        const int logical = horizontalHeader()->logicalIndex(visual);
        if (!isColumnHidden(logical) && m_model->columns()[logical].editable)
            columns.append(logical);
    }
    return columns;
}

QModelIndex DataGrid::nextEditableCell(bool forward) {
    const QList<int> columns = editableColumns();
    const QModelIndex here = currentIndex();
    // The current cell comes back unchanged when there is nothing to step over.
    if (columns.isEmpty() || !here.isValid())
        return here;
    const int visualHere = horizontalHeader()->visualIndex(here.column());
    if (forward) {
        for (int column : columns)
            if (horizontalHeader()->visualIndex(column) > visualHere)
                return m_model->index(here.row(), column);
        if (here.row() + 1 < m_model->rowCount())
            return m_model->index(here.row() + 1, columns.first());
        // On the last row Tab asks for a new row; if none was added, the current row is the same
        // and an invalid index is returned.
        appendRow();
        const QModelIndex now = currentIndex();
        return now.row() != here.row() ? m_model->index(now.row(), columns.first()) : QModelIndex();
    }
    for (auto it = columns.crbegin(); it != columns.crend(); ++it)
        if (horizontalHeader()->visualIndex(*it) < visualHere)
            return m_model->index(here.row(), *it);
    // Going back never adds a row: before the first row's first editable cell there is nothing.
    if (here.row() > 0)
        return m_model->index(here.row() - 1, columns.last());
    return {};
}

QModelIndex DataGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // MoveNext and MovePrevious follow the same editable-cell order as Tab in keyPressEvent.
    if ((action == MoveNext || action == MovePrevious) && !editableColumns().isEmpty())
        return nextEditableCell(action == MoveNext);
    return QTableView::moveCursor(action, modifiers);
}

} // namespace plataforma
