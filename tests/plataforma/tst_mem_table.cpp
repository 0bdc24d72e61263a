/*
 * Exercises MemTable, an in-memory table of typed fields, without a GUI. It covers opening and
 * closing, typed writes and reads with their conversions and limits, cursor moves and the rule
 * that any move posts a pending edit, and locate. It also covers hooks, observers, and storage
 * that must keep every value whole over thousands of rows. Most tests build a table with
 * defineFields and then call either fill, which opens it with five products, or appendSampleRows,
 * which writes the repeatable values of sampleValue so that firstWrongRow can check every cell
 * afterwards. Recorder logs each TableObserver call as a string, so tests can compare the exact
 * order of notifications.
 */
#include "plataforma/Errors.h"
#include "plataforma/MemTable.h"
#include "plataforma/TableObserver.h"

#include <QTest>
#include <functional>

using plataforma::Date;
using plataforma::Exception;
using plataforma::FieldType;
using plataforma::FieldValue;
using plataforma::MemTable;
using plataforma::Money;
using plataforma::SilentAbort;

namespace {

using namespace Qt::StringLiterals;
using Option = MemTable::LocateOption;

// A product-like table: code, bar code, description, quantity, price, date.
void defineFields(MemTable& table) {
    // Field indices follow the order added: 0 code, 1 bar code (13 characters), 2 description
    // (60), 3 quantity, 4 price, 5 date and 6 bytes. sampleValue and value(row, 2) rely on this
    // order.
    table.addField("CID_PROD", FieldType::Integer).setDisplayFormat("0");
    table.addField("CBARRAS", FieldType::Text, 13);
    table.addField("CDESCRICAO", FieldType::Text, 60);
    table.addField("CQTDE", FieldType::Integer);
    table.addField("CPRECO", FieldType::Money).setDisplayFormat("###,###,##0.00");
    table.addField("CVLD_PRO", FieldType::Date).setDisplayFormat("dd/mm/yyyy");
    table.addField("ARQUIVO", FieldType::Blob);
}

// Price, date and bytes are not written, so they stay empty.
void appendProduct(MemTable& table, int code, const QString& barCode, const QString& description,
                   int quantity = 1) {
    table.append();
    table.setInteger("CID_PROD", code);
    table.setString("CBARRAS", barCode);
    table.setString("CDESCRICAO", description);
    table.setInteger("CQTDE", quantity);
    table.post();
}

// Five rows, as the search's examples have them.
void fill(MemTable& table) {
    // Rows 0–4 (recNo 1–5) get codes 1–5. The bar codes "0789" and "789" differ only by a leading
    // zero, and "DIPIRONA 500MG" and "Dipirona gotas" differ in case; the locate cases use both
    // pairs. The cursor ends on the last row.
    defineFields(table);
    table.open();
    appendProduct(table, 1, "0789", "AAS INFANTIL");
    appendProduct(table, 2, "789", "BUSCOPAN");
    appendProduct(table, 3, "7891", "DIPIRONA 500MG");
    appendProduct(table, 4, "7892", "ENGOV");
    appendProduct(table, 5, "7893", "Dipirona gotas");
}

// Texts a packed row must give back whole: Latin-1 ones, kept a byte per
// character, and others kept in UTF-16, of odd and even lengths, empty, and
// at the description's size.
const QStringList SampleTexts = {u"DIPIRONA"_s,     u"Açúcar µg ÿ"_s, u"€ 1,00"_s,
                                 u"A–Œ"_s,          u"💊 CX"_s,        u""_s,
                                 QString(60, u'ç'), u"x"_s,           QString(59, u'a') + u'€'};

// What field of row holds in a long table of defineFields: every type, about
// one value in five empty, texts and bytes of varied lengths.
FieldValue sampleValue(int row, int field) {
    // (row + field) % 5 == 0 empties about a fifth of the cells along a diagonal, so each field is
    // empty on a different set of rows. Row 4097, for example, is empty only in field 3.
    if ((row + field) % 5 == 0)
        return {};
    switch (field) {
    case 0:
        return row;
    case 1:
        return QString::number(row);
    case 2:
        return SampleTexts[row % SampleTexts.size()];
    case 3:
        return -row;
    case 4:
        // A unit is a ten-thousandth, since fromUnits(125000) reads as 12.5. Row 4097 gives -903 ×
        // 1234500 = -1114753500 units, shown as "-111.475,35".
        return Money::fromUnits((row - 5000) * qint64{1234500});
    case 5:
        return Date::fromDayNumber(row - 3000);
    default:
        // Gives row % 7 bytes, each the low byte of row; row 4097 gives two bytes of value 1.
        return QByteArray(row % 7, static_cast<char>(row));
    }
}

// Picks the setter by the value's alternative and sends the empty value through setNull, so
// writing a sampleValue reproduces it exactly.
void write(MemTable& table, int field, const FieldValue& value) {
    if (const auto* number = std::get_if<qint32>(&value))
        table.setInteger(field, *number);
    else if (const auto* money = std::get_if<Money>(&value))
        table.setMoney(field, *money);
    else if (const auto* date = std::get_if<Date>(&value))
        table.setDate(field, *date);
    else if (const auto* text = std::get_if<QString>(&value))
        table.setString(field, *text);
    else if (const auto* bytes = std::get_if<QByteArray>(&value))
        table.setBytes(field, *bytes);
    else
        table.setNull(field);
}

// Starts at the current row count, so it can extend a table that already holds sample rows; each
// row's values depend only on its index.
void appendSampleRows(MemTable& table, int rows) {
    for (int row = table.rowCount(); row < rows; ++row) {
        table.append();
        for (int field = 0; field < table.fieldCount(); ++field)
            write(table, field, sampleValue(row, field));
        table.post();
    }
}

// The first row that does not hold its sample values, or -1.
int firstWrongRow(const MemTable& table) {
    for (int row = 0; row < table.rowCount(); ++row)
        for (int field = 0; field < table.fieldCount(); ++field)
            if (table.value(row, field) != sampleValue(row, field))
                return row;
    return -1;
}

// onCommit lets a test run code at the moment the table asks its observers to commit pending
// input.
struct Recorder : plataforma::TableObserver {
    QStringList events;
    std::function<void()> onCommit;

