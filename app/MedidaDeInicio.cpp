/*
 * Measures start-up time when ETIQUETAS_MEDIR_INICIO is set. medirInicioSePedido attaches a
 * PrimeiraPintura filter to the window. On the first paint, the filter detaches itself and queues
 * a zero-delay timer that prints the monotonic time in nanoseconds and quits.
 */
#include "MedidaDeInicio.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class PrimeiraPintura : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            alvo->removeEventFilter(this);
            // Queued, so that the moment comes after the paint, not before it.
            QTimer::singleShot(0, this, [] {
                timespec agora{};
                clock_gettime(CLOCK_MONOTONIC, &agora);
                std::printf("%lld\n",
                            static_cast<long long>(agora.tv_sec) * 1'000'000'000 + agora.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        // Never consumes the event, so the paint itself goes ahead.
        return false;
    }
};

} // namespace

void medirInicioSePedido(QWidget& janela) {
    if (qEnvironmentVariableIsSet("ETIQUETAS_MEDIR_INICIO"))
        janela.installEventFilter(new PrimeiraPintura(&janela));
}
