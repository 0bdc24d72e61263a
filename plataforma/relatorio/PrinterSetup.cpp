/*
 * Reads and writes a report's PrinterSetup properties in its template object through the
 * properties helpers, so a property the object does not list reads as its class default. Each name
 * is a dotted path under PrinterSetup. Lengths stay integers in thousandths of a millimetre; only
 * paperHeight converts to and from the report's units. The class keeps pointers to the report and
 * the object, so both must outlive it.
 */
#include "plataforma/relatorio/PrinterSetup.h"

#include "plataforma/relatorio/Properties.h"
#include "plataforma/relatorio/Report.h"

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;
namespace p = properties;

QString PrinterSetup::printerName() const {
    return p::text(*m_object, u"PrinterSetup.PrinterName");
}

void PrinterSetup::setPrinterName(const QString& name) {
    p::setText(*m_object, u"PrinterSetup.PrinterName"_s, name);
}

QString PrinterSetup::binName() const {
    return p::text(*m_object, u"PrinterSetup.BinName");
}

void PrinterSetup::setBinName(const QString& name) {
    p::setText(*m_object, u"PrinterSetup.BinName"_s, name);
}

QString PrinterSetup::documentName() const {
    return p::text(*m_object, u"PrinterSetup.DocumentName");
}

void PrinterSetup::setDocumentName(const QString& name) {
    p::setText(*m_object, u"PrinterSetup.DocumentName"_s, name);
}

QString PrinterSetup::paperName() const {
    return p::text(*m_object, u"PrinterSetup.PaperName");
}

void PrinterSetup::setPaperName(const QString& name) {
    p::setText(*m_object, u"PrinterSetup.PaperName"_s, name);
}

int PrinterSetup::paperSize() const {
    // The stored value is 64 bits wide; the cast to int keeps only what an int can hold.
    return static_cast<int>(p::integer(*m_object, u"PrinterSetup.PaperSize"));
}

void PrinterSetup::setPaperSize(int code) {
    p::setInteger(*m_object, u"PrinterSetup.PaperSize"_s, code);
}

Orientation PrinterSetup::orientation() const {
    // Any other text, an empty or missing one included, reads as portrait.
    return p::text(*m_object, u"PrinterSetup.Orientation") == "poLandscape"_L1
               ? Orientation::Landscape
               : Orientation::Portrait;
}

void PrinterSetup::setOrientation(Orientation orientation) {
    // Written as an identifier, not a text; properties::text reads both kinds back, so
    // orientation() sees it.
    p::setIdentifier(*m_object, u"PrinterSetup.Orientation"_s,
                     orientation == Orientation::Landscape ? u"poLandscape"_s : u"poPortrait"_s);
}

void PrinterSetup::setCollation(bool collation) {
    p::setBoolean(*m_object, u"PrinterSetup.Collation"_s, collation);
}

int PrinterSetup::mmPaperWidth() const {
    return static_cast<int>(p::integer(*m_object, u"PrinterSetup.mmPaperWidth"));
}

void PrinterSetup::setMmPaperWidth(int thousandths) {
    p::setInteger(*m_object, u"PrinterSetup.mmPaperWidth"_s, thousandths);
}

int PrinterSetup::mmPaperHeight() const {
    return static_cast<int>(p::integer(*m_object, u"PrinterSetup.mmPaperHeight"));
}

void PrinterSetup::setMmPaperHeight(int thousandths) {
    p::setInteger(*m_object, u"PrinterSetup.mmPaperHeight"_s, thousandths);
}

MmMargins PrinterSetup::margins() const {
    // Each margin reads 0 when neither listed nor known to the schema as an integer.
    const auto margin = [this](QStringView name) {
        return static_cast<int>(p::integer(*m_object, name));
    };
    return {margin(u"PrinterSetup.mmMarginTop"), margin(u"PrinterSetup.mmMarginBottom"),
            margin(u"PrinterSetup.mmMarginLeft"), margin(u"PrinterSetup.mmMarginRight")};
}

void PrinterSetup::setMargins(const MmMargins& margins) {
    // Each margin is a separate property, so all four are written even when only one changed.
    p::setInteger(*m_object, u"PrinterSetup.mmMarginBottom"_s, margins.bottom);
    p::setInteger(*m_object, u"PrinterSetup.mmMarginLeft"_s, margins.left);
    p::setInteger(*m_object, u"PrinterSetup.mmMarginRight"_s, margins.right);
    p::setInteger(*m_object, u"PrinterSetup.mmMarginTop"_s, margins.top);
}

float PrinterSetup::paperHeight() const {
    // Converts the stored thousandths into the report's current units, so the same stored height
    // reads differently after setUnits.
    return fromThousandths(mmPaperHeight(), m_report->units());
}

void PrinterSetup::setPaperHeight(float height) {
    // The float height is converted back to integer thousandths, so a value read and written again
    // passes through single precision.
    setMmPaperHeight(toThousandths(height, m_report->units()));
}

} // namespace plataforma::relatorio
