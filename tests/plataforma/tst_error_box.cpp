/*
 * Checks how plataforma shows errors and notices as message boxes: the text (with a full stop
 * added by a fixed rule), caption, icon, buttons and owner window. It also covers exceptions
 * thrown from event handlers, from slots wrapped by reportingErrors and from code run through
 * reportErrors, which end up in a box or, for SilentAbort, in none. ModalAnswer answers each modal
 * box, and its callback copies the box into a Box through read. Thrower raises an exception from
 * inside event delivery, so a posted QEvent::User reaches the application's handling of errors the
 * event loop did not catch.
 */
#include "../apoio/ModalAnswer.h"
#include "plataforma/Application.h"
#include "plataforma/AttentionBox.h"
#include "plataforma/ErrorBox.h"
#include "plataforma/Errors.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

// Snapshot of a shown message box, taken in the answer callback while the box still exists.
struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* owner = nullptr;
};

// Any widget that is not a QMessageBox yields an empty Box, so the comparisons that follow fail
// for it.
Box read(QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    if (!box)
        return {};
    return {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
            box->parentWidget()};
}

// Throws from inside an event, as a handler of a window would.
class Thrower : public QObject {
public:
    std::function<void()> raise;

    // If raise throws, QObject::event is skipped and the exception leaves event() during delivery.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            raise();
        return QObject::event(event);
    }
};

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void ownedByTheActiveWindow();
    void eventLoopShowsUncaughtErrors_data();
    void eventLoopShowsUncaughtErrors();
    void silentAbortShowsNothing();
    void errorFromAClickHandler();
    void errorFromAKeyHandler();
    void attentionBox();
    void platformErrorTexts();
};

// A full stop is added only when the last character's code is above '.': '?' and '/' get one,
// while '-', a blank and '!' do not. A text already ending in '.' is left alone, and so is the
// empty text.
void TestErrorBox::fullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("adds-full-stop") << "I/O error 104"
                                    << "I/O error 104.";
    QTest::newRow("keeps-full-stop") << "Done."
                                     << "Done.";
    QTest::newRow("question-mark-is-above") << "Why?"
                                            << "Why?.";
    QTest::newRow("slash-is-above") << "a/"
                                    << "a/.";
    QTest::newRow("dash-is-below") << "a-"
                                   << "a-";
    QTest::newRow("blank-is-below") << "a "
                                    << "a ";
    QTest::newRow("exclamation-is-below") << "a!"
                                          << "a!";
    QTest::newRow("accented-letter") << "Atenção"
                                     << "Atenção.";
    QTest::newRow("empty") << ""
                           << "";
}

// showErrorBox is modal, so its box has been answered once by the time it returns. The caption is
// the test program's name, with a critical icon and just OK.
void TestErrorBox::fullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    Box box;
    ModalAnswer answer([&](QWidget* w) { box = read(w); });
    plataforma::showErrorBox(message);
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(box.text, shown);
    QCOMPARE(box.caption, "tst_error_box");
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::Ok);
}

// With a window active, the error box is parented to that window.
void TestErrorBox::ownedByTheActiveWindow() {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Box box;
    ModalAnswer answer([&](QWidget* w) { box = read(w); });
    plataforma::showErrorBox("x");
    QCOMPARE(box.owner, &window);
}

// Each thrown kind maps to a text. A plataforma error gives its message and a std::exception its
// what(), both passed through the full-stop rule; anything else gives "Unknown error.".
void TestErrorBox::eventLoopShowsUncaughtErrors_data() {
    QTest::addColumn<std::function<void()>>("raise");
    QTest::addColumn<QString>("shown");
    using Raise = std::function<void()>;
    QTest::newRow("io-error") << Raise([] { throw plataforma::IoError(104); }) << "I/O error 104.";
    QTest::newRow("common-base") << Raise([] { throw plataforma::Exception("Falhou."); })
                                 << "Falhou.";
    QTest::newRow("standard-library")
        << Raise([] { throw std::runtime_error("bad thing"); }) << "bad thing.";
    QTest::newRow("anything-else") << Raise([] { throw 42; }) << "Unknown error.";
}

