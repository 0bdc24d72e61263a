/*
 * Turns template bytes or files into a report tree and refuses anything else with a Portuguese
 * message naming the source. A file goes through readTemplateBytes, which caps its size, and then
 * through readTemplate, which checks the signature, parses the stream and requires a TppReport
 * root.
 */
#include "plataforma/relatorio/TemplateFile.h"

#include "plataforma/Errors.h"
#include "plataforma/relatorio/format/Format.h"
#include "plataforma/relatorio/format/Reader.h"

#include <QDir>
#include <QFile>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

Exception invalidTemplate(const QString& sourceName, const QString& detail = {}) {
    QString message = u"O arquivo \"%1\" não é um modelo de etiquetas válido"_s.arg(sourceName);
    if (!detail.isEmpty())
        message += u" (%1)"_s.arg(detail);
    return Exception(message + u'.');
}

bool isTextRendering(QByteArrayView bytes) {
    // Leading whitespace is ignored, so a text rendering preceded by blank lines is still told
    // apart from other content.
    return bytes.trimmed().startsWith("object");
}

} // namespace

format::Object readTemplate(QByteArrayView bytes, const QString& sourceName) {
    // The signature is checked before parsing, so a text rendering gets its own message rather
    // than a parse error.
    if (!bytes.startsWith(format::Signature)) {
        if (isTextRendering(bytes))
            throw Exception(u"O arquivo \"%1\" é um modelo gravado como texto; só modelos "
                            u"gravados no formato binário podem ser abertos."_s.arg(sourceName));
        throw invalidTemplate(sourceName);
    }
    format::Object root;
    try {
        // A parser fault becomes the generic refusal, with the parser's message as the detail.
        root = format::readStream(bytes);
    } catch (const format::FormatError& error) {
        throw invalidTemplate(sourceName, error.message());
    }
    if (root.className != "TppReport"_L1)
        throw invalidTemplate(
            sourceName, u"o objeto principal é \"%1\", não um relatório"_s.arg(root.className));
    return root;
}

format::Object readTemplateFile(const QString& path) {
    // Native separators are used only in messages; the file is opened by the path as given.
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(
            u"Não foi possível abrir o arquivo \"%1\": %2."_s.arg(shown, file.errorString()));
    return readTemplate(readTemplateBytes(file, shown), shown);
}

QByteArray readTemplateBytes(QFile& file, const QString& shownName) {
    const auto tooLarge = [&] {
        return Exception(u"O arquivo \"%1\" é grande demais para um modelo de etiquetas (mais de "
                         u"%2 MB)."_s.arg(shownName)
                             .arg(MaxTemplateSize >> 20));
    };
    // A device or a pipe tells no size: reading one byte past the limit tells instead.
    if (!file.isSequential() && file.size() > MaxTemplateSize)
        throw tooLarge();
    // Asking for one byte more than the limit is how an oversize sequential device is caught:
    // receiving MaxTemplateSize + 1 bytes means the file is too large.
    const QByteArray bytes = file.read(MaxTemplateSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw Exception(
            u"Não foi possível ler o arquivo \"%1\": %2."_s.arg(shownName, file.errorString()));
    if (bytes.size() > MaxTemplateSize)
        throw tooLarge();
    return bytes;
}

} // namespace plataforma::relatorio
