/*
 * Drives the whole designer window through a DesignerFixture with real clicks, key presses,
 * toolbar buttons, menus and actions. It checks the control boxes, selection and undo stack that
 * LayoutEditor keeps behind them. Each test starts from twoControls() with test settings and an
 * emptied ControlClipboard, and cleanup marks the undo stack clean before the fixture goes. The
 * tests cover clipboard keys, pasting into another open template, toolbar arranging, snapping to
 * neighbours' edges and to the grid, arrow-key steps, and showing lengths in millimetres or
 * inches. Grid, snapping and unit choices are read back from DesignerSettings as well as from the
 * surface.
 */
#include "DesignerFixture.h"
#include "MouseDrag.h"
#include "plataforma/relatorio/designer/LayoutEditor.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using namespace plataforma::relatorio;
using namespace Qt::StringLiterals;

namespace {

MmBox boxOf(DesignerFixture& fixture, const QString& name) {
    return fixture.editor().control(name)->box();
}

// A key held down: a press, then presses the system repeats.
void holdKey(QWidget* widget, Qt::Key key, int repeats) {
    // repeats + 1 presses are sent. The first is a plain press and the rest are flagged as
    // auto-repeat, followed by one release.
    for (int i = 0; i <= repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(widget, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Loads the layout into a Report only to switch its unit to inches, then returns the layout with
// that unit stored.
format::Object twoControlsInInches() {
    Report report;
    report.setLayout(twoControls());
    report.setUnits(Units::Inches);
    return report.layout();
}

} // namespace

class TestDesignerArranging : public QObject {
    Q_OBJECT

private slots:
    void init() {
        DesignerFixture::useTestSettings();
        // The clipboard is one object for the whole program, so without this an earlier test's
        // copy would turn paste on here.
        ControlClipboard::instance().put({});
        m_fixture = std::make_unique<DesignerFixture>(twoControls());
        m_fixture->show();
    }

    void cleanup() {
        // The undo stack is marked clean before the fixture is destroyed, so no test edits are
        // left pending.
        m_fixture->editor().undoStack().setClean();
        m_fixture.reset();
    }

    void copyPasteAndDuplicateWithTheKeys() {
        DesignSurface* surface = m_fixture->surface();
        // A click on the text's centre selects only the text, so Ctrl+C copies just that control.
        QTest::mouseClick(surface, Qt::LeftButton, {},
                          m_fixture->rectOf(u"ppDBText1"_s).center().toPoint());
        QTest::keyClick(surface, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(surface, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_fixture->editor().selection(), QStringList{u"ppDBText2"_s});
        // The paste lands 2 mm right and 2 mm down from the original, which it would otherwise
        // cover.
        QCOMPARE(boxOf(*m_fixture, u"ppDBText2"_s), (MmBox{12000, 22000, 40000, 5000}));
        // Ctrl+D duplicates the current selection, which is now the pasted copy. ppDBText3
        // therefore goes a further 2 mm, to (14, 24) mm.
        QTest::keyClick(surface, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(m_fixture->editor().selection(), QStringList{u"ppDBText3"_s});
        QCOMPARE(boxOf(*m_fixture, u"ppDBText3"_s), (MmBox{14000, 24000, 40000, 5000}));

        // The first undo takes back the duplicate and the second takes back the paste, leaving
        // only the two controls the template began with.
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!m_fixture->editor().control(u"ppDBText3"_s));
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_fixture->editor().controlNames(), (QStringList{u"ppShape1"_s, u"ppDBText1"_s}));
    }

    void cutAndPasteIntoTheBandClicked() {
        DesignSurface* surface = m_fixture->surface();
        QTest::mouseClick(surface, Qt::LeftButton, {},
                          m_fixture->rectOf(u"ppDBText1"_s).center().toPoint());
        QTest::keyClick(surface, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!m_fixture->editor().control(u"ppDBText1"_s));
        // After a click on the header's empty area, the paste goes into the header and not back
        // into the detail band.
        const QRectF header = surface->sheet().band(BandKind::Header)->area;
        QTest::mouseClick(surface, Qt::LeftButton, {}, header.center().toPoint());
        QTest::keyClick(surface, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_fixture->editor().bandOf(u"ppDBText1"_s), BandKind::Header);
        QCOMPARE(m_fixture->report().band(BandKind::Header)->controls().size(), 1u);
    }

    // Two templates open in the program at once: what is copied in one pastes into the other.
    void pasteIntoAnotherOpenTemplate() {
        DesignerFixture other(twoControls());
        auto* paste = other.designer().findChild<QAction*>(u"actPaste"_s);
        // Paste is off in the second window while the shared clipboard is empty. Copying in the
        // first window turns it on.
        QVERIFY(!paste->isEnabled());
        m_fixture->editor().select({u"ppShape1"_s});
        m_fixture->designer().findChild<QAction*>(u"actCopy"_s)->trigger();
        QVERIFY(paste->isEnabled());
        paste->trigger();
        // ppShape1 already stands in the other template, so the copy is named ppShape2 and steps 2
        // mm aside, to (7, 7) mm.
        QCOMPARE(other.editor().selection(), QStringList{u"ppShape2"_s});
        QCOMPARE(other.editor().control(u"ppShape2"_s)->box(), (MmBox{7000, 7000, 60000, 25000}));
        QCOMPARE(m_fixture->editor().controlNames().size(), 2);
        // This fixture is local, so its stack is marked clean here; cleanup only handles
        // m_fixture.
        other.editor().undoStack().setClean();
    }

    void alignTwoControlsFromTheToolBar() {
        DesignSurface* surface = m_fixture->surface();
        QTest::mouseClick(surface, Qt::LeftButton, {},
                          m_fixture->rectOf(u"ppDBText1"_s).center().toPoint());
        // The Shift-click adds the shape to the selection, and the text stays first.
        QTest::mouseClick(surface, Qt::LeftButton, Qt::ShiftModifier,
                          (m_fixture->rectOf(u"ppShape1"_s).topLeft() + QPointF(6, 6)).toPoint());
        QCOMPARE(m_fixture->editor().selection().size(), 2);
        auto* toolBar = m_fixture->designer().findChild<QToolBar*>(u"arrangeToolBar"_s);
        auto* alignLeft = m_fixture->designer().findChild<QAction*>(u"actAlignLeft"_s);
        QVERIFY(alignLeft->isEnabled());
        // The shape's 5 mm left edge is the leftmost, so the text moves to it.
        QTest::mouseClick(toolBar->widgetForAction(alignLeft), Qt::LeftButton);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s).left, 5000);
        QCOMPARE(boxOf(*m_fixture, u"ppShape1"_s).left, 5000);
        auto* sameWidth = m_fixture->designer().findChild<QAction*>(u"actSameWidth"_s);
        // Same width takes the size of the first selected control: the text's 40 mm replaces the
        // shape's 60 mm.
        QTest::mouseClick(toolBar->widgetForAction(sameWidth), Qt::LeftButton);
        QCOMPARE(boxOf(*m_fixture, u"ppShape1"_s).width, 40000);
        QCOMPARE(m_fixture->editor().undoStack().count(), 2);

        // Two undos take back both toolbar commands: first the width, then the alignment.
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s).left, 10000);
        QCOMPARE(boxOf(*m_fixture, u"ppShape1"_s), (MmBox{5000, 5000, 60000, 25000}));
    }

    void theEditMenuOffersTheSameCommands() {
        // Looks up the arrange menu by object name and checks some entries by their Portuguese
        // text. The edit menu must hold the very same paste action object, and the arrange menu as
        // a submenu.
        auto* arrange = m_fixture->designer().findChild<QMenu*>(u"mnuArrange"_s);
        QStringList texts;
        for (const QAction* action : arrange->actions())
            texts.append(action->text());
        for (const QString& wanted :
             {u"Alinhar à esquerda"_s, u"Mesma largura"_s, u"Distribuir horizontalmente"_s,
              u"Centralizar na etiqueta"_s})
            QVERIFY2(texts.contains(wanted), qPrintable(wanted));
        auto* edit = m_fixture->designer().findChild<QMenu*>(u"mnuEdit"_s);
        QVERIFY(edit->actions().contains(m_fixture->designer().findChild<QAction*>(u"actPaste"_s)));
        QVERIFY(edit->actions().contains(arrange->menuAction()));
    }

    // The text's left edge dragged near the shape's sticks to it, and a guide shows while it
    // does; with Alt held it goes where the mouse puts it.
    void aDragSticksToTheNeighboursEdge_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("sticks");
        QTest::newRow("snapping") << Qt::KeyboardModifiers() << true;
        QTest::newRow("alt-held") << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    }

    void aDragSticksToTheNeighboursEdge() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, sticks);
        DesignSurface* surface = m_fixture->surface();
        const QPoint start = m_fixture->rectOf(u"ppDBText1"_s).center().toPoint();
        // 10 mm to 5.3 mm: 0.3 mm from the shape's left edge, off the grid.
        const QPoint to = start + QPoint(qRound(surface->sheet().toPixels(-4700)), 0);
        QTest::mousePress(surface, Qt::LeftButton, modifiers, start);
        moveMouse(surface, (start + to) / 2, modifiers);
        moveMouse(surface, to, modifiers);
        // While snapping, the guide sits at the shape's 5 mm left edge. With Alt held there is no
        // guide.
        QCOMPARE(surface->verticalGuide().has_value(), sticks);
        if (sticks)
            QCOMPARE(*surface->verticalGuide(), 5000);
        QTest::mouseRelease(surface, Qt::LeftButton, modifiers, to);
        // Releasing the mouse removes the guide in both rows.
        QVERIFY(!surface->verticalGuide());
        const int left = boxOf(*m_fixture, u"ppDBText1"_s).left;
        // Without snapping the edge lands near 5.3 mm. The 0.2 mm allowance covers the rounding of
        // the move to whole pixels.
        if (sticks)
            QCOMPARE(left, 5000);
        else
            QVERIFY2(left != 5000 && std::abs(left - 5300) <= 200,
                     qPrintable(QString::number(left)));
        // The whole drag is one undo step, and undoing it brings the edge back to 10 mm.
        QCOMPARE(m_fixture->editor().undoStack().count(), 1);
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s).left, 10000);
    }

    // A handle drags its edge to the shape's right edge, 0.3 mm short of where the mouse went.
    void aHandleSticksToTheNeighboursEdge() {
        DesignSurface* surface = m_fixture->surface();
        const QRectF text = m_fixture->rectOf(u"ppDBText1"_s);
        QTest::mouseClick(surface, Qt::LeftButton, {}, text.center().toPoint());
        // The press goes on the text's right edge at mid-height, on its right handle.
        const QPoint right(qRound(text.right()), qRound(text.center().y()));
        // The text's right edge at 50 mm, moved 14.7 mm, would reach 64.7 mm. It sticks to the
        // shape's right edge at 5 + 60 = 65 mm instead, making the text 55 mm wide.
        const QPoint to = right + QPoint(qRound(surface->sheet().toPixels(14700)), 0);
        QTest::mousePress(surface, Qt::LeftButton, {}, right);
        moveMouse(surface, to);
        // value_or(-1) makes a missing guide fail the comparison rather than dereference an empty
        // optional.
        QCOMPARE(surface->verticalGuide().value_or(-1), 65000);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s), (MmBox{10000, 20000, 55000, 5000}));
    }

    void aDragLandsOnTheGridChosen() {
        auto* grid = m_fixture->designer().findChild<QComboBox*>(u"cmbGrid"_s);
        QCOMPARE(grid->currentText(), u"1 mm"_s);
        // setCurrentIndex does not emit activated, so the test emits it to stand for the user's
        // choice.
        grid->setCurrentIndex(grid->findData(5000));
        emit grid->activated(grid->currentIndex());
        QCOMPARE(m_fixture->surface()->gridStep(), 5000);
        // A fresh DesignerSettings reads the step back, which shows that the choice was stored and
        // not only displayed.
        QCOMPARE(DesignerSettings().gridStep(), 5000);
        DesignSurface* surface = m_fixture->surface();
        const QPoint start = m_fixture->rectOf(u"ppDBText1"_s).center().toPoint();
        // 23 mm across and 13 mm down, far from every edge: the corner goes to the nearest
        // grid point.
        dragWith(surface, start,
                 start + QPoint(qRound(surface->sheet().toPixels(23000)),
                                qRound(surface->sheet().toPixels(3200))));
        const MmBox box = boxOf(*m_fixture, u"ppDBText1"_s);
        QCOMPARE(box.left % 5000, 0);
        QCOMPARE(box.top % 5000, 0);
        // The text's left edge goes from 10 mm to 33 mm, and the nearest 5 mm grid line is at 35
        // mm.
        QCOMPARE(box.left, 35000);
    }

    // The header holds no control: what shows there besides white is the grid.
    void theGridShowsAsDotsWhileItSnaps() {
        DesignSurface* surface = m_fixture->surface();
        const QRect header = surface->sheet().band(BandKind::Header)->area.toAlignedRect();
        const auto marks = [&] {
            // The grab is shrunk by 2 pixels on each side so that the band's edges are not counted
            // as marks.
            const QImage picture = surface->grab(header.adjusted(2, 2, -2, -2)).toImage();
            int count = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    count += picture.pixelColor(x, y) != QColor(Qt::white);
            }
            return count;
        };
        // More than 20 non-white pixels means grid dots are drawn. With snapping off the area must
        // be entirely white, and that choice is stored in settings.
        QVERIFY(marks() > 20);
        m_fixture->designer().findChild<QAction*>(u"actSnapToGrid"_s)->trigger();
        QVERIFY(!m_fixture->surface()->snapping());
        QCOMPARE(marks(), 0);
        QVERIFY(!DesignerSettings().snapping());
    }

    void arrowKeysStepAlongTheGrid() {
        auto* grid = m_fixture->designer().findChild<QComboBox*>(u"cmbGrid"_s);
        // With a 2 mm grid, a plain arrow moves by one grid step, Shift moves by 0.1 mm, and
        // Control widens by one grid step. Each of these is an undo step of its own.
        grid->setCurrentIndex(grid->findData(2000));
        emit grid->activated(grid->currentIndex());
        DesignSurface* surface = m_fixture->surface();
        QTest::mouseClick(surface, Qt::LeftButton, {},
                          m_fixture->rectOf(u"ppDBText1"_s).center().toPoint());
        QTest::keyClick(surface, Qt::Key_Right);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s).left, 12000);
        QTest::keyClick(surface, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s).left, 12100);
        QTest::keyClick(surface, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s).width, 42000);
        QCOMPARE(m_fixture->editor().undoStack().count(), 3);
        // Held down, the key moves on and on, and one undo takes the whole run back.
        holdKey(surface, Qt::Key_Down, 4);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s).top, 30000);
        QCOMPARE(m_fixture->editor().undoStack().count(), 4);
        QTest::keyClick(surface, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boxOf(*m_fixture, u"ppDBText1"_s).top, 20000);
    }

    void lengthsShowInMillimetresWhateverTheTemplatesUnit() {
        DesignerFixture inches(twoControlsInInches());
        inches.show();
        inches.editor().select({u"ppDBText1"_s});
        auto* left = inches.designer().findChild<QDoubleSpinBox*>(u"spnLeft"_s);
        QCOMPARE(left->suffix(), u" mm"_s);
        // The template stores inches, yet the panel shows 10 with an mm suffix, because lengths
        // are shown in millimetres by default.
        QCOMPARE(left->value(), 10.0);
        QCOMPARE(inches.surface()->units(), Units::Millimeters);

        inches.designer().findChild<QAction*>(u"actLengthsInMillimetres"_s)->trigger();
        QCOMPARE(left->suffix(), u" pol"_s);
        // 10 mm is 10 / 25.4 = 0.3937 inches, shown to three places as 0.394 with the pol suffix.
        QCOMPARE(left->value(), 0.394);
        QCOMPARE(inches.surface()->units(), Units::Inches);
        // Turning millimetres off is stored in settings.
        QVERIFY(!DesignerSettings().lengthsInMillimetres());
        // The template keeps its unit, and showing another is no change to it.
        QCOMPARE(inches.report().units(), Units::Inches);
        QCOMPARE(inches.editor().undoStack().count(), 0);
    }

private:
    // Rebuilt in init and destroyed in cleanup, so each test gets a fresh window.
    std::unique_ptr<DesignerFixture> m_fixture;
};

QTEST_MAIN(TestDesignerArranging)
#include "tst_designer_arranging.moc"
