#pragma once

#include <QByteArray>
#include <QList>

// What the kernel says of a program that ran to its end.
struct Medida {
    double segundos = 0; // elapsed
    double cpu = 0;      // user and system time
    long picoKb = 0;     // peak resident memory
    int status = -1;     // exit status; -1 when it did not exit by itself
    QByteArray saida;    // standard output, when asked for
};

// Runs argumentos (the program first) with standard input closed, its standard output kept when
// guardarSaida is set and thrown away otherwise.
Medida executar(const QList<QByteArray>& argumentos, bool guardarSaida = false);