    void rowsReset() override { events << "reset"; }
    void rowChanged(int row) override { events << QStringLiteral("changed %1").arg(row); }
    void rowInserted(int row) override { events << QStringLiteral("inserted %1").arg(row); }
    void rowRemoved(int row) override { events << QStringLiteral("removed %1").arg(row); }
    void currentRowChanged(int row) override { events << QStringLiteral("current %1").arg(row); }
    void controlsEnabled() override { events << "enabled"; }
    void commitPendingInput() override {
        if (onCommit)
            onCommit();
    }
};

} // namespace

class TestMemTable : public QObject {
    Q_OBJECT

private slots:
    void closedTableRefusesOperations_data();
    void closedTableRefusesOperations();
    void closedTableAnswersQueries();
    void typedWritesAndReads();
    void fieldNamesIgnoreCase();
    void emptyFieldsReadAsZero();
    void textIsCutToSize();
    void moneyIsRoundedWhenStored_data();
    void moneyIsRoundedWhenStored();
    void moneyOutOfRangeIsRefused_data();
    void moneyOutOfRangeIsRefused();
    void integerFromText_data();
    void integerFromText();
    void invalidIntegerTextIsRefused_data();
    void invalidIntegerTextIsRefused();
    void wrongTypeIsRefused();
    void everyCursorMovePostsPendingEdit_data();
    void everyCursorMovePostsPendingEdit();
    void unchangedNewRowIsCancelledByAMove();
    void cancelRestoresTheRow();
    void walkVisitsEveryRowOnce();
    void walkOfEmptyTable();
    void priorAndNextStopAtTheEnds();
    void locate_data();
    void locate();
    void locateFailureLeavesCursor();
    void closeDropsEveryRow();
    void newRecordHookRefusesTheRow();
    void editOnEmptyTableAppends();
    void afterScrollHookRunsOnMoves();
    void disabledControlsHearNothing();
    void observerCommitsPendingInputOnPost();
    void observerHearsRowsAndCursor();
    void observerHearsDestruction();
    void valuesOfEveryTypeSurviveManyRows();
    void textsKeepEveryCharacter_data();
    void textsKeepEveryCharacter();
    void rewrittenTextsLeaveTheOtherRowsWhole();
    void cancelledNewRowLeavesNothingBehind_data();
    void cancelledNewRowLeavesNothingBehind();
};

void TestMemTable::closedTableRefusesOperations_data() {
    QTest::addColumn<std::function<void(MemTable&)>>("operation");
    using Op = std::function<void(MemTable&)>;
    QTest::newRow("first") << Op([](MemTable& t) { t.first(); });
    QTest::newRow("next") << Op([](MemTable& t) { t.next(); });
    QTest::newRow("append") << Op([](MemTable& t) { t.append(); });
    QTest::newRow("edit") << Op([](MemTable& t) { t.edit(); });
    QTest::newRow("post") << Op([](MemTable& t) { t.post(); });
    QTest::newRow("locate") << Op([](MemTable& t) { t.locate("CBARRAS", "789"); });
    QTest::newRow("read") << Op([](MemTable& t) { t.asInteger("CQTDE"); });
    QTest::newRow("write") << Op([](MemTable& t) { t.setInteger("CQTDE", 1); });
}