// The exception escapes event() while a posted event is delivered; the loop shows it in a box and
// then keeps delivering events.
void TestErrorBox::eventLoopShowsUncaughtErrors() {
    QFETCH(std::function<void()>, raise);
    QFETCH(QString, shown);
    Thrower thrower;
    thrower.raise = raise;
    Box box;
    ModalAnswer answer([&](QWidget* w) { box = read(w); });
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTRY_COMPARE(answer.answered(), 1);
    QCOMPARE(box.text, shown);
    QCOMPARE(box.icon, QMessageBox::Critical);

    // The program goes on: the next event is delivered as usual.
    bool delivered = false;
    thrower.raise = [&] {
        delivered = true;
    };
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTRY_VERIFY(delivered);
}

// SilentAbort thrown from an event shows no box; the wait gives any queued box time to appear
// before answered() is checked.
void TestErrorBox::silentAbortShowsNothing() {
    Thrower thrower;
    bool raised = false;
    thrower.raise = [&] {
        raised = true;
        throw plataforma::SilentAbort();
    };
    ModalAnswer answer;
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    QTRY_VERIFY(raised);
    QTest::qWait(100);
    QCOMPARE(answer.answered(), 0);
}

// reportingErrors wraps the slot so that its exception becomes a box during the click, and
// FileNotOpenForInput shows as "I/O error 104.". The button is not left pressed, and the next
// click reaches the handler again.
void TestErrorBox::errorFromAClickHandler() {
    QPushButton button("Carregar");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, plataforma::reportingErrors([&] {
        if (++clicks == 1)
            throw plataforma::IoError(plataforma::IoError::FileNotOpenForInput);
    }));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QString shown;
    ModalAnswer answer([&](QWidget* w) { shown = read(w).text; });
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(shown, "I/O error 104.");
    QVERIFY(!button.isDown());
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

// reportErrors returns whether the callable finished without an exception. Ctrl+Delete throws
// SilentAbort, so no box appears, the key does not reach QWidget and swallowed counts it. F3's
// IoError is shown as a box.
void TestErrorBox::errorFromAKeyHandler() {
    struct Window : QWidget {
        int swallowed = 0;

        void keyPressEvent(QKeyEvent* event) override {
            if (plataforma::reportErrors([&] { formKeyDown(event); }))
                QWidget::keyPressEvent(event);
            else
                ++swallowed;
        }

        static void formKeyDown(QKeyEvent* event) {
            if (event->key() == Qt::Key_Delete && event->modifiers() & Qt::ControlModifier)
                throw plataforma::SilentAbort();
            if (event->key() == Qt::Key_F3)
                throw plataforma::IoError(plataforma::IoError::FileNotOpenForInput);
        }
    } window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    {
        ModalAnswer silent;
        QTest::keyClick(&window, Qt::Key_Delete, Qt::ControlModifier);
        QTest::qWait(50);
        QCOMPARE(silent.answered(), 0);
        QCOMPARE(window.swallowed, 1);
    }
    QString shown;
    ModalAnswer answer([&](QWidget* w) { shown = read(w).text; });
    QTest::keyClick(&window, Qt::Key_F3);
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(shown, "I/O error 104.");
}

// The attention box takes its owner as given, with the fixed caption "Atenção", an information
// icon and just an OK button.
void TestErrorBox::attentionBox() {
    QWidget owner;
    Box box;
    ModalAnswer answer([&](QWidget* w) { box = read(w); });
    plataforma::showAttention(&owner, "Nenhuma lista de produtos foi carregada.");
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(box.caption, "Atenção");
    QCOMPARE(box.text, "Nenhuma lista de produtos foi carregada.");
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttons, QMessageBox::Ok);
    QCOMPARE(box.owner, &owner);
}

// message() carries no full stop; it is added only when a box shows the text.
void TestErrorBox::platformErrorTexts() {
    QCOMPARE(plataforma::IoError(104).message(), "I/O error 104");
    QCOMPARE(plataforma::invalidIntegerError("1-2", "CQTDE").message(),
             "'1-2' is not a valid integer value for field 'CQTDE'");
    QCOMPARE(plataforma::fileCreationError("/x/y.rtm", "Permission denied").message(),
             "Cannot create file \"/x/y.rtm\". Permission denied");
}

// The uncaught-error tests rely on plataforma::Application to show errors thrown from event
// handlers.
int main(int argc, char** argv) {
    plataforma::Application app(argc, argv);
    TestErrorBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_error_box.moc"
