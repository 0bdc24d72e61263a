/*
 * Runs a program as a child with fork and execv, with standard input on /dev/null and standard
 * output sent either through a pipe or to /dev/null. It then reaps the child with wait4 to get
 * elapsed time, processor time and peak memory. The pipe is drained before waiting, so a child
 * that fills it cannot block the wait.
 */
#include "Processo.h"

#include <QElapsedTimer>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// For example, 2 s and 250000 µs give 2.25.
double emSegundos(timeval t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

} // namespace

Medida executar(const QList<QByteArray>& argumentos, bool guardarSaida) {
    std::vector<char*> argv;
    for (const QByteArray& argumento : argumentos)
        argv.push_back(const_cast<char*>(argumento.constData()));
    // execv needs a null-terminated array; its pointers point into the buffers of argumentos,
    // which stay alive through the call.
    argv.push_back(nullptr);
    int tubo[2] = {-1, -1};
    if (guardarSaida && pipe(tubo) != 0)
        return {};
    // The child would write again what this process has not written yet.
    std::fflush(stdout);
    QElapsedTimer relogio;
    relogio.start();
    const pid_t filho = fork();
    if (filho == 0) {
        const int nulo = open("/dev/null", O_RDWR);
        dup2(nulo, STDIN_FILENO);
        dup2(guardarSaida ? tubo[1] : nulo, STDOUT_FILENO);
        execv(argv[0], argv.data());
        // A failed execv ends the child with 127, which the parent then reads as status.
        _exit(127);
    }
    Medida medida;
    if (guardarSaida) {
        // The parent closes its write end, so read returns 0 once the child's copy closes at exit.
        close(tubo[1]);
        char bloco[4096];
        for (ssize_t lidos; (lidos = read(tubo[0], bloco, sizeof bloco)) > 0;)
            medida.saida.append(bloco, lidos);
        close(tubo[0]);
    }
    rusage uso{};
    int status = 0;
    // On a failed fork or wait, the result keeps any output read, but its times stay zero and its
    // status stays -1.
    if (filho < 0 || wait4(filho, &status, 0, &uso) != filho)
        return medida;
    medida.segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    medida.cpu = emSegundos(uso.ru_utime) + emSegundos(uso.ru_stime);
    medida.picoKb = uso.ru_maxrss;
    medida.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return medida;
}