// Each operation on a table that has fields but was never opened throws Exception and leaves the
// table closed.
void TestMemTable::closedTableRefusesOperations() {
    QFETCH(std::function<void(MemTable&)>, operation);
    MemTable table;
    defineFields(table);
    QVERIFY_THROWS_EXCEPTION(Exception, operation(table));
    QVERIFY(!table.isOpen());
}

// Queries, unlike operations, answer on a closed table: no rows, eof true, recNo 0 and empty
// display text.
void TestMemTable::closedTableAnswersQueries() {
    MemTable table;
    defineFields(table);
    QCOMPARE(table.state(), MemTable::State::Inactive);
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(table.isEmpty());
    QVERIFY(table.eof());
    QCOMPARE(table.recNo(), 0);
    QCOMPARE(table.displayText(0, 0), QString());
}

// recNo counts from 1, while the row passed to displayText and editText counts from 0. Field names
// may be given in any case.
void TestMemTable::typedWritesAndReads() {
    MemTable table;
    defineFields(table);
    table.open();
    table.append();
    table.setInteger("CID_PROD", 1234);
    table.setString("cdescricao", "DIPIRONA");
    table.setMoney("CPRECO", Money::fromUnits(125000));
    table.setDate("CVLD_PRO", *Date::fromQDate(QDate(2024, 12, 31)));
    table.setBytes("ARQUIVO", QByteArray("\0\1", 2));
    table.post();
    QCOMPARE(table.state(), MemTable::State::Browse);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.recNo(), 1);
    QCOMPARE(table.asInteger("CID_PROD"), 1234);
    QCOMPARE(table.asString("CDESCRICAO"), "DIPIRONA");
    QCOMPARE(table.asMoney("CPRECO"), Money::fromUnits(125000));
    QCOMPARE(table.asFloat("CPRECO"), 12.5);
    QCOMPARE(table.asDate("CVLD_PRO").toQDate(), QDate(2024, 12, 31));
    QCOMPARE(table.asBytes("ARQUIVO"), QByteArray("\0\1", 2));
    QCOMPARE(table.displayText(0, table.fieldIndex("CPRECO")), "12,50");
    QCOMPARE(table.displayText(0, table.fieldIndex("CVLD_PRO")), "31/12/2024");
    QCOMPARE(table.editText(0, table.fieldIndex("CID_PROD")), "1234");
}

// Lookup ignores case also for non-ASCII letters, whether the name arrives as UTF-8 or Latin-1. An
// unknown name gives -1, and adding a name that differs only in case throws.
void TestMemTable::fieldNamesIgnoreCase() {
    MemTable table;
    table.addField("CQTDE", FieldType::Integer);
    table.addField(QString::fromUtf8("Preço"), FieldType::Money);
    QCOMPARE(table.fieldIndex("cqtde"), 0);
    QCOMPARE(table.fieldIndex(QStringLiteral("CQTDE")), 0);
    QCOMPARE(table.fieldIndex(QString::fromUtf8("PREÇO")), 1);
    QCOMPARE(table.fieldIndex(u8"preço"), 1);
    QCOMPARE(table.fieldIndex(QLatin1StringView("Pre\xE7o")), 1);
    QCOMPARE(table.fieldIndex("CQTD"), -1);
    QVERIFY_THROWS_EXCEPTION(Exception, table.addField("cqtde", FieldType::Text, 5));
}

// An empty field reads as zero of its type: 0, empty text, Money(), and a Date() that converts to
// 30 December 1899. Its display text is empty, not a formatted zero.
void TestMemTable::emptyFieldsReadAsZero() {
    MemTable table;
    defineFields(table);
    table.open();
    QCOMPARE(table.asInteger("CQTDE"), 0);
    table.append();
    table.setInteger("CID_PROD", 1);
    table.post();
    QVERIFY(table.isNull("CQTDE"));
    QCOMPARE(table.asInteger("CQTDE"), 0);
    QCOMPARE(table.asFloat("CQTDE"), 0.0);
    QCOMPARE(table.asString("CDESCRICAO"), QString());
    QCOMPARE(table.asMoney("CPRECO"), Money());
    QCOMPARE(table.asDate("CVLD_PRO"), Date());
    QCOMPARE(table.asDate("CVLD_PRO").toQDate(), QDate(1899, 12, 30));
    QCOMPARE(table.displayText(0, table.fieldIndex("CVLD_PRO")), QString());
    QCOMPARE(table.displayText(0, table.fieldIndex("CPRECO")), QString());

    table.edit();
    table.setNull("CID_PROD");
    table.post();
    QVERIFY(table.isNull("CID_PROD"));
}

// Texts longer than the field are cut, not refused: 17 bar-code digits keep the first 13.
void TestMemTable::textIsCutToSize() {
    MemTable table;
    defineFields(table);
    table.open();
    table.append();
    table.setString("CBARRAS", "78912345678901234");
    table.setString("CDESCRICAO", QString(70, u'x'));
    table.post();
    QCOMPARE(table.asString("CBARRAS"), "7891234567890");
    QCOMPARE(table.asString("CDESCRICAO").size(), 60);
}

