#pragma once

#include "modelos/Construtor.h"

// A detail band holding a shape at (5, 5) mm and a text at (10, 20) mm over a header band of
// 10 mm, in millimetres.
inline format::Object twoControls() {
    using namespace Qt::StringLiterals;
    modelos::Relatorio report;
    report.pipeline = u"Selecionados"_s;
    report.unidade = u"utMillimeters"_s;
    report.pagina = {.papel = u"A4"_s, .codigoDoPapel = 9, .largura = 210000, .altura = 297000};
    report.larguraDaColuna = 68666;
    report.bandas = {
        {.tipo = modelos::TipoDeBanda::Cabecalho, .altura = 10000},
        {.tipo = modelos::TipoDeBanda::Detalhe,
         .altura = 32808,
         .controles = {modelos::Forma{.nome = u"ppShape1"_s, .caixa = {5000, 5000, 60000, 25000}},
                       modelos::TextoDeDados{.nome = u"ppDBText1"_s,
                                             .campo = u"CDESCRICAO"_s,
                                             .pipeline = u"Selecionados"_s,
                                             .caixa = {10000, 20000, 40000, 5000}}}}};
    return modelos::montar(report);
}
