#pragma once

class QWidget;

// For the benchmark: with ETIQUETAS_MEDIR_INICIO set, once the window has painted itself for the
// first time the program writes the moment, in nanoseconds of the system's monotonic clock, on
// its standard output and ends. The benchmark took the same clock before starting the program.
void medirInicioSePedido(QWidget& janela);
