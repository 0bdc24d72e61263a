/*
 * Checks the arrange function, which moves or resizes a list of millimetre boxes for one
 * Arrangement, and the Portuguese name given to each arrangement. Rows are written as QRects so
 * that a failing comparison prints readable rectangles. boxes() turns the rows into MmBox values
 * for arrange, and rects() turns the result back. The expected list keeps the order of the given
 * list, so results are matched box for box, not sorted.
 */
#include "plataforma/relatorio/designer/Arrangement.h"

#include <QRect>
#include <QTest>

using namespace plataforma::relatorio;

namespace {

// Boxes as rectangles, which a failing comparison prints.
std::vector<MmBox> boxes(const QList<QRect>& rects) {
    std::vector<MmBox> made;
    for (const QRect& rect : rects)
        made.push_back({rect.x(), rect.y(), rect.width(), rect.height()});
    return made;
}

// Does the reverse of boxes(): copies each box's left, top, width and height into a QRect, in the
// order arrange returned.
QList<QRect> rects(const std::vector<MmBox>& boxes) {
    QList<QRect> made;
    for (const MmBox& box : boxes)
        made.append(QRect(box.left, box.top, box.width, box.height));
    return made;
}

} // namespace

class TestArrangement : public QObject {
    Q_OBJECT

private slots:
    void linesUpTheBoxes_data() {
        QTest::addColumn<Arrangement>("arrangement");
        QTest::addColumn<QList<QRect>>("given");
        QTest::addColumn<QList<QRect>>("expected");
        const QRect a(10000, 5000, 20000, 4000);
        const QRect b(4000, 12000, 30000, 6000);
        const QRect c(18000, 2000, 8000, 2000);
        QTest::newRow("left-to-leftmost")
            << Arrangement::AlignLeft << QList{a, b} << QList{QRect(4000, 5000, 20000, 4000), b};
        // a's right edge is 10 + 20 = 30 mm and c's is 18 + 8 = 26 mm, so c's left edge becomes 30
        // − 8 = 22 mm.
        QTest::newRow("right-to-rightmost")
            << Arrangement::AlignRight << QList{a, c} << QList{a, QRect(22000, 2000, 8000, 2000)};
        QTest::newRow("top-to-topmost")
            << Arrangement::AlignTop << QList{a, b, c}
            << QList{QRect(10000, 2000, 20000, 4000), QRect(4000, 2000, 30000, 6000), c};
        // b's bottom is 12 + 6 = 18 mm, so a's top becomes 18 − 4 = 14 mm.
        QTest::newRow("bottom-to-lowest") << Arrangement::AlignBottom << QList{a, b}
                                          << QList{QRect(10000, 14000, 20000, 4000), b};
        // The bounds run from 4 to 34 mm across: the middle is at 19 mm.
        QTest::newRow("horizontal-centres")
            << Arrangement::AlignHorizontalCentres << QList{a, b}
            << QList{QRect(9000, 5000, 20000, 4000), QRect(4000, 12000, 30000, 6000)};
        // The bounds run from 2 mm (c's top) to 9 mm (a's bottom). The middle at 5.5 mm puts a's
        // top at 3.5 mm and c's at 4.5 mm.
        QTest::newRow("vertical-centres")
            << Arrangement::AlignVerticalCentres << QList{a, c}
            << QList{QRect(10000, 3500, 20000, 4000), QRect(18000, 4500, 8000, 2000)};
        // The first box in the list sets the size, not the widest or leftmost. c's 8 mm goes to a
        // and b, whose left edges stay put.
        QTest::newRow("same-width-as-the-first")
            << Arrangement::SameWidth << QList{c, a, b}
            << QList{c, QRect(10000, 5000, 8000, 4000), QRect(4000, 12000, 8000, 6000)};
        QTest::newRow("same-height-as-the-first")
            << Arrangement::SameHeight << QList{b, a} << QList{b, QRect(10000, 5000, 20000, 6000)};
        // 2 + 4 + 3 mm wide in 0 to 15 mm: gaps of 3 mm; the middle box was out of order.
        QTest::newRow("distribute-across")
            << Arrangement::DistributeHorizontally
            << QList{QRect(0, 0, 2000, 1000), QRect(12000, 0, 3000, 1000),
                     QRect(1000, 5000, 4000, 1000)}
            << QList{QRect(0, 0, 2000, 1000), QRect(12000, 0, 3000, 1000),
                     QRect(5000, 5000, 4000, 1000)};
        // Bounds of 0 to 9 mm hold 4 mm of boxes, which leaves 5 mm for three gaps of 1.666… mm.
        // The tops at 2.666… and 5.333… mm come out as 2667 and 5333. Adding a rounded 1667 gap
        // twice would give 5334 instead.
        QTest::newRow("distribute-down-uneven-gap")
            << Arrangement::DistributeVertically
            << QList{QRect(0, 0, 1000, 1000), QRect(0, 1000, 1000, 1000),
                     QRect(0, 1000, 1000, 1000), QRect(0, 8000, 1000, 1000)}
            << QList{QRect(0, 0, 1000, 1000), QRect(0, 2667, 1000, 1000),
                     QRect(0, 5333, 1000, 1000), QRect(0, 8000, 1000, 1000)};
        // A single box has nothing to line up against. Distributing two boxes changes nothing,
        // since both are the outer boxes, which stay where they are.
        QTest::newRow("one-box-does-not-align") << Arrangement::AlignLeft << QList{a} << QList{a};
        QTest::newRow("two-boxes-do-not-distribute")
            << Arrangement::DistributeHorizontally << QList{a, b} << QList{a, b};
    }

