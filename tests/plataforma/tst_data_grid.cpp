/*
 * Drives DataGrid over a MemTable of products the way an operator would, sending key clicks and
 * mouse clicks to the focused widget. It then checks both sides: the grid's model and current
 * index, and the table's rows, cursor, state and stored values. init gives each test a fresh
 * closed table with four fields and a shown, active, focused grid bound to it, and cleanup
 * destroys the grid before the table. fill opens the table, appends rows and then runs pending
 * events, because the grid learns of the new rows only after that. Boxes raised by the grid are
 * answered through ModalAnswer, whose answered() count tells whether one appeared.
 */
#include "../apoio/ModalAnswer.h"
#include "plataforma/Application.h"
#include "plataforma/DataGrid.h"
#include "plataforma/Exception.h"
#include "plataforma/GridModel.h"
#include "plataforma/MemTable.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using plataforma::DataGrid;
using plataforma::FieldType;
using plataforma::GridColumn;
using plataforma::MemTable;

namespace {

// Grid column positions, in the order productColumns returns them; for these four fields they also
// match the table's field indices, so value(0, 2) reads the quantity.
enum Column { Code, Description, Quantity, Price };

// Only Description and Quantity are editable, and only they get the yellow background. Code and
// Price set no width, so the grid derives one from the display width, as
// defaultWidthFromDisplayWidth checks.
QList<GridColumn> productColumns() {
    const QColor yellow(0xFF, 0xFF, 0xAE);
    GridColumn code("CID_PROD", "Código");
    code.alignment = Qt::AlignRight;
    GridColumn description("CDESCRICAO", "Descrição");
    description.width = 307;
    description.background = yellow;
    description.editable = true;
    GridColumn quantity("CQTDE", "Qtde");
    quantity.width = 67;
    quantity.background = yellow;
    quantity.alignment = Qt::AlignRight;
    quantity.editable = true;
    GridColumn price("CPRECO", "Preço");
    price.alignment = Qt::AlignRight;
    return {code, description, quantity, price};
}

// The description holds at most 60 characters, which the grid hands on as the editor's maxLength.
// The price's display format turns 20 into "20,00" in the cells.
void defineFields(MemTable& table) {
    table.addField("CID_PROD", FieldType::Integer).setDisplayFormat("0");
    table.addField("CDESCRICAO", FieldType::Text, 60);
    table.addField("CQTDE", FieldType::Integer);
    table.addField("CPRECO", FieldType::Money).setDisplayFormat("###,###,##0.00");
}

// Row i gets code i, "PRODUTO i", quantity 1 and price 10·i, so with rows = 2 the second price is
// 20 and shows as "20,00". first() leaves the cursor, and with it the grid's current row, on row
// 0.
void fill(MemTable& table, int rows) {
    table.open();
    for (int i = 1; i <= rows; ++i) {
        table.append();
        table.setInteger("CID_PROD", i);
        table.setString("CDESCRICAO", QStringLiteral("PRODUTO %1").arg(i));
        table.setInteger("CQTDE", 1);
        table.setFloat("CPRECO", 10.0 * i);
        table.post();
    }
    table.first();
    // The grid sees the new rows once the event that added them is over.
    QCoreApplication::processEvents();
}

// Types as the operator does: each key goes to whatever has the focus.
void type(const QString& text) {
    // Each click goes to whatever widget has focus when it is sent, so an editor opened by the
    // first key receives the rest of the text.
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// An open editor is an index widget on the current cell; none means the grid is only browsing.
bool editing(const DataGrid& grid) {
    return grid.indexWidget(grid.currentIndex()) != nullptr;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class TestDataGrid : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closedTableShowsTitlesOnly();
    void showsFormattedValues();
    void appendedRowsReachTheGridTogether();
    void tableCursorMovesTheGrid();
    void gridMovesTheTableCursor();
    void appendAttemptRefusedSilently_data();
    void appendAttemptRefusedSilently();
    void downOnLastRowAppendsWhenAllowed();
    void letterInIntegerCellChangesNothing();
    void typedQuantityStoredOnRowChange();
    void invalidIntegerKeepsOldValue_data();
    void invalidIntegerKeepsOldValue();
    void clearedIntegerCellMakesFieldNull();
    void descriptionKeptAsTypedUpToItsLength();
    void onlyEditableColumnsEdit();
    void tabMovesBetweenEditableCells();
    void cursorMoveTakesUnconfirmedInput();
    void escapeAbandonsTheEdit();
    void disabledControlsSuspendTheGrid();
    void defaultWidthFromDisplayWidth();
    void cellPainterPaintsOverCells();
    void tableMayDieFirst();

private:
    std::unique_ptr<MemTable> m_table;
    std::unique_ptr<DataGrid> m_grid;
};

// The table gets its fields but stays closed, so a test that needs rows must call fill. The window
// is made active and focused because press and type send keys to the focused widget.
void TestDataGrid::init() {
    m_table = std::make_unique<MemTable>();
    defineFields(*m_table);
    m_grid = std::make_unique<DataGrid>();
    m_grid->setColumns(productColumns());
    m_grid->setTable(m_table.get());
    m_grid->resize(700, 300);
    m_grid->show();
    QApplication::setActiveWindow(m_grid.get());
    QVERIFY(QTest::qWaitForWindowActive(m_grid.get()));
    m_grid->setFocus();
}

// The grid goes first while its table still exists; tableMayDieFirst covers the opposite order.
void TestDataGrid::cleanup() {
    m_grid.reset();
    m_table.reset();
}

// With the table closed, the model still reports the four titled columns. Down, Insert and a digit
// must neither open the table, add a row nor open an editor.
void TestDataGrid::closedTableShowsTitlesOnly() {
    QCOMPARE(m_grid->model()->rowCount(), 0);
    QCOMPARE(m_grid->model()->columnCount(), 4);
    QCOMPARE(m_grid->model()->headerData(Description, Qt::Horizontal).toString(), "Descrição");
    press(Qt::Key_Down);
    press(Qt::Key_Insert);
    type("5");
    QVERIFY(!m_table->isOpen());
    QCOMPARE(m_grid->model()->rowCount(), 0);
    QVERIFY(!editing(*m_grid));
}

// Display text comes from the field's display format, and a background only from a column that
// sets one: Code sets none, so its BackgroundRole is an empty QVariant.
void TestDataGrid::showsFormattedValues() {
    fill(*m_table, 2);
    const QAbstractItemModel* model = m_grid->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->index(1, Price).data().toString(), "20,00");
    QCOMPARE(model->index(1, Code).data().toString(), "2");
    QCOMPARE(model->index(0, Description).data(Qt::BackgroundRole).value<QColor>(),
             QColor(0xFF, 0xFF, 0xAE));
    QCOMPARE(model->index(0, Code).data(Qt::BackgroundRole), QVariant());
}

// A thousand appends inside one call reach the model as a single rowsInserted, delivered when fill
// runs pending events. last() then moves the grid to row 999 with no event loop in between.
void TestDataGrid::appendedRowsReachTheGridTogether() {
    QSignalSpy inserted(m_grid->model(), &QAbstractItemModel::rowsInserted);
    fill(*m_table, 1000);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(m_grid->model()->rowCount(), 1000);
    QCOMPARE(m_grid->currentIndex().row(), 0);
    m_table->last();
    QCOMPARE(m_grid->currentIndex().row(), 999);
}

// Moves made on the table show up at once as the grid's current row, including a case-insensitive
// locate that finds "PRODUTO 2" at row 1. Closing the table leaves no current index.
void TestDataGrid::tableCursorMovesTheGrid() {
    fill(*m_table, 5);
    QCOMPARE(m_grid->currentIndex().row(), 0);
    m_table->moveTo(3);
    QCOMPARE(m_grid->currentIndex().row(), 3);
    m_table->locate("CDESCRICAO", "produto 2", MemTable::LocateOption::CaseInsensitive);
    QCOMPARE(m_grid->currentIndex().row(), 1);
    m_table->close();
    QVERIFY(!m_grid->currentIndex().isValid());
}

// Keys and a click on row 4's Price cell move the table's cursor: two Downs from row 0 reach row
// 2, and an Up comes back to row 1.
void TestDataGrid::gridMovesTheTableCursor() {
    fill(*m_table, 5);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(m_table->currentRow(), 2);
    press(Qt::Key_Up);
    QCOMPARE(m_table->currentRow(), 1);
    const QRect cell = m_grid->visualRect(m_grid->model()->index(4, Price));
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(m_table->currentRow(), 4);
    QCOMPARE(m_grid->currentIndex().row(), 4);
}

// Each row gives the column the cursor sits on in the last row, any text typed there first and the
// key that asks for a new row. The keys are Down below the last row, Insert, and Tab past
// Quantity, the last editable column.
void TestDataGrid::appendAttemptRefusedSilently_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::newRow("down") << int(Price) << "" << int(Qt::Key_Down);
    QTest::newRow("insert") << int(Code) << "" << int(Qt::Key_Insert);
    QTest::newRow("tab-past-the-end") << int(Quantity) << "" << int(Qt::Key_Tab);
    QTest::newRow("down-while-editing") << int(Quantity) << "3" << int(Qt::Key_Down);
    QTest::newRow("tab-while-editing") << int(Quantity) << "3" << int(Qt::Key_Tab);
}