// Prices keep two decimals. 12.555 and 12.565 both become 12,56, which is what rounding half to
// even on the decimal digits gives, and 999999999.99 is accepted.
void TestMemTable::moneyIsRoundedWhenStored_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12.555") << 12.555 << "12,56";
    QTest::newRow("12.565") << 12.565 << "12,56";
    QTest::newRow("12.5") << 12.5 << "12,50";
    QTest::newRow("largest") << 999999999.99 << "999.999.999,99";
}

// A unit is a ten-thousandth, so units() % 100 == 0 shows that nothing beyond cents was stored.
void TestMemTable::moneyIsRoundedWhenStored() {
    QFETCH(double, value);
    QFETCH(QString, shown);
    MemTable table;
    defineFields(table);
    table.open();
    table.append();
    table.setFloat("CPRECO", value);
    table.post();
    QCOMPARE(table.displayText(0, table.fieldIndex("CPRECO")), shown);
    QCOMPARE(table.asMoney("CPRECO").units() % 100, 0);
}

// 1e9 is refused, one above the accepted 999999999.99, and so is infinity.
void TestMemTable::moneyOutOfRangeIsRefused_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("1E15") << 1e15;
    QTest::newRow("ten-digits") << 1e9;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
}

// A refused write, by setFloat or by setInteger on the money field, throws and leaves the earlier
// 7.0 in place.
void TestMemTable::moneyOutOfRangeIsRefused() {
    QFETCH(double, value);
    MemTable table;
    defineFields(table);
    table.open();
    table.append();
    table.setFloat("CPRECO", 7.0);
    QVERIFY_THROWS_EXCEPTION(Exception, table.setFloat("CPRECO", value));
    QVERIFY_THROWS_EXCEPTION(Exception, table.setInteger("CPRECO", 1'000'000'000));
    QCOMPARE(table.asFloat("CPRECO"), 7.0);
}

// An empty text clears the field to null rather than being refused.
void TestMemTable::integerFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("null");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "12" << false << 12;
    QTest::newRow("signed") << "-3" << false << -3;
    QTest::newRow("largest") << "2147483647" << false << 2147483647;
    QTest::newRow("cleared") << "" << true << 0;
}

// setString on an integer field parses the text; fill left the cursor on the last row, which edit
// then changes.
void TestMemTable::integerFromText() {
    QFETCH(QString, text);
    QFETCH(bool, null);
    QFETCH(int, value);
    MemTable table;
    fill(table);
    table.edit();
    table.setString("CQTDE", text);
    table.post();
    QCOMPARE(table.isNull("CQTDE"), null);
    QCOMPARE(table.asInteger("CQTDE"), value);
}

// A blank is refused, while the empty text nulls the field; 2147483648 is one past the largest
// 32-bit value.
void TestMemTable::invalidIntegerTextIsRefused_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("sign-inside") << "1-2";
    QTest::newRow("past-largest") << "2147483648";
    QTest::newRow("letter") << "a";
    QTest::newRow("blank") << " ";
}

// The error text quotes the input and names the field, with no full stop, and the field keeps its
// old value 1.
void TestMemTable::invalidIntegerTextIsRefused() {
    QFETCH(QString, text);
    MemTable table;
    fill(table);
    table.edit();
    try {
        table.setString("CQTDE", text);
        QFAIL("the text was taken");
    } catch (const Exception& e) {
        QCOMPARE(e.message(),
                 QStringLiteral("'%1' is not a valid integer value for field 'CQTDE'").arg(text));
    }
    QCOMPARE(table.asInteger("CQTDE"), 1);
}

// Unlike an integer field, the money field takes no text. A date written to or read from a
// non-date field, an integer read from text and an unknown field name all throw.
void TestMemTable::wrongTypeIsRefused() {
    MemTable table;
    fill(table);
    table.edit();
    QVERIFY_THROWS_EXCEPTION(Exception, table.setString("CPRECO", "1,00"));
    QVERIFY_THROWS_EXCEPTION(Exception, table.setDate("CQTDE", Date()));
    QVERIFY_THROWS_EXCEPTION(Exception, table.asDate("CQTDE"));
    QVERIFY_THROWS_EXCEPTION(Exception, table.asInteger("CDESCRICAO"));
    QVERIFY_THROWS_EXCEPTION(Exception, table.asInteger("NO_SUCH_FIELD"));
}

