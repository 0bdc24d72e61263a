/*
 * Qt Test cases for the designer's preview page, run on a fixture that holds built-in template 9
 * and a batch of gondola labels. init publishes a handler under the template's page-request event
 * name. That handler counts each call and forwards to m_onRequest, so a test can make it throw or
 * change the report and then check how often the report was generated. Tests switch to the preview
 * tab (index 1), trigger actions found by object name, and inspect labels, the problem list and
 * the produced output. Output goes either to a PDF, through a replaced print dialog, or to a
 * private CUPS scheduler started once for the whole run.
 */
#include "../../apoio/Arquivos.h"
#include "../../apoio/CupsPrivado.h"
#include "../../apoio/Execucao.h"
#include "../../apoio/ModalAnswer.h"
#include "DesignerFixture.h"
#include "modelos/ModelosHex.h"
#include "plataforma/Exception.h"
#include "plataforma/relatorio/TemplateFile.h"
#include "plataforma/relatorio/designer/widgets/PageView.h"
#include "plataforma/relatorio/format/HexText.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

// Built-in template 9: three columns of gondola labels on A4, eight rows of them, whose
// page-request event names ppReport1PageRequest.
format::Object gondola() {
    // The built-in template comes as hex text; it is turned into a binary stream and read under
    // the name "9".
    QString text;
    modelos::ModeloHexA4(9, text);
    return readTemplate(format::textToStream(text), u"9"_s);
}

} // namespace

class TestDesignerPreview : public QObject {
    Q_OBJECT

private slots:
    // The spooler's library keeps the first server it talks to: the test's own scheduler runs
    // from the start.
    void initTestCase() {
        // Test settings are switched on before the scheduler or any fixture exists, so no test
        // reads the user's own designer settings.
        DesignerFixture::useTestSettings();
        // On failure the message is the scheduler helper's own error text.
        QVERIFY2(m_cups.iniciar(), qPrintable(m_cups.erro()));
    }

    void init() {
        // The fixture is rebuilt for each test, so the counter and the optional extra behaviour
        // start empty every time.
        m_requests = 0;
        m_onRequest = {};
        m_handlers = std::make_unique<HandlerRegistry>();
        // The handler is registered under the event name the gondola template names, so each page
        // request of the report reaches it. It counts first and then runs whatever the test put in
        // m_onRequest.
        m_handlers->publish(u"ppReport1PageRequest"_s, [this](Report& sender) {
            ++m_requests;
            if (m_onRequest)
                m_onRequest(sender);
        });
        // The report gets a raw pointer to the registry; m_handlers is a member, so the registry
        // outlives the fixture that uses it.
        m_fixture = std::make_unique<DesignerFixture>(gondola());
        m_fixture->report().setHandlers(m_handlers.get());
    }

    void cleanup() {
        // Marking the undo stack clean first means the fixture is destroyed with no pending
        // modifications, whatever the test edited.
        m_fixture->editor().undoStack().setClean();
        m_fixture.reset();
    }

    void showsThePagesOfTheBatch() {
        m_fixture->batch().addGondola();
        m_fixture->show();
        // Index 1 is the preview tab; switching to it generates the report. The counts below match
        // one request per generated page: the two pages here give 2.
        m_fixture->designer().pageControl()->setCurrentIndex(1);
        auto* page = m_fixture->designer().findChild<QLabel*>(u"lblPage"_s);
        QCOMPARE(page->text(), u"Página 1 de 2"_s);
        QCOMPARE(m_requests, 2);
        // With nothing wrong and no aborted run, neither the problem list nor the note is shown.
        QVERIFY(!m_fixture->designer().findChild<QListWidget*>(u"lstProblems"_s)->isVisible());
        QVERIFY(!m_fixture->designer().findChild<QLabel*>(u"lblNote"_s)->isVisible());
        m_fixture->designer().findChild<QAction*>(u"actNextPage"_s)->trigger();
        QCOMPARE(page->text(), u"Página 2 de 2"_s);
        // On the last page there is nowhere further to go, so Next is disabled.
        QVERIFY(!m_fixture->designer().findChild<QAction*>(u"actNextPage"_s)->isEnabled());
        m_fixture->designer().findChild<QAction*>(u"actFirstPage"_s)->trigger();
        QCOMPARE(page->text(), u"Página 1 de 2"_s);
    }

