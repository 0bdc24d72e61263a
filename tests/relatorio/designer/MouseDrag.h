#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// The mouse moved with the left button down and keys held: QTest's own moves carry no keys.
inline void moveMouse(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     modifiers);
    QApplication::sendEvent(widget, &move);
}

// A drag with the left button as an operator makes it, in two moves, with keys held the whole
// way.
inline void dragWith(QWidget* widget, QPoint from, QPoint to,
                     Qt::KeyboardModifiers modifiers = {}) {
    QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
    moveMouse(widget, (from + to) / 2, modifiers);
    moveMouse(widget, to, modifiers);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}
