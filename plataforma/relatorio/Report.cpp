/*
 * Holds a report template as a tree whose root must be a TppReport object, with typed access to
 * its properties and bands, the bands being views over its child objects. bind looks up the data
 * pipeline and page-request handler by the names the tree holds, in registries the caller sets; it
 * runs again whenever the tree, a registry or one of those names changes, so the bound pipeline
 * and handler follow the layout. Saving writes a copy and takes it over only once the file has
 * been replaced. raisePageRequest calls the bound handler, which may replace the tree while it
 * runs.
 */
#include "plataforma/relatorio/Report.h"

#include "plataforma/Errors.h"
#include "plataforma/ReplaceFile.h"
#include "plataforma/relatorio/Properties.h"
#include "plataforma/relatorio/StartingLayout.h"
#include "plataforma/relatorio/TemplateFile.h"
#include "plataforma/relatorio/format/Schema.h"
#include "plataforma/relatorio/format/Writer.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;
namespace p = properties;

Report::Report() : m_tree(startingLayout()) {}

// Goes through setLayout so the root class is checked and bind runs.
Report::Report(format::Object layout) {
    setLayout(std::move(layout));
}

void Report::setPipelines(const PipelineRegistry* pipelines) {
    m_pipelines = pipelines;
    bind();
}

void Report::setHandlers(const HandlerRegistry* handlers) {
    m_handlers = handlers;
    bind();
}

void Report::bind() {
    // With no registry set, or no pipeline under the name, the pipeline is null, and a Paginator
    // then counts no rows.
    m_pipeline = m_pipelines ? m_pipelines->find(dataPipelineName()) : nullptr;
    const ReportHandler* handler = m_handlers ? m_handlers->find(onPageRequest()) : nullptr;
    // An unknown handler leaves an empty ReportHandler, which raisePageRequest skips.
    m_pageRequest = handler ? *handler : ReportHandler();
}

void Report::loadFromFile(const QString& path) {
    setLayout(readTemplateFile(path));
}

void Report::loadFromStream(QByteArrayView stream, const QString& sourceName) {
    setLayout(readTemplate(stream, sourceName));
}

void Report::setLayout(format::Object tree) {
    // Checked before anything is replaced, so a rejected tree leaves the current layout and
    // bindings as they were.
    if (tree.className != "TppReport"_L1)
        throw std::invalid_argument("a report layout needs a TppReport root object");
    m_tree = std::move(tree);
    bind();
}

QByteArray Report::toStream() const {
    return format::writeStream(m_tree);
}

void Report::saveToFile(const QString& path) {
    // The file name is set in a copy: if writing or replacing the file throws, m_tree keeps its
    // old name.
    format::Object saved = m_tree;
    p::setText(saved, u"Template.FileName"_s,
               QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    QByteArray stream;
    try {
        stream = format::writeStream(saved);
    } catch (const format::FormatError& error) {
        // A format error becomes a file creation error naming the path in the platform's
        // separators.
        throw fileCreationError(QDir::toNativeSeparators(path), error.message());
    }
    replaceFile(path, stream);
    // Taken over only after the file has been written, so the tree and the file agree.
    m_tree = std::move(saved);
}

Units Report::units() const {
    return unitsFromName(p::text(m_tree, u"Units"));
}

void Report::setUnits(Units units) {
    p::setIdentifier(m_tree, u"Units"_s, unitsName(units));
}

Language Report::language() const {
    return languageFromName(p::text(m_tree, u"Language"));
}

void Report::setLanguage(Language language) {
    p::setIdentifier(m_tree, u"Language"_s, languageName(language));
}

QString Report::templateFileName() const {
    return p::text(m_tree, u"Template.FileName");
}

void Report::setTemplateFileName(const QString& path) {
    p::setText(m_tree, u"Template.FileName"_s, path);
}

int Report::columns() const {
    // Reads 1 when neither the tree nor the schema holds an integer for it.
    return static_cast<int>(p::integer(m_tree, u"Columns", 1));
}

void Report::setColumns(int columns) {
    p::setInteger(m_tree, u"Columns"_s, columns);
}

std::vector<int> Report::columnPositions() const {
    std::vector<int> positions;
    const format::Value* list = p::find(m_tree, u"ColumnPositions.Strings");
    // Missing or not a list gives no positions, and a Paginator then places columns from the left
    // margin a column width apart.
    if (list == nullptr || list->kind() != format::Kind::List)
        return positions;
    for (const format::Value& item : list->items())
        positions.push_back(item.toText().toInt());
    return positions;
}

void Report::setColumnPositions(const std::vector<int>& positions) {
    std::vector<format::Value> items;
    for (int position : positions)
        items.push_back(format::Value::text(QString::number(position)));
    format::setProperty(m_tree, u"ColumnPositions.Strings"_s,
                        format::Value::list(std::move(items)));
}

int Report::mmColumnWidth() const {
    return static_cast<int>(p::integer(m_tree, u"mmColumnWidth"));
}

void Report::setMmColumnWidth(int thousandths) {
    p::setInteger(m_tree, u"mmColumnWidth"_s, thousandths);
}

std::vector<Band> Report::bands() {
    std::vector<Band> bands;
    for (format::Object& child : m_tree.children) {
        if (const std::optional<BandKind> kind = bandKindOfClass(child.className))
            bands.emplace_back(*this, child, *kind);
    }
    return bands;
}

Band Report::addBand(BandKind kind) {
    auto& children = m_tree.children;
    // Finds the first band child of a later kind and inserts before it, keeping bands in BandKind
    // order; with no later band the new one is appended.
    const auto after = std::find_if(children.begin(), children.end(), [kind](const auto& child) {
        const std::optional<BandKind> childKind = bandKindOfClass(child.className);
        return childKind && *childKind > kind;
    });
    const QString className = bandClassName(kind);
    // The object is named after its class without the first character, followed by 1.
    const auto added =
        children.insert(after, format::newObject(className, className.mid(1) + u'1'));
    return Band(*this, *added, kind);
}

void Report::setAutoStop(bool autoStop) {
    p::setBoolean(m_tree, u"AutoStop"_s, autoStop);
}

std::optional<Band> Report::band(BandKind kind) {
    // The first band of that kind in tree order; later bands of the same kind are ignored.
    for (const Band& band : bands()) {
        if (band.kind() == kind)
            return band;
    }
    return std::nullopt;
}

QString Report::dataPipelineName() const {
    return p::text(m_tree, u"DataPipeline");
}

void Report::setDataPipelineName(const QString& name) {
    // Both the identifier and the text name are written, then the pipeline is looked up again.
    p::setIdentifier(m_tree, u"DataPipeline"_s, name);
    p::setText(m_tree, u"DataPipelineName"_s, name);
    bind();
}

Pipeline* Report::pipelineNamed(const QString& name) const {
    return m_pipelines ? m_pipelines->find(name) : nullptr;
}

QString Report::onPageRequest() const {
    return p::text(m_tree, u"OnPageRequest");
}

void Report::setOnPageRequest(const QString& handlerName) {
    p::setIdentifier(m_tree, u"OnPageRequest"_s, handlerName);
    bind();
}

void Report::raisePageRequest() {
    if (!m_pageRequest)
        return;
    // The handler may replace the layout, and the binding with it, while it runs.
    const ReportHandler handler = m_pageRequest;
    handler(*this);
}

} // namespace plataforma::relatorio
