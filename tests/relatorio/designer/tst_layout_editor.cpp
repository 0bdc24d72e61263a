/*
 * Drives LayoutEditor over a Report holding the twoControls layout and checks how each edit lands
 * in both the report and the undo stack. init restores the layout and builds a fresh editor before
 * every test, so each slot starts with an empty undo stack and the controls ppShape1 and ppDBText1
 * in the detail band. Most tests select controls, call an edit method, then compare boxes, names
 * or the whole layout object, and walk undo and redo to show how many steps each edit recorded. A
 * few slots test free functions the designer uses: canSaveTo, barcode samples, DesignRenderer
 * drawing and nextControlName.
 */
#include "../../apoio/Arquivos.h"
#include "LabelBatch.h"
#include "TwoControls.h"
#include "plataforma/relatorio/Barcode.h"
#include "plataforma/relatorio/Symbology.h"
#include "plataforma/relatorio/TextShaper.h"
#include "plataforma/relatorio/designer/DesignRenderer.h"
#include "plataforma/relatorio/designer/LayoutEditor.h"
#include "plataforma/relatorio/designer/NewControl.h"
#include "plataforma/relatorio/designer/SaveTarget.h"
#include "plataforma/relatorio/format/Reader.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

// Reads a control's box by name; the name must be in the layout, as the pointer control() returns
// is dereferenced without a check.
MmBox boxOf(LayoutEditor& editor, const QString& name) {
    return editor.control(name)->box();
}

} // namespace