    // The 50 × 30 mm label size is passed to arrange, but none of these rows centres in the label.
    void linesUpTheBoxes() {
        QFETCH(Arrangement, arrangement);
        QFETCH(QList<QRect>, given);
        QFETCH(QList<QRect>, expected);
        QCOMPARE(rects(arrange(arrangement, boxes(given), QSize(50000, 30000))), expected);
    }

    void centresInTheLabel_data() {
        QTest::addColumn<QList<QRect>>("given");
        QTest::addColumn<QSize>("label");
        QTest::addColumn<QList<QRect>>("expected");
        // A 20 × 10 mm box in a 40 × 30 mm label goes to ((40 − 20) / 2, (30 − 10) / 2) = (10, 10)
        // mm, wherever it started.
        QTest::newRow("one-box") << QList{QRect(1000, 1000, 20000, 10000)} << QSize(40000, 30000)
                                 << QList{QRect(10000, 10000, 20000, 10000)};
        // The group moves as one and keeps its shape.
        QTest::newRow("group") << QList{QRect(0, 0, 10000, 5000), QRect(20000, 10000, 10000, 5000)}
                               << QSize(50000, 25000)
                               << QList{QRect(10000, 5000, 10000, 5000),
                                        QRect(30000, 15000, 10000, 5000)};
        // Wider than the label: it stays against the label's left edge, not past it.
        QTest::newRow("wider-than-the-label")
            << QList{QRect(5000, 2000, 60000, 4000)} << QSize(40000, 10000)
            << QList{QRect(0, 3000, 60000, 4000)};
    }

    void centresInTheLabel() {
        QFETCH(QList<QRect>, given);
        QFETCH(QSize, label);
        QFETCH(QList<QRect>, expected);
        // In the last row the 60 mm box is held at 0 mm across, yet it is still centred down: (10
        // − 4) / 2 = 3 mm.
        QCOMPARE(rects(arrange(Arrangement::CentreInLabel, boxes(given), label)), expected);
    }

    // Comparing the list's size with the size of a set built from it proves that no two
    // arrangements share a name. The contains checks pin some exact texts shown to users.
    void everyArrangementHasItsPortugueseName() {
        QStringList names;
        for (Arrangement arrangement : allArrangements)
            names.append(arrangementName(arrangement));
        QCOMPARE(names.size(), QSet<QString>(names.begin(), names.end()).size());
        QVERIFY(names.contains(QStringLiteral("Alinhar à esquerda")));
        QVERIFY(names.contains(QStringLiteral("Centralizar na etiqueta")));
        QVERIFY(names.contains(QStringLiteral("Mesma largura")));
        QVERIFY(names.contains(QStringLiteral("Distribuir horizontalmente")));
    }
};

QTEST_APPLESS_MAIN(TestArrangement)
#include "tst_arrangement.moc"
