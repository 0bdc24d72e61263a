/*
 * Builds the controls an operator adds from the palette: the name shown for each kind, the size it
 * gets when placed with a click, a free object name, and a template object with starting settings.
 * nextControlName walks the whole layout tree through nameTaken, so a new name clashes with no
 * object at any depth. newControl asks nextControlName for the name, then sets the box and the
 * kind's own settings through a Control over the new object before returning it.
 */
#include "plataforma/relatorio/designer/NewControl.h"

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// Depth-first over the object and all its descendants, stopping at the first match, so a name held
// by a band or by the layout itself also counts as taken.
bool nameTaken(const format::Object& object, const QString& name) {
    if (object.name == name)
        return true;
    for (const format::Object& child : object.children) {
        if (nameTaken(child, name))
            return true;
    }
    return false;
}

} // namespace

// Unknown, and any value the switch does not match, falls through to the generic name after the
// switch.
QString controlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::DataText:
        return u"Texto de dados"_s;
    case ControlKind::DataBarcode:
        return u"Código de barras de dados"_s;
    case ControlKind::Label:
        return u"Rótulo"_s;
    case ControlKind::Shape:
        return u"Forma"_s;
    case ControlKind::Line:
        return u"Linha"_s;
    case ControlKind::Image:
        return u"Imagem"_s;
    case ControlKind::Unknown:
        break;
    }
    return u"Componente"_s;
}

// Sizes are in thousandths of a millimetre and start at the origin for the caller to place: a data
// text gets 40000 by 5000, that is 40 mm by 5 mm. Shape and Unknown share the fallback of 30 mm by
// 20 mm.
MmBox defaultControlSize(ControlKind kind) {
    switch (kind) {
    case ControlKind::DataText:
        return {0, 0, 40000, 5000};
    case ControlKind::DataBarcode:
        return {0, 0, 40000, 15000};
    case ControlKind::Label:
        return {0, 0, 20000, 5000};
    case ControlKind::Line:
        return {0, 0, 30000, 2000};
    case ControlKind::Image:
        return {0, 0, 15000, 15000};
    case ControlKind::Shape:
    case ControlKind::Unknown:
        break;
    }
    return {0, 0, 30000, 20000};
}

QString nextControlName(const format::Object& layout, QStringView className) {
    // Drops the class name's first character: for "TppLabel" the stem is "ppLabel", and the loop
    // tries ppLabel1, ppLabel2 and so on until one is free.
    const QString stem = className.mid(1).toString();
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        if (!nameTaken(layout, name))
            return name;
    }
}

format::Object newControl(ControlKind kind, const format::Object& layout, const MmBox& box,
                          const QString& pipeline, const QString& field) {
    // The name is checked against the layout as passed, before the new object is in it, so two
    // calls without inserting the first give the same name.
    format::Object object = newControlObject(kind, nextControlName(layout, controlClassName(kind)));
    Control control(object);
    control.setBox(box);
    switch (kind) {
    case ControlKind::DataText:
        control.setDataField(field);
        control.setDataPipelineName(pipeline);
        control.setTransparent(true);
        break;
    case ControlKind::DataBarcode:
        control.setDataField(field);
        control.setDataPipelineName(pipeline);
        control.setFont({.name = u"Courier New"_s, .size = 8});
        control.setBarcodeType(u"bcEAN_13"_s);
        control.setCalcCheckDigit(false);
        control.setAutoSize(false);
        control.setTransparent(true);
        // 330 thousandths gives the 0.33 mm narrowest bar.
        control.setMmBarWidth(330);
        control.setMmWideBarRatio(76200);
        break;
    case ControlKind::Label:
        control.setCaption(u"Texto"_s);
        control.setTransparent(true);
        break;
    case ControlKind::Image:
        control.setStretch(true);
        control.setPicture(u"TPNGObject"_s, {});
        break;
    case ControlKind::Shape:
    case ControlKind::Line:
    // Shapes and lines keep the settings newControlObject gave them.
    case ControlKind::Unknown:
        break;
    }
    return object;
}

} // namespace plataforma::relatorio
