/*
 * Exercises copying, cutting, pasting and duplicating controls through LayoutEditor and the
 * program-wide ControlClipboard singleton, along with arranging, merged resize gestures and
 * display units. Before every test, init empties the clipboard and builds a fresh Report from
 * twoControls() with a LayoutEditor on it, because the singleton keeps its contents from one test
 * to the next. pasteOffset is tested on its own with plain boxes. The other tests drive the editor
 * and check names, boxes, bands, selection and undo-stack counts.
 */
#include "TwoControls.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/designer/ControlClipboard.h"
#include "plataforma/relatorio/designer/LayoutEditor.h"

#include <QRect>
#include <QSignalSpy>
#include <QTest>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

MmBox boxOf(LayoutEditor& editor, const QString& name) {
    return editor.control(name)->box();
}

MmBox shifted(MmBox box, int dx, int dy) {
    box.left += dx;
    box.top += dy;
    return box;
}

} // namespace

class TestControlClipboard : public QObject {
    Q_OBJECT

private slots:
    void init() {
        ControlClipboard::instance().put({});
        m_report.setLayout(twoControls());
        m_editor = std::make_unique<LayoutEditor>(m_report);
    }

    void pastedCopiesShowApart_data() {
        QTest::addColumn<QRect>("copy");
        QTest::addColumn<QList<QRect>>("inBand");
        QTest::addColumn<int>("bandHeight");
        QTest::addColumn<QPoint>("shift");
        // The expected shifts show that the rows take PasteStep to be 2 mm across and 2 mm down.
        const QRect text(1000, 1000, 5000, 2000);
        // The only box ends at 0.9 mm, above the copy's 1 mm top, so nothing overlaps and the copy
        // stays put.
        QTest::newRow("where-nothing-lies")
            << text << QList{QRect(0, 0, 9000, 900)} << 30000 << QPoint(0, 0);
        QTest::newRow("over-the-original") << text << QList{text} << 30000 << QPoint(2000, 2000);
        // The first 2 mm step lands on an earlier paste as well, so a second step is taken, to 4
        // mm.
        QTest::newRow("over-an-earlier-paste")
            << text << QList{text, text.translated(2000, 2000)} << 30000 << QPoint(4000, 4000);
        // The copy ends at 8 + 4 = 12 mm in a 10 mm band, so it rises 2 mm to end at the band's
        // foot. No step is added, because the band is empty.
        QTest::newRow("up-into-a-short-band")
            << QRect(1000, 8000, 5000, 4000) << QList<QRect>() << 10000 << QPoint(0, -2000);
        // At 20 mm tall the copy cannot fit in 10 mm, so it rises by its whole 3 mm top and sits
        // at 0.
        QTest::newRow("taller-than-the-band-stays-at-its-top")
            << QRect(1000, 3000, 5000, 20000) << QList<QRect>() << 10000 << QPoint(0, -3000);
    }

    void pastedCopiesShowApart() {
        QFETCH(QRect, copy);
        QFETCH(QList<QRect>, inBand);
        QFETCH(int, bandHeight);
        QFETCH(QPoint, shift);
        std::vector<MmBox> there;
        for (const QRect& rect : inBand)
            there.push_back({rect.x(), rect.y(), rect.width(), rect.height()});
        QCOMPARE(pasteOffset({{copy.x(), copy.y(), copy.width(), copy.height()}}, there, bandHeight,
                             LayoutEditor::PasteStep),
                 shift);
    }