    // Opening another template on the preview page shows its pages; the selection, out of
    // sight there, cannot be deleted.
    void thePreviewFollowsTheLayout() {
        m_fixture->batch().addGondola();
        QTemporaryDir folder;
        const QString twoColumns = folder.filePath(u"duas-colunas.rtm"_s);
        QString text;
        modelos::ModeloHexA4(7, text);
        QVERIFY(escreverArquivo(twoColumns, format::textToStream(text)));
        m_fixture->show();
        // A control is selected on the design page before switching. On the preview the Delete
        // action is off and the Delete key leaves the control in place.
        m_fixture->editor().select({u"ppDBText1"_s});
        m_fixture->designer().pageControl()->setCurrentIndex(1);
        QVERIFY(!m_fixture->designer().findChild<QAction*>(u"actDelete"_s)->isEnabled());
        QTest::keyClick(&m_fixture->designer(), Qt::Key_Delete);
        QVERIFY(m_fixture->editor().control(u"ppDBText1"_s));

        // Opening a template while the preview is showing regenerates it. QTRY_COMPARE waits until
        // the label reaches the new page count.
        QVERIFY(m_fixture->designer().openTemplateFile(twoColumns));
        auto* page = m_fixture->designer().findChild<QLabel*>(u"lblPage"_s);
        QTRY_COMPARE(page->text(), u"Página 1 de 3"_s);
        // Two requests come from the first run and three more from the three-page template.
        QCOMPARE(m_requests, 2 + 3);
    }