// Every kind of move, including a failed locate and append, must post the pending edit first.
void TestMemTable::everyCursorMovePostsPendingEdit_data() {
    QTest::addColumn<std::function<void(MemTable&)>>("move");
    using Op = std::function<void(MemTable&)>;
    QTest::newRow("first") << Op([](MemTable& t) { t.first(); });
    QTest::newRow("prior") << Op([](MemTable& t) { t.prior(); });
    QTest::newRow("next") << Op([](MemTable& t) { t.next(); });
    QTest::newRow("last") << Op([](MemTable& t) { t.last(); });
    QTest::newRow("move-to") << Op([](MemTable& t) { t.moveTo(0); });
    QTest::newRow("locate-found") << Op([](MemTable& t) { t.locate("CBARRAS", "7891"); });
    QTest::newRow("locate-not-found") << Op([](MemTable& t) { t.locate("CBARRAS", "x"); });
    QTest::newRow("append") << Op([](MemTable& t) { t.append(); });
}

// The second moveTo, edit and cancel show that 12 was posted into row 1, not just held by the
// edit. The cancel after the move drops append's new row and must not undo the posted 12.
void TestMemTable::everyCursorMovePostsPendingEdit() {
    QFETCH(std::function<void(MemTable&)>, move);
    MemTable table;
    fill(table);
    table.moveTo(1);
    table.edit();
    table.setInteger("CQTDE", 12);
    move(table);
    QCOMPARE_NE(table.state(), MemTable::State::Edit);
    QCOMPARE(table.value(1, table.fieldIndex("CQTDE")), plataforma::FieldValue(12));
    table.cancel();
    table.moveTo(1);
    table.edit();
    table.cancel();
    QCOMPARE(table.asInteger("CQTDE"), 12);
}

// append adds at the end, row 5, wherever the cursor was. A new row left untouched is dropped by
// the next move; cancel drops it too and returns the cursor to the row it left, here 2.
void TestMemTable::unchangedNewRowIsCancelledByAMove() {
    MemTable table;
    fill(table);
    table.moveTo(2);
    table.append();
    QCOMPARE(table.rowCount(), 6);
    QCOMPARE(table.currentRow(), 5);
    table.first();
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.currentRow(), 0);
    QCOMPARE(table.state(), MemTable::State::Browse);

    table.moveTo(2);
    table.append();
    table.cancel();
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.currentRow(), 2);
}

// cancel restores both a changed text and a field set to null on the row fill left current,
// "Dipirona gotas".
void TestMemTable::cancelRestoresTheRow() {
    MemTable table;
    fill(table);
    table.edit();
    table.setString("CDESCRICAO", "outro");
    table.setNull("CQTDE");
    table.cancel();
    QCOMPARE(table.asString("CDESCRICAO"), "Dipirona gotas");
    QCOMPARE(table.asInteger("CQTDE"), 1);
    QCOMPARE(table.state(), MemTable::State::Browse);
}

// next from the last row sets eof without moving, so after the walk recNo stays 5.
void TestMemTable::walkVisitsEveryRowOnce() {
    MemTable table;
    fill(table);
    QList<int> codes;
    for (table.first(); !table.eof(); table.next())
        codes << table.asInteger("CID_PROD");
    QCOMPARE(codes, QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(table.recNo(), 5);
}

// On an empty open table the cursor is at both bof and eof with recNo 0, and next keeps it there.
void TestMemTable::walkOfEmptyTable() {
    MemTable table;
    defineFields(table);
    table.open();
    table.first();
    QVERIFY(table.eof());
    QVERIFY(table.bof());
    QCOMPARE(table.recNo(), 0);
    table.next();
    QVERIFY(table.eof());
}

// prior at the first row and next at the last set bof or eof without moving; a real move clears
// both.
void TestMemTable::priorAndNextStopAtTheEnds() {
    MemTable table;
    fill(table);
    table.first();
    table.prior();
    QCOMPARE(table.recNo(), 1);
    QVERIFY(table.bof());
    table.last();
    table.next();
    QCOMPARE(table.recNo(), 5);
    QVERIFY(table.eof());
    table.prior();
    QCOMPARE(table.recNo(), 4);
    QVERIFY(!table.eof());
    QVERIFY(!table.bof());
}

// The rows are 1 "0789" AAS INFANTIL, 2 "789" BUSCOPAN, 3 "7891" DIPIRONA 500MG, 4 "7892" ENGOV
// and 5 "7893" Dipirona gotas, and found is the expected recNo, 0 for none. "dip" with both
// options finds 3 before 5, case-sensitive "Dip" finds only 5, and a partial key matches only from
// the start of the text.
void TestMemTable::locate_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("found");
    const int both = int(Option::CaseInsensitive) | int(Option::PartialKey);
    QTest::newRow("exact-bar-code") << "CBARRAS"
                                    << "0789" << 0 << 1;
    QTest::newRow("exact-no-partial-match") << "CBARRAS"
                                            << "078" << 0 << 0;
    QTest::newRow("exact-leading-zero-matters") << "CBARRAS"
                                                << "789" << 0 << 2;
    QTest::newRow("exact-case-matters") << "CDESCRICAO"
                                        << "engov" << 0 << 0;
    QTest::newRow("case-insensitive") << "CDESCRICAO"
                                      << "engov" << int(Option::CaseInsensitive) << 4;
    QTest::newRow("partial-case-matters") << "CDESCRICAO"
                                          << "Dip" << int(Option::PartialKey) << 5;
    QTest::newRow("partial-and-case-insensitive") << "CDESCRICAO"
                                                  << "dip" << both << 3;
    QTest::newRow("only-from-the-beginning") << "CDESCRICAO"
                                             << "500MG" << both << 0;
    QTest::newRow("key-longer-than-text") << "CDESCRICAO"
                                          << "engov forte" << both << 0;
    QTest::newRow("integer-field") << "CID_PROD"
                                   << "4" << 0 << 4;
}

