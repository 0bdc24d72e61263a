#pragma once

#include <QString>

// Writes a product list of that many lines as a pharmacy exports it: accented descriptions,
// dots as decimal points, some promotions with a date and some without.
void gerarLista(const QString& caminho, int linhas);
