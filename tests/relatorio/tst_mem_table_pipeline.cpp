/*
 * Checks that MemTablePipeline presents a MemTable under a given name: field names, types and
 * display formats by index, values and formatted text by row and column, and opening of the table.
 */
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/MemTablePipeline.h"

#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;
using plataforma::FieldType;
using plataforma::FieldValue;
using plataforma::MemTable;
using plataforma::Money;

class TestMemTablePipeline : public QObject {
    Q_OBJECT

private slots:
    void exposesEveryFieldByName();
    void readsRowsWithoutMovingTheTableCursor();
    void opensAClosedTable();
};

void TestMemTablePipeline::exposesEveryFieldByName() {
    MemTable table;
    table.addField("CID_PROD", FieldType::Integer).setDisplayFormat(u"0"_s);
    table.addField("CDESCRICAO", FieldType::Text, 60);
    table.addField("CPRECOPRAT", FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
    const MemTablePipeline pipeline(u"Selecionados"_s, table);
    QCOMPARE(pipeline.name(), u"Selecionados"_s);
    QCOMPARE(pipeline.fieldCount(), 3);
    QCOMPARE(pipeline.fieldName(2), u"CPRECOPRAT"_s);
    // Field lookup ignores case, and an unknown name gives -1.
    QCOMPARE(pipeline.fieldIndex(u"cdescricao"), 1);
    QCOMPARE(pipeline.fieldIndex(u"CLOTE"), -1);
    QCOMPARE(pipeline.fieldType(2), FieldType::Money);
    QCOMPARE(pipeline.displayFormat(2), u"###,###,##0.00"_s);
    // A field with no display format reports an empty string.
    QCOMPARE(pipeline.displayFormat(1), QString());
}

void TestMemTablePipeline::readsRowsWithoutMovingTheTableCursor() {
    MemTable table;
    table.addField("CDESCRICAO", FieldType::Text, 60);
    table.addField("CPRECOPRAT", FieldType::Money).setDisplayFormat(u"###,###,##0.00"_s);
    table.open();
    for (const auto& [description, price] : {std::pair{u"AAS"_s, 1234.5}, {u"ENGOV"_s, 0.5}}) {
        table.append();
        table.setString("CDESCRICAO", description);
        table.setFloat("CPRECOPRAT", price);
        table.post();
    }
    table.first();
    const MemTablePipeline pipeline(u"Selecionados"_s, table);
    QCOMPARE(pipeline.rowCount(), 2);
    QCOMPARE(pipeline.value(1, 0), FieldValue(u"ENGOV"_s));
    // The float 1234.5 reads back as Money of 12345000 units, which is ten thousand units to the
    // whole.
    QCOMPARE(pipeline.value(0, 1), FieldValue(Money::fromUnits(12345000)));
    // Display text follows the field's format, with dots for thousands and a comma for decimals,
    // so 1234.5 becomes 1.234,50.
    QCOMPARE(pipeline.displayText(0, 1), u"1.234,50"_s);
    QCOMPARE(pipeline.displayText(1, 1), u"0,50"_s);
    // Reading rows 1 and 0 through the pipeline leaves the table's own cursor on the row that
    // first() put it on.
    QCOMPARE(table.currentRow(), 0);
}

void TestMemTablePipeline::opensAClosedTable() {
    MemTable table;
    table.addField("CDESCRICAO", FieldType::Text, 60);
    MemTablePipeline pipeline(u"Selecionados"_s, table);
    // open() opens a closed table; called again on an open table, it leaves the table open.
    pipeline.open();
    QVERIFY(table.isOpen());
    QCOMPARE(pipeline.rowCount(), 0);
    pipeline.open();
    QVERIFY(table.isOpen());
}

QTEST_GUILESS_MAIN(TestMemTablePipeline)
#include "tst_mem_table_pipeline.moc"