// A failed search leaves the cursor where first() put it, at recNo 1.
void TestMemTable::locate() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, options);
    QFETCH(int, found);
    MemTable table;
    fill(table);
    table.first();
    const bool ok = table.locate(field, value, MemTable::LocateOptions::fromInt(options));
    QCOMPARE(ok, found > 0);
    QCOMPARE(table.recNo(), found > 0 ? found : 1);
}

// Besides keeping the cursor on row 3, a failed locate runs no after-scroll hook.
void TestMemTable::locateFailureLeavesCursor() {
    MemTable table;
    fill(table);
    table.moveTo(3);
    int scrolls = 0;
    table.setAfterScrollHook([&](MemTable&) { ++scrolls; });
    QVERIFY(!table.locate("CDESCRICAO", "xyz", Option::CaseInsensitive | Option::PartialKey));
    QCOMPARE(table.currentRow(), 3);
    QCOMPARE(scrolls, 0);
}

// close drops the rows and the pending edit but keeps all seven fields; reopening gives an empty
// table in Browse.
void TestMemTable::closeDropsEveryRow() {
    MemTable table;
    fill(table);
    table.edit();
    table.setInteger("CQTDE", 9);
    table.close();
    QVERIFY(!table.isOpen());
    QCOMPARE(table.rowCount(), 0);
    table.open();
    QVERIFY(table.isEmpty());
    QCOMPARE(table.recNo(), 0);
    QCOMPARE(table.fieldCount(), 7);
    QCOMPARE(table.state(), MemTable::State::Browse);
}

// A hook that throws SilentAbort makes append throw it too: no row is added, the cursor stays on
// row 2 and no observer is told anything. An empty hook lets append through again.
void TestMemTable::newRecordHookRefusesTheRow() {
    MemTable table;
    fill(table);
    Recorder recorder;
    table.addObserver(&recorder);
    table.moveTo(2);
    recorder.events.clear();
    table.setNewRecordHook([](MemTable&) { throw SilentAbort(); });
    QVERIFY_THROWS_EXCEPTION(SilentAbort, table.append());
    QCOMPARE(table.rowCount(), 5);
    QCOMPARE(table.currentRow(), 2);
    QCOMPARE(table.state(), MemTable::State::Browse);
    QCOMPARE(recorder.events, QStringList());
    table.removeObserver(&recorder);

    table.setNewRecordHook({});
    table.append();
    QCOMPARE(table.rowCount(), 6);
}

// edit on an empty table starts a new row and so runs the new-record hook. The hook's SilentAbort
// leaves the table empty and in Browse.
void TestMemTable::editOnEmptyTableAppends() {
    MemTable table;
    defineFields(table);
    table.open();
    table.setNewRecordHook([](MemTable&) { throw SilentAbort(); });
    QVERIFY_THROWS_EXCEPTION(SilentAbort, table.edit());
    QVERIFY(table.isEmpty());
    QCOMPARE(table.state(), MemTable::State::Browse);
}

// The hook runs after each move that changes the row. last() from row 4, already the last row,
// adds nothing, giving 0, 1, 4.
void TestMemTable::afterScrollHookRunsOnMoves() {
    MemTable table;
    fill(table);
    QList<int> rows;
    table.setAfterScrollHook([&](MemTable& t) { rows << t.currentRow(); });
    table.first();
    table.next();
    table.locate("CBARRAS", "7893");
    table.last();
    QCOMPARE(rows, QList<int>({0, 1, 4}));
}

// disableControls nests. After two calls, the first enableControls still leaves controls disabled
// and observers hear nothing; the second sends a single "enabled", and an extra one sends nothing
// more.
void TestMemTable::disabledControlsHearNothing() {
    MemTable table;
    fill(table);
    Recorder recorder;
    table.addObserver(&recorder);
    table.disableControls();
    table.disableControls();
    for (table.first(); !table.eof(); table.next()) {
        table.edit();
        table.setInteger("CQTDE", 0);
        table.post();
    }
    table.enableControls();
    QVERIFY(table.controlsDisabled());
    QCOMPARE(recorder.events, QStringList());
    table.enableControls();
    QCOMPARE(recorder.events, QStringList({"enabled"}));
    table.enableControls();
    QCOMPARE(recorder.events, QStringList({"enabled"}));
    table.removeObserver(&recorder);
}

