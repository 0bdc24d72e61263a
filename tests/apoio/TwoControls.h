#pragma once

#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/format/Schema.h"

// A detail band holding a shape at (5, 5) mm and a text at (10, 20) mm over a header band of
// 10 mm, in millimetres.
inline format::Object twoControls() {
    using namespace plataforma::relatorio;
    using namespace Qt::StringLiterals;
    Report report(format::newObject(u"TppReport"_s, u"ppReport1"_s));
    report.setDataPipelineName(u"Selecionados"_s);
    report.setUnits(Units::Millimeters);
    PrinterSetup page = report.printerSetup();
    page.setPaperName(u"A4"_s);
    page.setPaperSize(9);
    page.setMmPaperWidth(210000);
    page.setMmPaperHeight(297000);
    report.setMmColumnWidth(68666);
    report.addBand(BandKind::Header).setMmHeight(10000);
    Band detail = report.addBand(BandKind::Detail);
    detail.setMmHeight(32808);
    detail.addControl(ControlKind::Shape, u"ppShape1"_s).setBox({5000, 5000, 60000, 25000});
    Control text = detail.addControl(ControlKind::DataText, u"ppDBText1"_s);
    text.setDataField(u"CDESCRICAO"_s);
    text.setDataPipelineName(u"Selecionados"_s);
    text.setBox({10000, 20000, 40000, 5000});
    return report.layout();
}
