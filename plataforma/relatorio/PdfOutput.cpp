/*
 * Writes a report, or a document laid out already, as a PDF file. writeWith builds a pdf::Device
 * from the report's page layout at 1200 dots per inch, lets the given painter fill it, and only
 * once painting returns replaces the file at path with the finished bytes.
 */
#include "plataforma/relatorio/PdfOutput.h"

#include "plataforma/ReplaceFile.h"
#include "plataforma/relatorio/Document.h"
#include "plataforma/relatorio/Report.h"
#include "plataforma/relatorio/pdf/Device.h"

#include <functional>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

constexpr int Resolution = 1200;

RunSummary writeWith(Report& report, const QString& path,
                     const std::function<RunSummary(pdf::Device&)>& paint) {
    // Made whole in memory first, so that an abandoned run leaves the file untouched.
    pdf::Device device(pageLayoutOf(report), Resolution, report.printerSetup().documentName(),
                       u"Etiquetas"_s);
    const RunSummary summary = paint(device);
    replaceFile(path, device.finish());
    return summary;
}

} // namespace

RunSummary writePdf(Report& report, const QString& path, int resolution) {
    // The resolution given here is for bar codes on the final printer's dots, apart from the
    // device's own 1200.
    return writeWith(report, path, [&report, resolution](pdf::Device& device) {
        return paintReport(
            report, device, [&device] { device.newPage(); }, resolution);
    });
}

RunSummary writePdf(Document& document, const QString& path) {
    // The document's own report supplies the paper layout and the document name.
    return writeWith(document.report(), path, [&document](pdf::Device& device) {
        return paintDocument(document, device, [&device] { device.newPage(); });
    });
}

} // namespace plataforma::relatorio