// The new-record hook refuses every append with SilentAbort, and the grid must absorb it. No box
// appears (answered stays 0 after a short wait for a queued one), the table keeps three rows, the
// cursor stays on row 2 and the state is Browse.
void TestDataGrid::appendAttemptRefusedSilently() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, key);
    fill(*m_table, 3);
    m_table->setNewRecordHook([](MemTable&) { throw plataforma::SilentAbort(); });
    m_grid->setCurrentIndex(m_grid->model()->index(2, column));
    QCOMPARE(m_table->currentRow(), 2);
    ModalAnswer answer;
    type(typed);
    press(Qt::Key(key));
    QTest::qWait(50);
    QCOMPARE(answer.answered(), 0);
    QCOMPARE(m_table->rowCount(), 3);
    QCOMPARE(m_grid->model()->rowCount(), 3);
    QCOMPARE(m_table->currentRow(), 2);
    QCOMPARE(m_grid->currentIndex().row(), 2);
    QCOMPARE(m_table->state(), MemTable::State::Browse);
    // What was typed before the refused row is kept.
    QCOMPARE(m_table->asInteger("CQTDE"), typed.isEmpty() ? 1 : typed.toInt());
}

// Down on the last row appends row 2, leaves the table in Insert and moves the grid to the new
// row.
void TestDataGrid::downOnLastRowAppendsWhenAllowed() {
    fill(*m_table, 2);
    m_table->last();
    press(Qt::Key_Down);
    QCOMPARE(m_table->rowCount(), 3);
    QCOMPARE(m_table->state(), MemTable::State::Insert);
    QCOMPARE(m_grid->currentIndex().row(), 2);
    // Leaving a new row that nobody filled in throws it away.
    press(Qt::Key_Up);
    QCOMPARE(m_table->rowCount(), 2);
    QCOMPARE(m_grid->model()->rowCount(), 2);
    QCOMPARE(m_table->currentRow(), 1);
}