    void pasteGivesNewNamesAndStepsAside() {
        m_editor->select({u"ppDBText1"_s});
        m_editor->copySelection();
        const MmBox original = boxOf(*m_editor, u"ppDBText1"_s);
        // Each paste takes the next free number. Each paste also steps 2 mm further from the
        // original, because the previous paste now covers the first step.
        QCOMPARE(m_editor->paste(), QStringList{u"ppDBText2"_s});
        QCOMPARE(m_editor->paste(), QStringList{u"ppDBText3"_s});
        QCOMPARE(m_editor->selection(), QStringList{u"ppDBText3"_s});
        QCOMPARE(boxOf(*m_editor, u"ppDBText2"_s), shifted(original, 2000, 2000));
        QCOMPARE(boxOf(*m_editor, u"ppDBText3"_s), shifted(original, 4000, 4000));
        const Control copy = *m_editor->control(u"ppDBText3"_s);
        QCOMPARE(copy.userName(), u"DBText3"_s);
        QCOMPARE(copy.dataField(), u"CDESCRICAO"_s);
        QCOMPARE(*m_editor->bandOf(u"ppDBText3"_s), BandKind::Detail);

        // Each paste is one undo step. Undoing the last one removes its control and drops it from
        // the selection, and the source keeps its place.
        QCOMPARE(m_editor->undoStack().count(), 2);
        m_editor->undoStack().undo();
        QVERIFY(!m_editor->control(u"ppDBText3"_s));
        QVERIFY(m_editor->selection().isEmpty());
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s), original);
    }

    void pasteGoesIntoTheBandChosen() {
        m_editor->select({u"ppDBText1"_s});
        m_editor->copySelection();
        QCOMPARE(m_editor->paste(BandKind::Header), QStringList{u"ppDBText2"_s});
        QCOMPARE(*m_editor->bandOf(u"ppDBText2"_s), BandKind::Header);
        // The header is 10 mm high: the 5 mm text found at 20 mm comes up to fit in it.
        QCOMPARE(boxOf(*m_editor, u"ppDBText2"_s), (MmBox{10000, 5000, 40000, 5000}));
    }

    void copiesGoFromOneTemplateToAnother() {
        m_editor->select({u"ppShape1"_s, u"ppDBText1"_s});
        m_editor->copySelection();
        Report other;
        other.setLayout(twoControls());
        LayoutEditor second(other);
        second.select({u"ppShape1"_s});
        second.deleteSelection();
        // The shape's name is free there again and its place empty; the text's is taken.
        QCOMPARE(second.paste(), (QStringList{u"ppShape1"_s, u"ppDBText2"_s}));
        // The copies move together by one 2 mm step. The text would land on its twin, so the shape
        // moves too, even though its own place is free.
        QCOMPARE(second.control(u"ppShape1"_s)->box(), (MmBox{7000, 7000, 60000, 25000}));
        QCOMPARE(second.control(u"ppDBText2"_s)->box(), (MmBox{12000, 22000, 40000, 5000}));
        // Pasting into the second editor leaves the first template's controls untouched.
        QCOMPARE(m_editor->controlNames(), (QStringList{u"ppShape1"_s, u"ppDBText1"_s}));
    }

    void cutAndPasteMoves() {
        m_editor->select({u"ppDBText1"_s});
        const MmBox original = boxOf(*m_editor, u"ppDBText1"_s);
        // Cutting takes the control out as one undo step, so its name and its place are free
        // again. The paste then brings it back unchanged, with no step aside.
        m_editor->cutSelection();
        QVERIFY(!m_editor->control(u"ppDBText1"_s));
        QCOMPARE(m_editor->undoStack().count(), 1);
        QCOMPARE(m_editor->paste(), QStringList{u"ppDBText1"_s});
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s), original);
    }

    void duplicateLeavesTheClipboardAlone() {
        m_editor->select({u"ppShape1"_s});
        m_editor->copySelection();
        // The spy starts after the copy, so it counts only what duplicating does to the clipboard.
        QSignalSpy clipboardChanged(&ControlClipboard::instance(), &ControlClipboard::changed);
        m_editor->select({u"ppShape1"_s, u"ppDBText1"_s});
        // Duplicating copies both selected controls with new numbers as one undo step. The
        // clipboard still holds only the shape that was copied before.
        QCOMPARE(m_editor->duplicateSelection(), (QStringList{u"ppShape2"_s, u"ppDBText2"_s}));
        QCOMPARE(clipboardChanged.count(), 0);
        QCOMPARE(ControlClipboard::instance().contents().size(), 1u);
        QCOMPARE(ControlClipboard::instance().contents().front().object.name, u"ppShape1"_s);
        QCOMPARE(m_editor->undoStack().count(), 1);
    }

    void arrangingIsOneStep() {
        m_editor->select({u"ppDBText1"_s, u"ppShape1"_s});
        // The shape's 5 mm left edge is the leftmost, so the text moves there from 10 mm. Both
        // changes form a single undo step.
        m_editor->arrangeSelection(Arrangement::AlignLeft);
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s).left, 5000);
        QCOMPARE(boxOf(*m_editor, u"ppShape1"_s).left, 5000);
        QCOMPARE(m_editor->undoStack().count(), 1);
        m_editor->undoStack().undo();
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s).left, 10000);
    }

    // The label is a column's width (68.666 mm) by the detail band's height (32.808 mm).
    void centresInTheLabel() {
        // The text is 40 × 5 mm. It goes to (68.666 − 40) / 2 = 14.333 mm across and (32.808 − 5)
        // / 2 = 13.904 mm down.
        m_editor->select({u"ppDBText1"_s});
        m_editor->arrangeSelection(Arrangement::CentreInLabel);
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s), (MmBox{14333, 13904, 40000, 5000}));
    }

    void keyRepeatResizesInOneStep() {
        m_editor->select({u"ppDBText1"_s});
        // Every resize tagged with the same gesture number merges into one undo step. Four 1 mm
        // widenings give 44 mm with a single entry.
        const quint64 run = m_editor->beginGesture();
        for (int i = 0; i < 4; ++i)
            m_editor->resizeSelection({1000, 0}, run);
        QCOMPARE(boxOf(*m_editor, u"ppDBText1"_s).width, 44000);
        QCOMPARE(m_editor->undoStack().count(), 1);
    }

    void lengthsShowInMillimetresUnlessAsked() {
        // The template is set to inches, but the editor shows millimetres until told otherwise.
        // Switching emits displayUnitsChanged once and leaves the report's unit as it was.
        m_report.setUnits(Units::Inches);
        QCOMPARE(m_editor->displayUnits(), Units::Millimeters);
        QSignalSpy changed(m_editor.get(), &LayoutEditor::displayUnitsChanged);
        m_editor->setLengthsInMillimetres(false);
        QCOMPARE(m_editor->displayUnits(), Units::Inches);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_report.units(), Units::Inches);
    }

private:
    // Declared before m_editor, so it is destroyed after the editor built on it.
    Report m_report;
    std::unique_ptr<LayoutEditor> m_editor;
};

QTEST_GUILESS_MAIN(TestControlClipboard)
#include "tst_control_clipboard.moc"
