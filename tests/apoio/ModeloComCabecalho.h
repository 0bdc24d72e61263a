#pragma once

#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/format/Schema.h"

// An A4 label template with a column header band of the given height and a 10 mm detail band,
// heights in thousandths of a millimetre: the header's height decides whether labels fit.
inline format::Object modeloComCabecalho(
    int cabecalho,
    plataforma::relatorio::Units unidade = plataforma::relatorio::Units::Millimeters) {
    using namespace plataforma::relatorio;
    Report r(format::newObject(QStringLiteral("TppReport"), QStringLiteral("ppReport1")));
    r.setUnits(unidade);
    r.setDataPipelineName(QStringLiteral("Selecionados"));
    r.setOnPageRequest(QStringLiteral("ppReport1PageRequest"));
    r.setMmColumnWidth(100000);
    PrinterSetup pagina = r.printerSetup();
    pagina.setPaperName(QStringLiteral("A4"));
    pagina.setPaperSize(9);
    pagina.setMmPaperWidth(210000);
    pagina.setMmPaperHeight(297000);
    r.addBand(BandKind::ColumnHeader).setMmHeight(cabecalho);
    r.addBand(BandKind::Detail).setMmHeight(10000);
    return r.layout();
}