// A letter in an integer cell is not stored: the move to row 1 goes through and row 0 keeps its
// quantity of 1.
void TestDataGrid::letterInIntegerCellChangesNothing() {
    fill(*m_table, 2);
    m_grid->setCurrentIndex(m_grid->model()->index(0, Quantity));
    type("a");
    press(Qt::Key_Down);
    QCOMPARE(m_table->currentRow(), 1);
    m_table->first();
    QCOMPARE(m_table->asInteger("CQTDE"), 1);
}

// Typing on an editable cell opens an editor holding the typed text. The value reaches the table
// when the row changes, which leaves the table in Browse with 12 in field 2 of row 0.
void TestDataGrid::typedQuantityStoredOnRowChange() {
    fill(*m_table, 2);
    m_grid->setCurrentIndex(m_grid->model()->index(0, Quantity));
    type("12");
    QVERIFY(editing(*m_grid));
    press(Qt::Key_Down);
    QCOMPARE(m_table->currentRow(), 1);
    QCOMPARE(m_table->state(), MemTable::State::Browse);
    QCOMPARE(m_table->value(0, 2), plataforma::FieldValue(12));
    QCOMPARE(m_grid->model()->index(0, Quantity).data().toString(), "12");
}

// Texts the integer parser refuses: a minus sign between digits, and 2147483648, one above the
// largest 32-bit value.
void TestDataGrid::invalidIntegerKeepsOldValue_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("sign-inside") << "1-2";
    QTest::newRow("past-32-bits") << "2147483648";
}

