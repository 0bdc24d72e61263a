#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// A drag with the left button as an operator makes it, in two moves, with keys held the whole
// way: QTest's own moves carry no keys.
inline void dragWith(QWidget* widget, QPoint from, QPoint to,
                     Qt::KeyboardModifiers modifiers = {}) {
    QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
    for (const QPoint at : {(from + to) / 2, to}) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}