// commitPendingInput is called when the pending edit is posted, also by a move with controls
// disabled, so the "7" written there is stored. If the commit throws, here over "1-2", post throws
// and the table stays in Edit.
void TestMemTable::observerCommitsPendingInputOnPost() {
    MemTable table;
    fill(table);
    Recorder recorder;
    table.addObserver(&recorder);
    table.moveTo(0);
    table.edit();
    recorder.onCommit = [&] {
        table.setString("CQTDE", "7");
    };
    // A move with controls disabled still takes what the operator typed.
    table.disableControls();
    table.first();
    table.enableControls();
    recorder.onCommit = {};
    QCOMPARE(table.asInteger("CQTDE"), 7);

    table.edit();
    recorder.onCommit = [&] {
        table.setString("CQTDE", "1-2");
    };
    QVERIFY_THROWS_EXCEPTION(Exception, table.post());
    QCOMPARE(table.state(), MemTable::State::Edit);
    table.removeObserver(&recorder);
}

// open sends "reset", and append sends "inserted 0" then "current 0". The two "changed 0" come
// while the value is written and posted, and the second append sends "inserted 1" and "current 1".
// cancel sends "removed 1" and "current 0", and close sends "reset" and "current -1".
void TestMemTable::observerHearsRowsAndCursor() {
    MemTable table;
    defineFields(table);
    Recorder recorder;
    table.addObserver(&recorder);
    table.open();
    table.append();
    table.setInteger("CQTDE", 1);
    table.post();
    table.append();
    table.cancel();
    table.close();
    QCOMPARE(recorder.events, QStringList({"reset", "inserted 0", "current 0", "changed 0",
                                           "changed 0", "inserted 1", "current 1", "removed 1",
                                           "current 0", "reset", "current -1"}));
    table.removeObserver(&recorder);
}

// An observer still registered when the table is destroyed is told through tableDestroyed.
void TestMemTable::observerHearsDestruction() {
    struct Watcher : plataforma::TableObserver {
        bool gone = false;
        void tableDestroyed() override { gone = true; }
    } watcher;
    {
        MemTable table;
        table.addObserver(&watcher);
    }
    QVERIFY(watcher.gone);
}

// 10000 rows span several blocks of 4096 rows, the size the cancelled-row cases name, with rows
// 4095 and 4096 on either side of a boundary. isNull must agree with sampleValue, whose index 0 is
// the empty value. Row 4097 holds SampleTexts[4097 % 9], "€ 1,00", and 4097 % 7 = 2 bytes of value
// 1.
void TestMemTable::valuesOfEveryTypeSurviveManyRows() {
    MemTable table;
    defineFields(table);
    table.open();
    appendSampleRows(table, 10000);
    QCOMPARE(firstWrongRow(table), -1);
    for (const int row : {0, 4095, 4096, 9999}) {
        table.moveTo(row);
        for (int field = 0; field < table.fieldCount(); ++field)
            QCOMPARE(table.isNull(field), sampleValue(row, field).index() == 0);
    }
    table.moveTo(4097);
    QCOMPARE(table.asString("CDESCRICAO"), u"€ 1,00"_s);
    QCOMPARE(table.asMoney("CPRECO"), Money::fromUnits(-903 * qint64{1234500}));
    QCOMPARE(table.displayText(4097, table.fieldIndex("CPRECO")), "-111.475,35");
    QCOMPARE(table.asBytes("ARQUIVO"), QByteArray("\1\1"));
}

// Each case pairs a text with a key in another case and a partial key. "latin-1-upper-outside"
// uses capitals that lie outside Latin-1 (Μ for µ, Ÿ for ÿ), and the empty case skips the partial
// search.
void TestMemTable::textsKeepEveryCharacter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("partialKey");
    QTest::newRow("latin-1") << u"AÇÚCAR µG ÿ"_s << u"açúcar µg ÿ"_s << u"aÇú"_s;
    QTest::newRow("latin-1-upper-outside") << u"açúcar µg ÿ"_s << u"AÇÚCAR ΜG Ÿ"_s << u"AÇ"_s;
    QTest::newRow("euro") << u"€ 1,00"_s << u"€ 1,00"_s << u"€"_s;
    QTest::newRow("dash") << u"A–B"_s << u"a–b"_s << u"a–"_s;
    QTest::newRow("code-page-letters") << u"ŒUVRE Š"_s << u"œuvre š"_s << u"œu"_s;
    QTest::newRow("surrogates") << u"💊 cx"_s << u"💊 CX"_s << u"💊"_s;
    QTest::newRow("at-size") << QString(59, u'ç') + u'€' << QString(59, u'Ç') + u'€' << u"çççç"_s;
    QTest::newRow("empty") << QString(u""_s) << QString(u""_s) << QString();
}