// Leaving the row with a bad quantity shows a critical box whose text is the table's error
// message, and QTRY_COMPARE waits for that box to be answered. The stored quantity stays 1.
void TestDataGrid::invalidIntegerKeepsOldValue() {
    QFETCH(QString, typed);
    fill(*m_table, 2);
    m_grid->setCurrentIndex(m_grid->model()->index(0, Quantity));
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Records the text and icon of the box being answered; a widget that is not a QMessageBox
    // leaves the text empty and the icon unchanged.
    ModalAnswer answer([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        shown = box ? box->text() : QString();
        icon = box ? box->icon() : icon;
    });
    type(typed);
    press(Qt::Key_Down);
    QTRY_COMPARE(answer.answered(), 1);
    // The text ends in a quote, below the full stop: the box adds none.
    QCOMPARE(shown,
             QStringLiteral("'%1' is not a valid integer value for field 'CQTDE'").arg(typed));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(m_table->value(0, 2), plataforma::FieldValue(1));
}

// F2 opens the editor on the current text, Ctrl+A and Backspace empty it, and Down posts. An empty
// integer is stored as no value (monostate), and the cell shows nothing.
void TestDataGrid::clearedIntegerCellMakesFieldNull() {
    fill(*m_table, 2);
    m_grid->setCurrentIndex(m_grid->model()->index(0, Quantity));
    press(Qt::Key_F2);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    press(Qt::Key_Down);
    QVERIFY(std::holds_alternative<std::monostate>(m_table->value(0, 2)));
    QCOMPARE(m_grid->model()->index(0, Quantity).data().toString(), QString());
}

// "dipirona gotas " is 15 characters, so 75 are typed in all. The editor's maxLength of 60 keeps
// the first 60, which is 45 x's, and the lower case is stored as typed.
void TestDataGrid::descriptionKeptAsTypedUpToItsLength() {
    fill(*m_table, 2);
    m_grid->setCurrentIndex(m_grid->model()->index(0, Description));
    type("dipirona gotas " + QString(60, u'x'));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->maxLength(), 60);
    press(Qt::Key_Down);
    m_table->first();
    QCOMPARE(m_table->asString("CDESCRICAO"), "dipirona gotas " + QString(45, u'x'));
}

// Code is not editable: a digit there opens no editor and leaves the table in Browse with the code
// unchanged.
void TestDataGrid::onlyEditableColumnsEdit() {
    fill(*m_table, 2);
    m_grid->setCurrentIndex(m_grid->model()->index(0, Code));
    type("9");
    QVERIFY(!editing(*m_grid));
    QCOMPARE(m_table->asInteger("CID_PROD"), 1);
    QCOMPARE(m_table->state(), MemTable::State::Browse);
}

// Tab visits only Description and Quantity, wrapping from row 0's Quantity to row 1's Description
// and moving the table's cursor with it. Backtab crosses back over the row boundary the same way.
void TestDataGrid::tabMovesBetweenEditableCells() {
    fill(*m_table, 2);
    const QAbstractItemModel* model = m_grid->model();
    m_grid->setCurrentIndex(model->index(0, Code));
    press(Qt::Key_Tab);
    QCOMPARE(m_grid->currentIndex(), model->index(0, Description));
    press(Qt::Key_Tab);
    QCOMPARE(m_grid->currentIndex(), model->index(0, Quantity));
    press(Qt::Key_Tab);
    QCOMPARE(m_grid->currentIndex(), model->index(1, Description));
    QCOMPARE(m_table->currentRow(), 1);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(m_grid->currentIndex(), model->index(0, Quantity));

    // From inside an editor the same way, the typed value going with it.
    type("7");
    press(Qt::Key_Tab);
    QCOMPARE(m_table->currentRow(), 1);
    QCOMPARE(m_table->value(0, 2), plataforma::FieldValue(7));
}

