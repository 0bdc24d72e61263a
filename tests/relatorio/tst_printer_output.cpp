/*
 * Tests how a report's printer setup reaches a QPrinter through configurePrinter, and what print
 * then sends. Paper sizes given in thousandths of a millimetre must appear both in the QPrinter's
 * page layout and in the PDF it writes to a file, read back with pdfinfo. A page-request handler
 * that throws SilentAbort must make print rethrow it and leave no output file. Each test calls
 * configurePrinter, then setOutputFileName, then print.
 */
#include "plataforma/Exception.h"
#include "plataforma/MemTable.h"
#include "plataforma/relatorio/MemTablePipeline.h"
#include "plataforma/relatorio/PrinterOutput.h"
#include "plataforma/relatorio/Report.h"
#include "tests/apoio/Execucao.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

class TestPrinterOutput : public QObject {
    Q_OBJECT

private slots:
    void paperFromTemplate_data();
    void paperFromTemplate();
    void abandonedRunSendsNothing();
};

void TestPrinterOutput::paperFromTemplate_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("paper"); // millimetres, as printed
    QTest::addColumn<QString>("pdfSize");
    // 210 mm is 210 / 25.4 × 72 = 595.3 pt and 297 mm is 841.9 pt, shown as 595 × 842.
    QTest::newRow("A4") << 210000 << 297000 << false << QSizeF(210, 297) << u"595 x 842 pts"_s;
    QTest::newRow("A4 landscape") << 297000 << 210000 << true << QSizeF(297, 210)
                                  << u"842 x 595 pts"_s;
    // 105 mm is 297.6 pt and 30 mm is 85.0 pt, shown as 298 × 85.
    QTest::newRow("label roll 105 x 30")
        << 105000 << 30000 << false << QSizeF(105, 30) << u"298 x 85 pts"_s;
}

// Without a print spooler the printer writes a PDF, which shows the paper it was given.
void TestPrinterOutput::paperFromTemplate() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, paper);
    QFETCH(QString, pdfSize);
    Report report;
    PrinterSetup setup = report.printerSetup();
    setup.setPrinterName(u"Impressora que não existe"_s);
    setup.setMmPaperWidth(width);
    setup.setMmPaperHeight(height);
    setup.setOrientation(landscape ? Orientation::Landscape : Orientation::Portrait);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"impresso.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(report, printer);
    // Set after configurePrinter, so the output file is the last setting made.
    printer.setOutputFileName(path);
    // Rounded to whole millimetres before comparing, since the layout holds fractional sizes.
    QCOMPARE(printer.pageLayout().fullRect(QPageLayout::Millimeter).size().toSize(),
             paper.toSize());
    QCOMPARE(printer.docName(), u"Report"_s);
    QCOMPARE(print(report, printer).pages, 1);
    QVERIFY(printer.fullPage());

    const Execucao pdfinfo = executarPrograma(u"pdfinfo"_s, {path});
    QVERIFY(pdfinfo.codigo >= 0);
    const QString info = pdfinfo.saida;
    QVERIFY2(info.contains(u"Page size:       "_s + pdfSize), qPrintable(info));
}

// A print job cannot be taken back once its pages have gone out: a page request that abandons
// the run on the last page must leave the printer without a job.
void TestPrinterOutput::abandonedRunSendsNothing() {
    Report report;
    report.setColumns(1);
    // 30 mm paper with a 20 mm detail band fits one row to a page. Three rows make three pages, so
    // the third request is the last.
    report.printerSetup().setMmPaperHeight(30000);
    report.band(BandKind::Detail)->setMmHeight(20000);
    plataforma::MemTable table;
    table.addField("CDESCRICAO", plataforma::FieldType::Text, 60);
    MemTablePipeline pipeline(u"Selecionados"_s, table);
    pipeline.open();
    for (int i = 0; i < 3; ++i) {
        table.append();
        table.post();
    }
    PipelineRegistry pipelines;
    pipelines.add(pipeline);
    HandlerRegistry handlers;
    int requests = 0;
    // Counts every page request and throws on the third, abandoning the run on its last page.
    handlers.publish(u"ppReport1PageRequest"_s, [&](Report&) {
        if (++requests == 3)
            throw plataforma::SilentAbort();
    });
    report.setPipelines(&pipelines);
    report.setHandlers(&handlers);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"impresso.pdf"_s);
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(report, printer);
    printer.setOutputFileName(path);
    QVERIFY_THROWS_EXCEPTION(plataforma::SilentAbort, print(report, printer));
    QCOMPARE(requests, 3);
    // Nothing of the run may reach the file once the exception has left print.
    QVERIFY(!QFile::exists(path));
}

QTEST_MAIN(TestPrinterOutput)
#include "tst_printer_output.moc"
