#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

// Answers modal windows the way an operator would, from the event loop of the window that is
// up: a timer looks for the active modal window and acts on it. Three forms:
// - ModalAnswer(inspect, key): the next modal window is looked at, then a key is pressed on the
//   control that has the focus.
// - ModalAnswer(over, act): the next modal window opened over another one (nullptr: any) is
//   acted on, no key pressed.
// - ModalAnswer(ModalAnswer::Script{}) and then(): a row of modal windows, one step per window.
//   Each step waits until the window it expects is the active modal one, then acts on it. A step
//   that opens another modal window must act later(), so that the next step can run inside that
//   window's own event loop. A step that never says it is done answers every modal window for as
//   long as the answer lives.
//
// A step that never finds its window ends the answer after the time limit: every modal window
// left is closed, and timedOut() tells what it was waiting for.
class ModalAnswer {
public:
    // True when the step acted on the window; false to wait for the next look.
    using Step = std::function<bool(QWidget* modal)>;
    using Action = std::function<void(QWidget* modal)>;
    struct Script {
        int limitMs = 60000;
    };

    explicit ModalAnswer(Script script) : m_limit(script.limitMs) {
        QObject::connect(&m_clock, &QTimer::timeout, [this] { look(); });
        m_clock.start(10);
        m_elapsed.start();
    }

    explicit ModalAnswer(Action inspect = {}, Qt::Key key = Qt::Key_Return)
        : ModalAnswer(Script{}) {
        m_single = true;
        then(QStringLiteral("the next modal window"),
             [inspect = std::move(inspect), key](QWidget* modal) {
                 if (inspect)
                     inspect(modal);
                 QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, key);
                 return true;
             });
    }

    ModalAnswer(const QWidget* over, Action act) : ModalAnswer(Script{}) {
        m_single = true;
        then(QStringLiteral("the next modal window"), [over, act = std::move(act)](QWidget* modal) {
            if (modal == over)
                return false;
            act(modal);
            return true;
        });
    }

    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    ModalAnswer& then(QString description, Step step) {
        m_steps.push_back({std::move(description), std::move(step)});
        return *this;
    }

    // How many steps acted.
    int answered() const { return m_answered; }
    bool finished() const { return m_steps.empty(); }
    // The step that was still waiting when time ran out; empty when none.
    const QString& timedOut() const { return m_timedOut; }

    // Runs the action once the current event is over, outside the step that schedules it.
    static void later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
    static void clickLater(QWidget* target) {
        later([target] { QTest::mouseClick(target, Qt::LeftButton); });
    }

private:
    struct Pending {
        QString description;
        Step step;
    };

    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_elapsed.elapsed() > m_limit) {
            if (!m_steps.empty() && m_timedOut.isEmpty())
                m_timedOut = m_steps.front().description;
            m_steps.clear();
            close(modal);
            return;
        }
        if (!modal || m_steps.empty())
            return;
        // A single answer may run event loops of its own (a whole scenario inside the window):
        // no look until it is over. A script keeps looking, so that a step can answer the
        // window that another one's key brought up.
        if (m_single)
            m_clock.stop();
        const bool acted = m_steps.front().step(modal);
        if (acted && !m_steps.empty()) {
            m_steps.pop_front();
            ++m_answered;
        }
        if (m_steps.empty())
            m_clock.stop();
        else if (!m_clock.isActive())
            m_clock.start();
    }

    // A question about unsaved changes is answered No, so that closing does not ask forever.
    static void close(QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->button(QMessageBox::No))
            box->button(QMessageBox::No)->click();
        else if (modal)
            modal->close();
    }

    int m_limit;
    QElapsedTimer m_elapsed;
    QTimer m_clock;
    std::deque<Pending> m_steps;
    QString m_timedOut;
    int m_answered = 0;
    bool m_single = false;
};