// An editor left open on row 1 with "5" is committed when code moves the table's cursor, even with
// controls disabled. The editor closes, and after enableControls the grid is on row 0.
void TestDataGrid::cursorMoveTakesUnconfirmedInput() {
    fill(*m_table, 3);
    m_table->moveTo(1);
    m_grid->setCurrentIndex(m_grid->model()->index(1, Quantity));
    type("5");
    QVERIFY(editing(*m_grid));
    // As a batch run does from a button that takes no focus.
    m_table->disableControls();
    m_table->first();
    m_table->enableControls();
    QCOMPARE(m_table->value(1, 2), plataforma::FieldValue(5));
    QVERIFY(!editing(*m_grid));
    QCOMPARE(m_grid->currentIndex().row(), 0);
}

// Escape throws away the typed text and the edit with it: the description is back to "PRODUTO 1"
// and the table back to Browse.
void TestDataGrid::escapeAbandonsTheEdit() {
    fill(*m_table, 2);
    m_grid->setCurrentIndex(m_grid->model()->index(0, Description));
    type("novo");
    press(Qt::Key_Escape);
    QCOMPARE(m_table->asString("CDESCRICAO"), "PRODUTO 1");
    QCOMPARE(m_table->state(), MemTable::State::Browse);
}

// While controls are disabled, the model emits neither dataChanged nor modelReset and the grid
// stays on row 0. enableControls then sends one modelReset, after which every row shows the new
// quantity 4.
void TestDataGrid::disabledControlsSuspendTheGrid() {
    fill(*m_table, 3);
    QSignalSpy changed(m_grid->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(m_grid->model(), &QAbstractItemModel::modelReset);
    m_table->disableControls();
    for (m_table->first(); !m_table->eof(); m_table->next()) {
        m_table->edit();
        m_table->setInteger("CQTDE", 4);
        m_table->post();
    }
    QCOMPARE(m_grid->currentIndex().row(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(reset.count(), 0);
    m_table->first();
    m_table->enableControls();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(m_grid->currentIndex().row(), 0);
    QCOMPARE(m_grid->model()->index(2, Quantity).data().toString(), "4");
}

// A column with no width is as wide as the larger of ten '0' digits in the grid's font and its
// title in the header font, each plus 4 pixels. A 40-'W' title makes the title win, and an
// explicit width such as Description's 307 is used as given.
void TestDataGrid::defaultWidthFromDisplayWidth() {
    const QFontMetrics metrics = m_grid->fontMetrics();
    const int digits = 10 * metrics.horizontalAdvance(u'0') + 4;
    const int title = m_grid->horizontalHeader()->fontMetrics().horizontalAdvance("Código") + 4;
    QCOMPARE(m_grid->columnWidth(Code), std::max(digits, title));
    QCOMPARE(m_grid->columnWidth(Description), 307);

    QList<GridColumn> columns = productColumns();
    columns[Code].title = QString(40, u'W');
    m_grid->setColumns(columns);
    QCOMPARE(m_grid->columnWidth(Code),
             m_grid->horizontalHeader()->fontMetrics().horizontalAdvance(columns[Code].title) + 4);
}

// The cell painter runs during a repaint for cells of every row, so collecting rows gives {0, 1,
// 2} for three rows.
void TestDataGrid::cellPainterPaintsOverCells() {
    fill(*m_table, 3);
    QSet<int> rows;
    m_grid->setCellPainter([&](QPainter&, const QRect&, int row, int) { rows.insert(row); });
    m_grid->viewport()->repaint();
    QCOMPARE(rows, QSet<int>({0, 1, 2}));
}

// With the table destroyed, the grid reports no rows, repaints and takes a key without it.
void TestDataGrid::tableMayDieFirst() {
    fill(*m_table, 3);
    m_table.reset();
    QCOMPARE(m_grid->model()->rowCount(), 0);
    m_grid->viewport()->repaint();
    press(Qt::Key_Down);
}

// The tests run under plataforma::Application, constructed before the test object.
int main(int argc, char** argv) {
    plataforma::Application app(argc, argv);
    TestDataGrid test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_data_grid.moc"
