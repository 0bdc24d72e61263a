#pragma once

#include "plataforma/relatorio/Control.h"
#include "plataforma/relatorio/format/Object.h"

#include <QString>

// Controls that the engine's tests lay out, bound to the label pipeline "Selecionados".

// A control of the kind in its box, with its class defaults.
inline format::Object control(plataforma::relatorio::ControlKind kind, const QString& name,
                              const plataforma::relatorio::MmBox& box) {
    format::Object object = plataforma::relatorio::newControlObject(kind, name);
    plataforma::relatorio::Control(object).setBox(box);
    return object;
}

// The gondola labels' EAN-13 of the field CBARRAS, its digits in Courier New 8 and the check
// digit taken as printed; barWidth is the narrowest bar in thousandths of a millimetre.
inline format::Object eanBarcode(const QString& name, const plataforma::relatorio::MmBox& box,
                                 int barWidth) {
    using namespace plataforma::relatorio;
    format::Object object = control(ControlKind::DataBarcode, name, box);
    Control code(object);
    code.setDataField(QStringLiteral("CBARRAS"));
    code.setDataPipelineName(QStringLiteral("Selecionados"));
    code.setFont({.name = QStringLiteral("Courier New"), .size = 8});
    code.setBarcodeType(QStringLiteral("bcEAN_13"));
    code.setCalcCheckDigit(false);
    code.setAutoSize(false);
    code.setTransparent(true);
    code.setMmBarWidth(barWidth);
    return object;
}
