/*
 * Checks the designer's snapping arithmetic, in thousandths of a millimetre. snapAlong takes the
 * moving positions on one axis and the target positions, with a reach of 500 and a grid step, and
 * returns a shift plus the guide it stuck to, if any. snapBox does the same on both axes for a
 * whole box against neighbour boxes and the label's size, and boundsOf gives the box enclosing
 * several.
 */
#include "plataforma/relatorio/designer/Snapping.h"

#include <QTest>

using namespace plataforma::relatorio;

class TestSnapping : public QObject {
    Q_OBJECT

private slots:
    void snapsAlongOneAxis_data() {
        QTest::addColumn<QList<int>>("edges");
        QTest::addColumn<QList<int>>("targets");
        QTest::addColumn<int>("gridStep");
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("guide"); // -1: none
        // Without targets the first edge goes to the nearest grid line: 1300 to 1000, to 1500 on a
        // 500 grid, 7400 to 5000 on a 5000 grid; a grid of 0 leaves it.
        QTest::newRow("grid-of-1mm") << QList{1300} << QList<int>() << 1000 << -300 << -1;
        QTest::newRow("grid-of-half-mm") << QList{1300} << QList<int>() << 500 << 200 << -1;
        QTest::newRow("grid-of-5mm") << QList{7400} << QList<int>() << 5000 << -2400 << -1;
        QTest::newRow("no-grid-stays") << QList{1300} << QList<int>() << 0 << 0 << -1;
        // Edge 5300 reaches 5600 (+300), which wins over the grid; in the next row 5000 to 5100
        // (+100) beats 1000 to 1400 (+400).
        QTest::newRow("an-edge-beats-the-grid")
            << QList{1300, 3300, 5300} << QList{5600} << 1000 << 300 << 5600;
        QTest::newRow("the-nearest-pair-wins")
            << QList{1000, 3000, 5000} << QList{1400, 5100} << 1000 << 100 << 5100;
        // The middle of the three values, 2400, sticks to 2500 with no grid.
        QTest::newRow("a-centre-sticks") << QList{0, 2400, 4800} << QList{2500} << 0 << 100 << 2500;
        // 2000 lies 700 away, beyond the reach of 500, so the grid decides; 1800 at exactly 500
        // still snaps, so the reach is inclusive.
        QTest::newRow("too-far-goes-to-the-grid")
            << QList{1300} << QList{2000} << 1000 << -300 << -1;
        QTest::newRow("just-within-reach") << QList{1300} << QList{1800} << 1000 << 500 << 1800;
    }

    void snapsAlongOneAxis() {
        QFETCH(QList<int>, edges);
        QFETCH(QList<int>, targets);
        QFETCH(int, gridStep);
        QFETCH(int, shift);
        QFETCH(int, guide);
        const AxisSnap snap = snapAlong({edges.begin(), edges.end()},
                                        {targets.begin(), targets.end()}, 500, gridStep);
        QCOMPARE(snap.shift, shift);
        QCOMPARE(snap.guide.value_or(-1), guide);
    }

    void boundsHoldEveryBox() {
        // No boxes give an empty box; otherwise the result spans from the smallest left and top to
        // the largest right and bottom, 6000 and 7000 here.
        QCOMPARE(boundsOf({}), MmBox());
        QCOMPARE(boundsOf({{5000, 2000, 1000, 1000}, {1000, 4000, 2000, 3000}}),
                 (MmBox{1000, 2000, 5000, 5000}));
    }

    void aBoxSticksToItsNeighboursAndTheLabel_data() {
        QTest::addColumn<QRect>("moving");
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<int>("verticalGuide");
        QTest::addColumn<int>("horizontalGuide");
        // Across it meets nothing and lands on the grid; its top meets the neighbour's bottom.
        QTest::newRow("neighbour-bottom")
            << QRect(10300, 4900, 5000, 2000) << QPoint(-300, 100) << -1 << 5000;
        // Its right edge 19800 meets the neighbour's left 20000 (+200); top 7300 goes to the 7000
        // grid line.
        QTest::newRow("neighbour-left")
            << QRect(14800, 7300, 5000, 2000) << QPoint(200, -300) << 20000 << -1;
        // Right edge 40200 meets the label's right 40000; 3200 falls to the grid at 3000 with no
        // guide.
        QTest::newRow("label-right-edge")
            << QRect(35200, 3200, 5000, 1000) << QPoint(-200, -200) << 40000 << -1;
        // Centre 19900 meets the label's middle 20000, and centre 4900 its middle 5000.
        QTest::newRow("label-middle")
            << QRect(17400, 3900, 5000, 2000) << QPoint(100, 100) << 20000 << 5000;
    }

    void aBoxSticksToItsNeighboursAndTheLabel() {
        QFETCH(QRect, moving);
        QFETCH(QPoint, shift);
        QFETCH(int, verticalGuide);
        QFETCH(int, horizontalGuide);
        // One 5 mm square neighbour at 20000,0 inside a label of 40000 by 10000, with a reach of
        // 400 and a grid of 1000.
        const std::vector<MmBox> others{{20000, 0, 5000, 5000}};
        const BoxSnap snap = snapBox({moving.x(), moving.y(), moving.width(), moving.height()},
                                     others, QSize(40000, 10000), 400, 1000);
        QCOMPARE(snap.shift, shift);
        QCOMPARE(snap.x.guide.value_or(-1), verticalGuide);
        QCOMPARE(snap.y.guide.value_or(-1), horizontalGuide);
    }
};

QTEST_APPLESS_MAIN(TestSnapping)
#include "tst_snapping.moc"