class TestLayoutEditor : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test row: the report gets the twoControls layout back and the editor is
    // rebuilt over that same report, so no selection or undo history crosses tests.
    void init() {
        m_report.setLayout(twoControls());
        m_editor = std::make_unique<LayoutEditor>(m_report);
    }

    // ppDBText1 starts at left 10000 and ppShape1 at left 5000, in thousandths of a millimetre.
    // Alone, the text can go left by at most 10000, so -15000 gives -10000; with the shape
    // selected too, the shape's 5000 is the limit, so -8000 becomes -5000 on both axes.
    void moveKeepsTheSelectionInsideTheBand_data() {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QPoint>("made");
        QTest::newRow("free") << QStringList{u"ppDBText1"_s} << QPoint(1000, -2000)
                              << QPoint(1000, -2000);
        QTest::newRow("stops-at-left-edge")
            << QStringList{u"ppDBText1"_s} << QPoint(-15000, 0) << QPoint(-10000, 0);
        // The group stops when its leftmost member reaches the edge, keeping its shape.
        QTest::newRow("group-stops-together") << QStringList{u"ppShape1"_s, u"ppDBText1"_s}
                                              << QPoint(-8000, -8000) << QPoint(-5000, -5000);
    }

    // moveSelection returns the shift it really applied, and the text's box must have moved by
    // exactly that, as one undo step even when the shift was cut short.
    void moveKeepsTheSelectionInsideTheBand() {
        QFETCH(QStringList, selection);
        QFETCH(QPoint, wanted);
        QFETCH(QPoint, made);
        const MmBox text = boxOf(*m_editor, u"ppDBText1"_s);
        m_editor->select(selection);
        QCOMPARE(m_editor->moveSelection(wanted), made);
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s).left, text.left + made.x());
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s).top, text.top + made.y());
        QCOMPARE(m_editor->undoStack().count(), 1);
    }

    // The move and the delete are two steps; two undos must give back a layout equal to the
    // starting one, and two redos the state after the delete.
    void undoAndRedoRestoreTheWholeLayout() {
        const format::Object before = m_report.layout();
        m_editor->select({u"ppShape1"_s});
        m_editor->moveSelection({2000, 3000});
        m_editor->deleteSelection();
        const format::Object after = m_report.layout();
        QVERIFY(!m_editor->control(u"ppShape1"_s));
        m_editor->undoStack().undo();
        m_editor->undoStack().undo();
        QCOMPARE(m_report.layout(), before);
        m_editor->undoStack().redo();
        m_editor->undoStack().redo();
        QCOMPARE(m_report.layout(), after);
    }

    // Moves carrying the same gesture id fold into one undo step: five moves of 100 take left from
    // 10000 to 10500 with a count of 1. A new gesture starts a second step, and moves with no id
    // each push their own, so two more give 4.
    void aGestureIsOneUndoStep() {
        m_editor->select({u"ppDBText1"_s});
        const quint64 drag = m_editor->beginGesture();
        for (int step = 0; step < 5; ++step)
            m_editor->moveSelection({100, 200}, drag);
        QCOMPARE(m_editor->undoStack().count(), 1);
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s).left, 10500);
        m_editor->moveSelection({100, 0}, m_editor->beginGesture());
        QCOMPARE(m_editor->undoStack().count(), 2);
        m_editor->moveSelection({100, 0});
        m_editor->moveSelection({100, 0});
        QCOMPARE(m_editor->undoStack().count(), 4);
    }

    // Moving +3000 and then -3000 in one gesture nets zero, and the editor keeps no step at all,
    // so the document is unmodified.
    void aDragBackToItsStartLeavesNothingToUndo() {
        m_editor->select({u"ppDBText1"_s});
        const quint64 drag = m_editor->beginGesture();
        m_editor->moveSelection({3000, 0}, drag);
        m_editor->moveSelection({-3000, 0}, drag);
        QCOMPARE(m_editor->undoStack().count(), 0);
        QVERIFY(!m_editor->isModified());
    }

    void propertyEditsInARowMerge() {
        // Builds an edit that sets the font size to the given points, so the two calls below
        // differ only in the value.
        const auto size = [](int points) {
            return [points](Control& control) {
                FontSettings font = control.font();
                font.size = points;
                control.setFont(font);
            };
        };
        // Same control and same property key: the second edit merges into the first, so one step
        // covers the change from 10 to 12.
        m_editor->editControl(u"ppDBText1"_s, u"Tamanho"_s, u"Font.Size"_s, size(11));
        m_editor->editControl(u"ppDBText1"_s, u"Tamanho"_s, u"Font.Size"_s, size(12));
        QCOMPARE(m_editor->undoStack().count(), 1);
        // A different property key opens a new step; undoing both steps brings the size back to
        // the layout's 10.
        m_editor->editControl(u"ppDBText1"_s, u"Campo"_s, u"DataField"_s,
                              [](Control& control) { control.setDataField(u"CPRECO"_s); });
        QCOMPARE(m_editor->undoStack().count(), 2);
        m_editor->undoStack().undo();
        m_editor->undoStack().undo();
        QCOMPARE(m_editor->control(u"ppDBText1"_s)->font().size, 10);
    }

    // A font change gives an auto-size label its new box at once, the box printing gives it,
    // and that box is what the layout (and so the saved template) holds.
    void autoSizeLabelTakesItsNewSizeAtOnce() {
        // The caption and auto-size are set in one edit before measuring, so the size taken as
        // before is already the shaped one.
        const QString name = m_editor->addControl(ControlKind::Label, {1000, 2000, 3000, 4000});
        m_editor->editControl(name, u"Texto"_s, u"Caption"_s, [](Control& control) {
            control.setCaption(u"R$ 12,50"_s);
            control.setAutoSize(true);
        });
        const MmBox before = boxOf(*m_editor, name);
        m_editor->editControl(name, u"Tamanho"_s, u"Font.Size"_s, [](Control& control) {
            FontSettings font = control.font();
            font.size *= 3;
            control.setFont(font);
        });
        const MmBox after = boxOf(*m_editor, name);
        // Tripling the font size must more than double both sides; the message shows both sizes if
        // it does not.
        QVERIFY2(after.width > 2 * before.width && after.height > 2 * before.height,
                 qPrintable(u"%1x%2 became %3x%4"_s.arg(before.width)
                                .arg(before.height)
                                .arg(after.width)
                                .arg(after.height)));
        // The shaper's box is in millimetres while boxes hold thousandths, hence the factor of
        // 1000 and the rounding.
        TextShaper shaper;
        const Control label = *m_editor->control(name);
        const QRectF printed = shaper.shape(0, TextStyle::of(label), label.caption())->box;
        QCOMPARE(qRound(printed.width() * 1000), after.width);
        QCOMPARE(qRound(printed.height() * 1000), after.height);
        // Writes the layout to a stream and reads it back into a new report, so the box found
        // there is the one a saved template would hold.
        Report saved;
        saved.setLayout(format::readStream(m_report.toStream()));
        const std::vector<Control> detail = saved.band(BandKind::Detail)->controls();
        const auto savedLabel = std::find_if(detail.begin(), detail.end(),
                                             [&](const Control& c) { return c.name() == name; });
        QVERIFY(savedLabel != detail.end());
        QCOMPARE(savedLabel->box(), after);
    }

    // The file a layout belongs to is no edit: undoing past a save keeps the saved name.
    void undoKeepsTheTemplateFileName() {
        // Undo takes ppShape1 from 6000 back to 5000, a state that differs from the one marked
        // saved, so isModified turns true; the name set before markSaved belongs to no step.
        m_editor->select({u"ppShape1"_s});
        m_editor->moveSelection({1000, 0});
        m_report.setTemplateFileName(u"/tmp/salvo.rtm"_s);
        m_editor->markSaved();
        m_editor->undoStack().undo();
        QCOMPARE(m_report.templateFileName(), u"/tmp/salvo.rtm"_s);
        QCOMPARE(boxOf(*m_editor, u"ppShape1"_s).left, 5000);
        QVERIFY(m_editor->isModified());
    }

    void outsideChangesBecomeOneStep() {
        // With nothing changed outside the editor, adoptOutsideChanges returns false and pushes
        // nothing; after the band height is set directly on the report it returns true, records
        // one step, and undoing it brings back 32808.
        QVERIFY(!m_editor->adoptOutsideChanges(u"Ajuste"_s));
        m_report.band(BandKind::Detail)->setMmHeight(20000);
        QVERIFY(m_editor->adoptOutsideChanges(u"Ajuste"_s));
        QCOMPARE(m_editor->undoStack().count(), 1);
        m_editor->undoStack().undo();
        QCOMPARE(m_report.band(BandKind::Detail)->mmHeight(), 32808);
    }

    // Names take the next free number for each class: the shape and data text get 2 because
    // twoControls already holds number 1 of each, the other kinds start at 1. Only the data-bound
    // kinds get a field.
    void addsEachPaletteKindToTheDetailBand_data() {
        QTest::addColumn<ControlKind>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::newRow("label") << ControlKind::Label << u"TppLabel"_s << u"ppLabel1"_s << QString();
        QTest::newRow("image") << ControlKind::Image << u"TppImage"_s << u"ppImage1"_s << QString();
        QTest::newRow("shape") << ControlKind::Shape << u"TppShape"_s << u"ppShape2"_s << QString();
        QTest::newRow("line") << ControlKind::Line << u"TppLine"_s << u"ppLine1"_s << QString();
        QTest::newRow("data-text")
            << ControlKind::DataText << u"TppDBText"_s << u"ppDBText2"_s << u"CID_PROD"_s;
        // A bar code starts on the first text field, the bar code of a label row.
        QTest::newRow("data-barcode")
            << ControlKind::DataBarcode << u"TppDBBarCode"_s << u"ppDBBarCode1"_s << u"CBARRAS"_s;
    }

    void addsEachPaletteKindToTheDetailBand() {
        QFETCH(ControlKind, kind);
        QFETCH(QString, className);
        QFETCH(QString, name);
        QFETCH(QString, field);
        // The bound batch gives the report the pipelines that data-bound controls attach to,
        // checked below as Selecionados.
        LabelBatch batch;
        batch.bind(m_report);
        QCOMPARE(m_editor->addControl(kind, {1000, 2000, 3000, 4000}), name);
        // A new control becomes the whole selection.
        QCOMPARE(m_editor->selection(), QStringList{name});
        const std::vector<Control> detail = m_report.band(BandKind::Detail)->controls();
        QVERIFY(std::any_of(detail.begin(), detail.end(),
                            [&name](const Control& control) { return control.name() == name; }));
        const Control added = *m_editor->control(name);
        QCOMPARE(added.className(), className);
        QCOMPARE(added.box(), (MmBox{1000, 2000, 3000, 4000}));
        // The user name is the component name without its first two characters, so ppLabel1 gives
        // Label1.
        QCOMPARE(added.userName(), name.mid(2));
        QCOMPARE(added.dataField(), field);
        if (!field.isEmpty())
            QCOMPARE(added.dataPipelineName(), u"Selecionados"_s);
        // Undoing the add removes the control and also empties the selection that named it.
        m_editor->undoStack().undo();
        QVERIFY(!m_editor->control(name));
        QVERIFY(m_editor->selection().isEmpty());
        // Detaches the pipelines from the report before the local batch goes out of scope.
        m_report.setPipelines(nullptr);
    }

    // controlNames lists the stacking order, back first. Sending the label and the text to the
    // back puts both before the shape but keeps text before label; bringing the text to the front
    // then puts it last.
    void restackingKeepsEachGroupsOrder() {
        m_editor->addControl(ControlKind::Label, {0, 0, 1000, 1000});
        QCOMPARE(m_editor->controlNames(),
                 (QStringList{u"ppShape1"_s, u"ppDBText1"_s, u"ppLabel1"_s}));
        m_editor->select({u"ppLabel1"_s, u"ppDBText1"_s});
        m_editor->sendSelectionToBack();
        QCOMPARE(m_editor->controlNames(),
                 (QStringList{u"ppDBText1"_s, u"ppLabel1"_s, u"ppShape1"_s}));
        m_editor->select({u"ppDBText1"_s});
        m_editor->bringSelectionToFront();
        QCOMPARE(m_editor->controlNames(),
                 (QStringList{u"ppLabel1"_s, u"ppShape1"_s, u"ppDBText1"_s}));
        // A new shape goes under everything, where its white fill hides nothing.
        m_editor->addControl(ControlKind::Shape, {0, 0, 1000, 1000});
        QCOMPARE(m_editor->controlNames().first(), u"ppShape2"_s);
    }

    void bandHeightNeverGoesBelowZero() {
        // A negative height is clamped to zero rather than stored.
        m_editor->setBandHeight(BandKind::Header, -500);
        QCOMPARE(m_report.band(BandKind::Header)->mmHeight(), 0);
    }

    void reportEditsGoThroughTheEnginesSettings() {
        // editReport runs the lambda on the report as one step; the undo then restores a layout
        // equal to twoControls, columns included.
        m_editor->editReport(u"Colunas"_s, u"Columns"_s, [](Report& report) {
            report.setColumns(3);
            report.setColumnPositions({2000, 70666, 139332});
        });
        QCOMPARE(m_report.columns(), 3);
        QCOMPARE(m_report.columnPositions(), (std::vector<int>{2000, 70666, 139332}));
        m_editor->undoStack().undo();
        QCOMPARE(m_report.layout(), twoControls());
    }

    // m_folder lives as long as the test object, so paths built here match the files the test slot
    // writes. Only an absolute path to a writable file, or to a new file in an existing folder, is
    // accepted.
    void savesOnlyWhereThisSystemCanWrite_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("usable");
        const QString folder = m_folder.path();
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("windows-path") << u"C:\\Etiquetas\\Gondola.rtm"_s << false;
        QTest::newRow("relative") << u"Gondola.rtm"_s << false;
        QTest::newRow("missing-folder") << folder + u"/nada/Gondola.rtm"_s << false;
        QTest::newRow("new-file") << folder + u"/novo.rtm"_s << true;
        QTest::newRow("writable-file") << folder + u"/gravavel.rtm"_s << true;
        QTest::newRow("read-only-file") << folder + u"/somente-leitura.rtm"_s << false;
        QTest::newRow("folder") << folder << false;
    }

    void savesOnlyWhereThisSystemCanWrite() {
        QFETCH(QString, fileName);
        QFETCH(bool, usable);
        // Both files are written fresh for every row, and the second is then left readable by its
        // owner only, so canSaveTo must refuse it.
        for (const QString& name : {u"gravavel.rtm"_s, u"somente-leitura.rtm"_s})
            QVERIFY(escreverArquivo(m_folder.filePath(name), {}));
        QFile::setPermissions(m_folder.filePath(u"somente-leitura.rtm"_s), QFile::ReadOwner);
        QCOMPARE(canSaveTo(fileName), usable);
    }

    // The design page shows a bar code with data of its kind; data the encoder refused would
    // leave the control blank.
    void barcodeSamplesEncode_data() {
        QTest::addColumn<QString>("type");
        for (const char* type : {"bcEAN_13", "bcEAN_8", "bcUPC_A", "bcCode128", "bcCode39",
                                 "bcCode93", "bcInterleaved2of5", "bcCodabar"})
            QTest::newRow(type) << QString::fromLatin1(type);
    }

    void barcodeSamplesEncode() {
        QFETCH(QString, type);
        // Each type's sample must be accepted by the encoder; for types with a fixed digit count,
        // retailDataProblem must also find nothing in it.
        const QString data = sampleBarcodeData(type);
        const Symbology* symbology = findSymbology(type);
        QVERIFY(symbology);
        if (symbology->digits > 0)
            QCOMPARE(retailDataProblem(*symbology, data), QString());
        const Barcode barcode =
            Barcode::encode({type, data, 0.33, QSizeF(60, 20), QFont(u"Courier New"_s)});
        QVERIFY2(barcode.isValid(), qPrintable(barcode.error()));
    }

    // With no row to print, the design page still shows every kind of control in its box.
    void designDrawingShowsControlsWithoutData_data() {
        QTest::addColumn<ControlKind>("kind");
        QTest::newRow("data-text") << ControlKind::DataText;
        QTest::newRow("data-barcode") << ControlKind::DataBarcode;
        QTest::newRow("image-without-picture") << ControlKind::Image;
        QTest::newRow("label") << ControlKind::Label;
    }

    void designDrawingShowsControlsWithoutData() {
        QFETCH(ControlKind, kind);
        // The control's box sits 70 mm across and 2 mm down, 40 by 15 mm, inside the 120 by 33 mm
        // area drawn below.
        m_editor->addControl(kind, {70000, 2000, 40000, 15000});
        DesignRenderer renderer(m_report);
        // At 4 dots per mm the band image is 480 by 132 pixels, and the painter is scaled so the
        // renderer draws in millimetres.
        constexpr double dotsPerMm = 4;
        QImage band(qRound(120 * dotsPerMm), qRound(33 * dotsPerMm), QImage::Format_RGB32);
        band.fill(Qt::white);
        QPainter painter(&band);
        painter.scale(dotsPerMm, dotsPerMm);
        renderer.renderBand(painter, BandKind::Detail, {0, 0}, QRectF(0, 0, 120, 33));
        painter.end();
        // Cuts out the control's own box, at 280,8 and 160 by 60 pixels, and counts the pixels
        // that are not white; more than 50 means something was drawn there with no data row.
        const QImage box =
            band.copy(QRect(70 * dotsPerMm, 2 * dotsPerMm, 40 * dotsPerMm, 15 * dotsPerMm));
        int marked = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x)
                marked += box.pixel(x, y) != qRgb(255, 255, 255);
        }
        QVERIFY2(marked > 50, qPrintable(QString::number(marked)));
    }

    void nextNameSkipsTakenNumbers() {
        // ppShape1 is taken, so the shape gets 2; no bar code exists, so it starts at 1.
        QCOMPARE(nextControlName(m_report.layout(), u"TppShape"), u"ppShape2"_s);
        QCOMPARE(nextControlName(m_report.layout(), u"TppDBBarCode"), u"ppDBBarCode1"_s);
    }

private:
    Report m_report;
    // Held by pointer so init can build a new editor for each test.
    std::unique_ptr<LayoutEditor> m_editor;
    // Created once for the test object; the save-path rows point into it.
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestLayoutEditor)
#include "tst_layout_editor.moc"
