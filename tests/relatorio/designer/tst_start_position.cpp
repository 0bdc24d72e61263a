// "Começar na etiqueta": the preview and the print path start on a chosen position of the first
// sheet, for a sheet already used in part.
#include "../../apoio/PalavrasDoPdf.h"
#include "../../apoio/PosicoesNaFolha.h"
#include "DesignerFixture.h"
#include "modelos/ModelosHex.h"
#include "plataforma/relatorio/TemplateFile.h"
#include "plataforma/relatorio/designer/SheetPicture.h"
#include "plataforma/relatorio/designer/widgets/PreviewPane.h"
#include "plataforma/relatorio/designer/widgets/StartPositionPicker.h"
#include "plataforma/relatorio/format/HexText.h"

#include <QLabel>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

// Reads built-in model id as a template, named after the id.
format::Object builtIn(int id) {
    return readTemplate(format::textToStream(modelos::modeloHex(id)), QString::number(id));
}

} // namespace

class TestStartPosition : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DesignerFixture::useTestSettings(); }

    // Model 9 with the gondola batch, shown on page 1, where the start picker and the preview
    // appear.
    void init() {
        QVERIFY(m_folder.isValid());
        m_fixture = std::make_unique<DesignerFixture>(builtIn(9));
        m_fixture->batch().addGondola();
        m_fixture->show();
        m_fixture->designer().pageControl()->setCurrentIndex(1);
    }

    void cleanup() {
        m_fixture.reset();
        QFile::remove(DesignerSettings::filePath());
    }

    // The sheet is 9 rows by 3 columns, 27 places; positions run down each column from zero, so
    // column 2, row 2 is 9 + 1 = 10.
    void rowAndColumnFollowTheFillOrder() {
        ReportDesigner& designer = m_fixture->designer();
        auto* picker = designer.findChild<StartPositionPicker*>();
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->sheet().rows, 9);
        QCOMPARE(picker->sheet().columns, 3);
        auto* preview = designer.findChild<PreviewPane*>();
        QCOMPARE(preview->pageCount(), 2);

        // Down the first column: row 2 of column 2 is the eleventh position.
        designer.findChild<QSpinBox*>(u"spnStartColumn"_s)->setValue(2);
        designer.findChild<QSpinBox*>(u"spnStartRow"_s)->setValue(2);
        QCOMPARE(m_fixture->report().firstPosition(), 10);
        QCOMPARE(designer.findChild<QLabel*>(u"lblStartNote"_s)->text(),
                 u"Etiqueta 11 de 27; as 10 primeiras ficam em branco."_s);
        // 30 labels from the eleventh of 27 places: 17, then 13.
        QCOMPARE(preview->pageCount(), 2);

        // A click on the sheet's picture chooses the position under it.
        auto* sheet = designer.findChild<QLabel*>(u"lblSheet"_s);
        // The last position, 26, is row 9 of column 3; starting there puts 1 label on the first
        // page, 27 on the next and 2 on a third.
        const QRectF box = positionBox(picker->sheet(), 26, sheet->size());
        QTest::mouseClick(sheet, Qt::LeftButton, {}, box.center().toPoint());
        QCOMPARE(m_fixture->report().firstPosition(), 26);
        QCOMPARE(designer.findChild<QSpinBox*>(u"spnStartRow"_s)->value(), 9);
        QCOMPARE(designer.findChild<QSpinBox*>(u"spnStartColumn"_s)->value(), 3);
        QCOMPARE(preview->pageCount(), 3);
    }

    void printStartsThere() {
        ReportDesigner& designer = m_fixture->designer();
        // Row 5 of column 1 is position 4, so places 1 to 4 of the first page must stay blank and
        // every later one carry words.
        designer.findChild<QSpinBox*>(u"spnStartRow"_s)->setValue(5);
        const QString pdf = m_folder.filePath(u"impresso.pdf"_s);
        // The print dialog is replaced by one that sends the output to a PDF file and accepts.
        designer.dialogs().print = [&pdf](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        designer.printLabels();

        // The label rectangles on the sheet, matched against the words read from page 1.
        const std::vector<QRectF> positions = posicoesNaFolha(m_fixture->report());
        const std::vector<PalavraNoPdf> words = palavrasDaPagina(pdf, 1);
        QVERIFY2(!words.empty(), "pdftotext read nothing");
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const QStringList there = palavrasEm(words, positions[i]);
            QVERIFY2(there.isEmpty() == (i < 4),
                     qPrintable(u"position %1: %2"_s.arg(i + 1).arg(there.join(u' '))));
        }
        // The choice is the run's: the layout is as it was.
        QVERIFY(!m_fixture->editor().isModified());
    }

    // Each opening starts on a whole sheet; a template with one label a page has no choice.
    void startsAgainOnAWholeSheet() {
        ReportDesigner& designer = m_fixture->designer();
        designer.findChild<QSpinBox*>(u"spnStartRow"_s)->setValue(3);
        // Row 3 is position 2; hiding and showing again resets it to 0 and row 1.
        QCOMPARE(m_fixture->report().firstPosition(), 2);
        designer.hide();
        m_fixture->show();
        designer.pageControl()->setCurrentIndex(1);
        QCOMPARE(m_fixture->report().firstPosition(), 0);
        QCOMPARE(designer.findChild<QSpinBox*>(u"spnStartRow"_s)->value(), 1);

        designer.findChild<QSpinBox*>(u"spnStartRow"_s)->setValue(3);
        // After model 1 replaces the layout, the picker goes away and the start drops to 0; QTRY
        // keeps checking while events run.
        m_fixture->editor().replaceLayout(builtIn(1));
        QTRY_VERIFY(!designer.findChild<StartPositionPicker*>()->isVisible());
        QCOMPARE(m_fixture->report().firstPosition(), 0);
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<DesignerFixture> m_fixture;
};

QTEST_MAIN(TestStartPosition)
#include "tst_start_position.moc"
