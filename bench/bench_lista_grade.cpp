// Loads a list of 100,000 products into the main window the way the operator does, through the
// file dialog, and prints the time from choosing the file to the grid's first rows painted,
// against the goal.

#include "ListaDeProdutos.h"
#include "TFEtiquet.h"
#include "plataforma/Application.h"
#include "plataforma/DataGrid.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int Linhas = 100000;
constexpr double MetaEmSegundos = 0.3;

struct Tempo {
    double segundos = 0;
    double cpu = 0; // this process's, which other processes on a busy machine do not inflate
};

double segundosDeCpu() {
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return static_cast<double>(agora.tv_sec) + static_cast<double>(agora.tv_nsec) / 1e9;
}

// Opens the list in the window and answers the file dialog with caminho; the time from the
// answer to the grid painted.
Tempo carregarEPintar(TFEtiquet& janela, const QString& caminho) {
    QElapsedTimer relogio;
    double cpuAntes = 0;
    QTimer::singleShot(0, &janela, [&] {
        auto* dialogo = janela.findChild<QFileDialog*>(QStringLiteral("OpenDialog1"));
        dialogo->selectFile(caminho);
        cpuAntes = segundosDeCpu();
        relogio.start();
        // QFileDialog keeps accept() protected; the dialog's own runs through QDialog's.
        static_cast<QDialog*>(dialogo)->accept();
    });
    janela.bRestaurarListaClick();
    janela.findChild<plataforma::DataGrid*>(QStringLiteral("GridSelecao"))->viewport()->repaint();
    return {static_cast<double>(relogio.nsecsElapsed()) / 1e9, segundosDeCpu() - cpuAntes};
}

} // namespace

int main(int argc, char** argv) {
    plataforma::Application aplicacao(argc, argv);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("lista.csv"));
    gerarLista(caminho, Linhas);
    TFEtiquet janela;
    janela.show();
    QCoreApplication::processEvents();
    Tempo melhor{1e9, 1e9};
    for (int vez = 0; vez < 3; ++vez) {
        const Tempo tempo = carregarEPintar(janela, caminho);
        melhor = {std::min(melhor.segundos, tempo.segundos), std::min(melhor.cpu, tempo.cpu)};
    }
    std::printf("lista de %d linhas carregada e mostrada na grade: %.3f s (cpu %.3f s; melhor de "
                "3)  meta <= %.1f s  %s\n",
                Linhas, melhor.segundos, melhor.cpu, MetaEmSegundos,
                melhor.segundos <= MetaEmSegundos ? "atingida" : "nao atingida");
    return 0;
}