    // Each label that comes out wrong is listed; choosing one shows its page, the label outlined.
    void listsTheLabelsThatComeOutWrong() {
        m_fixture->batch().addGondola();
        // Three copies are added of a product whose EAN-13 fails its check digit; each copy
        // becomes one entry in the list.
        m_fixture->batch().add({u"ALCOOL 70 1L"_s, u"7891000315508"_s, 9.9}, 3);
        m_fixture->show();
        m_fixture->designer().pageControl()->setCurrentIndex(1);
        auto* problems = m_fixture->designer().findChild<QListWidget*>(u"lstProblems"_s);
        auto* count = m_fixture->designer().findChild<QLabel*>(u"lblProblemCount"_s);
        auto* page = m_fixture->designer().findChild<QLabel*>(u"lblPage"_s);
        QVERIFY(problems->isVisible());
        QCOMPARE(problems->count(), 3);
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), u"3 etiquetas com problemas"_s);
        // Nine rows of three labels to a page, down the columns first: the second of the three
        // is the fifth of the second page's first column.
        QCOMPARE(problems->item(1)->text(),
                 u"Página 2, linha 5, coluna 1 (32 ALCOOL 70 1L), ppDBBarCode1: Código de barras "
                 u"EAN-13 inválido: \"7891000315508\" (o dígito verificador deveria ser 7)"_s);
        // Filling the list does not move the preview off its first page.
        QCOMPARE(page->text(), u"Página 1 de 2"_s);
        auto* view = m_fixture->designer().findChild<PageView*>(u"pageView"_s);
        // The outline is detected by scanning a grab of the page view for any strongly red pixel:
        // red above 180 with green and blue below 60.
        const auto outlined = [view] {
            const QImage shown = view->grab().toImage();
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb pixel = shown.pixel(x, y);
                    if (qRed(pixel) > 180 && qGreen(pixel) < 60 && qBlue(pixel) < 60)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(!outlined());
        // Choosing the second problem jumps to page 2 and draws the outline. Going back to page 1,
        // where that label is not, removes it.
        problems->setCurrentRow(1);
        QCOMPARE(page->text(), u"Página 2 de 2"_s);
        QVERIFY(outlined());
        m_fixture->designer().findChild<QAction*>(u"actFirstPage"_s)->trigger();
        QVERIFY(!outlined());

        // Back on the design page the problem count is hidden.
        m_fixture->designer().pageControl()->setCurrentIndex(0);
        QVERIFY(!count->isVisible());
    }

    void noProblemsNoList() {
        m_fixture->batch().addGondola();
        m_fixture->show();
        m_fixture->designer().pageControl()->setCurrentIndex(1);
        QVERIFY(!m_fixture->designer().findChild<QListWidget*>(u"lstProblems"_s)->isVisible());
        QCOMPARE(m_fixture->designer().findChild<QLabel*>(u"lblProblemCount"_s)->text(),
                 u"Nenhuma etiqueta com problemas"_s);
    }

    // Printing or exporting labels that come out wrong asks first; No, the default, leaves the
    // printer and the file alone.
    void asksBeforeLabelsWithProblemsGoOut_data() {
        // Each row picks print or PDF export and whether the answer is Yes or the default No.
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("yes");
        QTest::newRow("print, Enter") << false << false;
        QTest::newRow("print, Sim") << false << true;
        QTest::newRow("export, Enter") << true << false;
        QTest::newRow("export, Sim") << true << true;
    }
    void asksBeforeLabelsWithProblemsGoOut() {
        QFETCH(bool, pdf);
        QFETCH(bool, yes);
        m_fixture->batch().addGondola();
        m_fixture->batch().add({u"ALCOOL 70 1L"_s, u"7891000315508"_s, 9.9}, 2);
        QTemporaryDir folder;
        const QString output = folder.filePath(u"etiquetas.pdf"_s);
        // The export takes its path from the fixture's save answer, and printing is redirected to
        // a PDF at the same path. Either way, the file existing shows whether anything went out.
        m_fixture->saveAnswer = output;
        m_fixture->designer().dialogs().print = [&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            return true;
        };
        m_fixture->show();
        QString asked;
        // The box must default to No. For Yes the button is focused and Space presses it;
        // otherwise Return takes the default No.
        ModalAnswer answer(
            [&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                asked = message->text();
                QCOMPARE(message->defaultButton(), message->button(QMessageBox::No));
                if (yes)
                    message->button(QMessageBox::Yes)->setFocus();
            },
            yes ? Qt::Key_Space : Qt::Key_Return);
        m_fixture->designer()
            .findChild<QAction*>(pdf ? u"actExportPdf"_s : u"actPrint"_s)
            ->trigger();
        QCOMPARE(answer.answered(), 1);
        QCOMPARE(asked, u"2 etiquetas com problemas. Imprimir assim mesmo?"_s);
        // The file exists only when the operator said Yes.
        QCOMPARE(QFile::exists(output), yes);
        if (yes)
            QVERIFY(textoDoPdf(output).contains(u"ALCOOL 70 1L"_s));
        // There are two requests whatever the answer: the report is generated before the question,
        // which carries the problem count.
        QCOMPARE(m_requests, 2);
    }

    void aSilentAbortLeavesThePreviewEmpty() {
        m_fixture->batch().addGondola();
        // A SilentAbort thrown from the page-request handler stops generation.
        m_onRequest = [](Report&) {
            throw plataforma::SilentAbort();
        };
        m_fixture->show();
        // The layout is captured before the preview runs, so the run can be shown to leave it
        // unchanged.
        const format::Object before = m_fixture->report().layout();
        m_fixture->designer().pageControl()->setCurrentIndex(1);
        auto* note = m_fixture->designer().findChild<QLabel*>(u"lblNote"_s);
        QVERIFY(note->isVisible());
        QVERIFY(note->text().contains(u"cancelada"_s));
        // No pages were produced, so the page label is empty, and nothing reached the layout or
        // the undo stack.
        QCOMPARE(m_fixture->designer().findChild<QLabel*>(u"lblPage"_s)->text(), QString());
        QCOMPARE(m_fixture->report().layout(), before);
        QCOMPARE(m_fixture->editor().undoStack().count(), 0);
    }

    // The page-request handler may shrink a band; that change can be undone like any other.
    void whatTheHandlerChangesIsOneUndoStep() {
        m_fixture->batch().addGondola();
        m_onRequest = [](Report& sender) {
            // The handler shrinks the detail band from its template height of 32808 to 30000.
            sender.band(BandKind::Detail)->setMmHeight(30000);
        };
        m_fixture->show();
        m_fixture->designer().pageControl()->setCurrentIndex(1);
        // The handler's change is recorded as one undo step, marks the editor modified and reaches
        // the design surface's sheet. Undoing it restores 32808.
        QCOMPARE(m_fixture->editor().undoStack().count(), 1);
        QVERIFY(m_fixture->editor().isModified());
        QCOMPARE(m_fixture->surface()->sheet().band(BandKind::Detail)->mmHeight, 30000);
        m_fixture->editor().undoStack().undo();
        QCOMPARE(m_fixture->report().band(BandKind::Detail)->mmHeight(), 32808);
    }

    void exportsThePdf() {
        m_fixture->batch().addGondola();
        QTemporaryDir folder;
        // The chosen name has no extension; the export adds ".pdf", which is the file read below.
        m_fixture->saveAnswer = folder.filePath(u"etiquetas"_s);
        m_fixture->show();
        m_fixture->designer().findChild<QAction*>(u"actExportPdf"_s)->trigger();
        const QString text = textoDoPdf(folder.filePath(u"etiquetas.pdf"_s));
        QVERIFY2(text.contains(u"DIPIRONA SODICA"_s), qPrintable(text));
        QVERIFY(text.contains(u"PROTETOR SOLAR FPS 50"_s));
        QVERIFY(text.contains(u"ESCOVA DENTAL MACIA"_s));
        QCOMPARE(m_requests, 2);
    }

    void printsThroughThePrintDialog() {
        m_fixture->batch().addGondola();
        QTemporaryDir folder;
        const QString printed = folder.filePath(u"impresso.pdf"_s);
        bool accept = false;
        m_fixture->designer().dialogs().print = [&](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return accept;
        };
        m_fixture->show();
        // While accept is false the dialog counts as cancelled. Nothing is written and no page is
        // requested, so the dialog comes before generation.
        m_fixture->designer().printLabels();
        QVERIFY(!QFile::exists(printed));
        QCOMPARE(m_requests, 0);
        accept = true;
        m_fixture->designer().findChild<QAction*>(u"actPrint"_s)->trigger();
        QVERIFY(textoDoPdf(printed).contains(u"ESCOVA DENTAL MACIA"_s));
        QCOMPARE(m_requests, 2);
    }

    // The operator is told a job went out only when the spooler took it; a refusal is the
    // standard error box with the scheduler's reason.
    void printsThroughTheSpooler_data() {
        QTest::addColumn<bool>("accepting");
        QTest::newRow("queue that takes the job") << true;
        QTest::newRow("queue that refuses jobs") << false;
    }
    void printsThroughTheSpooler() {
        QFETCH(bool, accepting);
        CupsPrivado& cups = m_cups;
        // The capture backend is installed, then a queue is created whose device is "captura:"
        // followed by the path of the job file. That file appearing is the proof a job printed.
        QVERIFY2(cups.instalarCaptura(), qPrintable(cups.erro()));
        const QString queue = u"balcao"_s;
        const QString job = cups.caminho(u"trabalho.pdf"_s);
        QVERIFY2(cups.criarFila(queue, u"captura:"_s + job), qPrintable(cups.erro()));
        // cupsreject makes the queue refuse jobs with the reason "Sem etiquetas", which must
        // reappear in the error box.
        if (!accepting)
            QCOMPARE(executarPrograma(u"cupsreject"_s, {u"-r"_s, u"Sem etiquetas"_s, queue}).codigo,
                     0);
        m_fixture->batch().addGondola();
        m_fixture->designer().dialogs().print = [&](QPrinter& printer, QWidget*) {
            // Only the printer name is set and no output file, so the job goes to the spooler.
            printer.setPrinterName(queue);
            return true;
        };
        m_fixture->show();
        QString shown;
        ModalAnswer answer(
            [&shown](QWidget* box) { shown = qobject_cast<QMessageBox*>(box)->text(); });
        m_fixture->designer().printLabels();
        const QString status = m_fixture->designer().findChild<QStatusBar*>()->currentMessage();
        if (accepting) {
            QCOMPARE(answer.answered(), 0);
            QVERIFY2(QRegularExpression(u"Trabalho \\d+ enviado para balcao\\."_s)
                         .match(status)
                         .hasMatch(),
                     qPrintable(status));
            // The spooler writes the captured job on its own schedule, so the file is awaited for
            // up to 30 seconds.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(job), 30000);
        } else {
            QCOMPARE(answer.answered(), 1);
            QCOMPARE(shown,
                     u"A impressora \"balcao\" não está aceitando trabalhos: Sem etiquetas."_s);
            QVERIFY(!status.contains(u"Trabalho"_s));
        }
        // A refusing queue is detected before generation, so no page is requested then.
        QCOMPARE(m_requests, accepting ? 2 : 0);
        // The queue is removed so the next data row creates it afresh.
        QVERIFY(cups.removerFila(queue));
    }

    void zoomFitsThePage() {
        m_fixture->batch().addGondola();
        m_fixture->show();
        m_fixture->designer().pageControl()->setCurrentIndex(1);
        auto* view = m_fixture->designer().findChild<PageView*>(u"pageView"_s);
        auto* area = view->parentWidget();
        m_fixture->designer().findChild<QAction*>(u"actZoomActualSize"_s)->trigger();
        // A4 is 210 mm wide; at 96 dpi that is 210 / 25.4 * 96 ≈ 793.7, rounded to 794 pixels. At
        // actual size the view's minimum width is that plus a margin on each side, within one
        // pixel of rounding.
        const int paper = qRound(210 / 25.4 * view->logicalDpiX());
        QVERIFY(qAbs(view->minimumWidth() - 2 * PageView::Margin - paper) <= 1);
        m_fixture->designer().findChild<QAction*>(u"actZoomPageWidth"_s)->trigger();
        // At page width the view fits the scroll area's width without being narrower than it by
        // four margins or more.
        QVERIFY(view->minimumWidth() <= area->width());
        QVERIFY(view->minimumWidth() > area->width() - 4 * PageView::Margin);
        m_fixture->designer().findChild<QAction*>(u"actZoomWholePage"_s)->trigger();
        // Whole page fits the page's height into the area.
        QVERIFY(view->minimumHeight() <= area->height());
    }

private:
    // One private scheduler serves every test, started in initTestCase.
    CupsPrivado m_cups;
    // The registry is owned here and lent to each fixture's report as a raw pointer.
    std::unique_ptr<HandlerRegistry> m_handlers;
    std::unique_ptr<DesignerFixture> m_fixture;
    // This is optional extra behaviour for the page-request handler; it is empty unless a test
    // sets it.
    std::function<void(Report&)> m_onRequest;
    // This counts page requests since the last init.
    int m_requests = 0;
};

QTEST_MAIN(TestDesignerPreview)
#include "tst_designer_preview.moc"
