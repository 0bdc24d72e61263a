// Runs "etiquetas-cli lista" on a list of 100,000 products and awk counting the fields of the
// same file, and prints the processor time of each and their ratio against the goal.

#include "ListaDeProdutos.h"
#include "Processo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int Linhas = 100000;
constexpr double MetaDeRazao = 4;

// The least processor time of some runs: other work on the machine only ever adds to it.
double melhorCpu(const QList<QByteArray>& argumentos, bool& ok) {
    double melhor = 1e9;
    for (int vez = 0; vez < 3; ++vez) {
        const Medida m = executar(argumentos);
        ok = ok && m.status == 0;
        melhor = std::min(melhor, m.cpu);
    }
    return melhor;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("lista.csv"));
    gerarLista(caminho, Linhas);
    const QByteArray arquivo = QFile::encodeName(caminho);
    bool ok = true;
    const double cli = melhorCpu({ETIQUETAS_CLI, "lista", arquivo}, ok);
    const double awk = melhorCpu({"/usr/bin/awk", "-F;", "{n+=NF}", arquivo}, ok);
    std::printf("etiquetas-cli lista, %d linhas: cpu %.3f s; awk: cpu %.3f s; razao %.1f  "
                "meta <= %.0f  %s\n",
                Linhas, cli, awk, cli / awk, MetaDeRazao,
                cli / awk <= MetaDeRazao ? "atingida" : "nao atingida");
    return ok ? 0 : 1;
}