// The text goes into row 5 (recNo 6) between Latin-1 descriptions. It must read back, show for
// editing, and be found both exactly and ignoring case, while the key with an extra 'x' is not
// found.
void TestMemTable::textsKeepEveryCharacter() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, partialKey);
    MemTable table;
    fill(table);
    // An odd number of Latin-1 bytes just before, for a UTF-16 text to be put past.
    appendProduct(table, 6, "789", text);
    // A row written after the text checks that storing it leaves the next description whole.
    appendProduct(table, 7, "78", "ÚLTIMO");
    QCOMPARE(table.value(5, 2), FieldValue(text));
    QCOMPARE(table.editText(5, 2), text);
    QCOMPARE(table.value(6, 2), FieldValue(u"ÚLTIMO"_s));
    table.first();
    QVERIFY(table.locate("CDESCRICAO", text));
    QCOMPARE(table.recNo(), 6);
    QCOMPARE(table.asString("CDESCRICAO"), text);
    table.first();
    QVERIFY(table.locate("CDESCRICAO", key, Option::CaseInsensitive));
    QCOMPARE(table.recNo(), 6);
    table.first();
    QCOMPARE(table.locate("CDESCRICAO", key + u'x', Option::CaseInsensitive), false);
    if (!partialKey.isEmpty()) {
        QVERIFY(
            table.locate("CDESCRICAO", partialKey, Option::CaseInsensitive | Option::PartialKey));
        QCOMPARE(table.recNo(), 6);
    }
}

// Row 100 is rewritten 4000 times with texts of varying length and character set, 0–49 bytes, and
// a bar code that is null on every third pass. The last pass, i = 3999, leaves "ab", "3999" (3999
// % 3 is 0) and 49 bytes. Row 100 is then restored and a cancelled edit of row 4500 must change
// nothing, so every row ends at its sample values.
void TestMemTable::rewrittenTextsLeaveTheOtherRowsWhole() {
    MemTable table;
    defineFields(table);
    table.open();
    appendSampleRows(table, 5000);
    // Far more text thrown away than the block keeps, so that its texts are
    // packed again several times over.
    const QStringList rewrites = {QString(60, u'ç'), u"€"_s, QString(60, u'€'), u""_s, u"ab"_s};
    table.moveTo(100);
    for (int i = 0; i < 4000; ++i) {
        table.edit();
        table.setString("CDESCRICAO", rewrites[i % rewrites.size()]);
        table.setBytes("ARQUIVO", QByteArray(i % 50, 'b'));
        if (i % 3 == 1)
            table.setNull("CBARRAS");
        else
            table.setString("CBARRAS", QString::number(i));
        table.post();
    }
    QCOMPARE(table.asString("CDESCRICAO"), rewrites[3999 % rewrites.size()]);
    QCOMPARE(table.asString("CBARRAS"), "3999");
    QCOMPARE(table.asBytes("ARQUIVO"), QByteArray(3999 % 50, 'b'));

    table.edit();
    for (int field = 0; field < table.fieldCount(); ++field)
        write(table, field, sampleValue(100, field));
    table.post();
    table.moveTo(4500);
    table.edit();
    table.setString("CDESCRICAO", QString(60, u'€'));
    table.setNull("CID_PROD");
    table.setBytes("ARQUIVO", "outro");
    table.cancel();
    QCOMPARE(firstWrongRow(table), -1);
}

// With 4096 rows the new row is the first of a new block; with 4100 it falls inside one.
void TestMemTable::cancelledNewRowLeavesNothingBehind_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("first-of-its-block") << 4096;
    QTest::newRow("inside-a-block") << 4100;
}

// A cancelled new row leaves the count unchanged, and the next new row starts all null, with none
// of the cancelled row's values. No earlier row is touched.
void TestMemTable::cancelledNewRowLeavesNothingBehind() {
    QFETCH(int, rows);
    MemTable table;
    defineFields(table);
    table.open();
    appendSampleRows(table, rows);
    table.append();
    for (int field = 0; field < table.fieldCount(); ++field)
        write(table, field, sampleValue(rows + 1, field));
    table.cancel();
    QCOMPARE(table.rowCount(), rows);
    table.append();
    for (int field = 0; field < table.fieldCount(); ++field)
        QVERIFY(table.isNull(field));
    table.cancel();
    QCOMPARE(firstWrongRow(table), -1);
}

// The table tests need only a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestMemTable)
#include "tst_mem_table.moc"
