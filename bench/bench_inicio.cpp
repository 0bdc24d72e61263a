// Starts the program a few times and prints the time from launch to its main window shown, as
// the program itself reports it, against the goal.

#include "Processo.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr double MetaEmSegundos = 0.3;

qint64 agoraEmNanossegundos() {
    timespec agora{};
    clock_gettime(CLOCK_MONOTONIC, &agora);
    return static_cast<qint64>(agora.tv_sec) * 1'000'000'000 + agora.tv_nsec;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    qputenv("ETIQUETAS_MEDIR_INICIO", "1");
    // The first start reads the fonts and libraries from disk; the others find them cached, as an
    // operator's computer does on any start but the first after switching on.
    double melhor = 1e9;
    double cpu = 1e9;
    for (int vez = 0; vez < 5; ++vez) {
        const qint64 lancado = agoraEmNanossegundos();
        const Medida m = executar({ETIQUETAS_PROGRAMA}, true);
        bool lido = false;
        const qint64 mostrado = m.saida.trimmed().toLongLong(&lido);
        if (m.status != 0 || !lido) {
            std::printf("o programa nao informou a janela mostrada\n");
            return 1;
        }
        melhor = std::min(melhor, static_cast<double>(mostrado - lancado) / 1e9);
        // Up to the window shown and a little after, while the program ends.
        cpu = std::min(cpu, m.cpu);
        // Up to the window shown and a little after, while the program ends.
        cpu = std::min(cpu, m.cpu);
    }
    std::printf("inicio ate a janela principal mostrada: %.3f s (cpu do programa inteiro %.3f s; "
                "melhor de 5)  meta <= %.1f s  %s\n",
                melhor, cpu, MetaEmSegundos,
                melhor <= MetaEmSegundos ? "atingida" : "nao atingida");
    return 0;
}
