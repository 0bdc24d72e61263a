/*
 * Gathers what a PDF's pages share and writes it out at the end. The page tree and resource
 * dictionary get object numbers at construction, so each page written by addPage can refer to them
 * straight away. Fonts are shared by face and pictures by cache key, and both land in the one
 * resource dictionary that every page uses. Fonts, resources, page tree, catalog and information
 * dictionary are written only by finish, so every addPage call must come before it.
 */
#include "plataforma/relatorio/pdf/DocumentWriter.h"

#include "plataforma/relatorio/pdf/ContentStream.h"

#include <QDateTime>

namespace plataforma::relatorio::pdf {

namespace {

// An indirect reference to object id in generation 0: 12 gives "12 0 R".
QByteArray ref(int id) {
    return QByteArray::number(id) + " 0 R";
}

// A text string of the information dictionary, in UTF-16 with its byte-order mark.
QByteArray textString(const QString& text) {
    // Each UTF-16 code unit becomes four upper-case hex digits, so "Ab" gives <FEFF00410062>.
    QByteArray hex = "<FEFF";
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

} // namespace

// Only the numbers are taken here; finish writes the page tree and resources, once every page and
// font is known.
DocumentWriter::DocumentWriter(QSize pageSize, const QString& title, const QString& creator)
    : m_pageSize(pageSize), m_title(title), m_creator(creator), m_pageTree(m_objects.reserve()),
      m_resources(m_objects.reserve()) {}

EmbeddedFont& DocumentWriter::font(const QRawFont& font) {
    // An exact match, size included, is looked up first. Otherwise any font of the same face is
    // reused, so every size of a face shares one EmbeddedFont and one subset.
    for (const auto& [sized, embedded] : m_fontsBySize) {
        if (sized == font)
            return *embedded;
    }
    EmbeddedFont* embedded = nullptr;
    for (const auto& known : m_fonts) {
        if (known->isFaceOf(font))
            embedded = known.get();
    }
    // Every face gets its object number at once, because pages may name it before the document
    // ends.
    if (embedded == nullptr)
        embedded =
            m_fonts.emplace_back(std::make_unique<EmbeddedFont>(font, m_objects.reserve())).get();
    m_fontsBySize.emplace_back(font, embedded);
    return *embedded;
}

QByteArray DocumentWriter::image(const QImage& image) {
    // A copy of the same QImage shares its cache key, so it is written only once; a changed image
    // gets a new key and a new object.
    const auto found = m_images.constFind(image.cacheKey());
    if (found != m_images.cend())
        return *found;
    const QByteArray name = imageObject(image);
    m_images.insert(image.cacheKey(), name);
    return name;
}

QByteArray DocumentWriter::imageObject(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    // Rows are copied width × 3 bytes at a time, which drops any padding at the end of a scanline:
    // a 5-pixel row gives 15 bytes even if the scanline is longer.
    pixels.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    const QByteArray size = "/Width " + QByteArray::number(rgb.width()) + "/Height " +
                            QByteArray::number(rgb.height()) + "/BitsPerComponent 8";
    QByteArray mask;
    // Transparency goes into a separate grey image that the colour image names as its /SMask. For
    // that reason the mask is written first.
    if (image.hasAlphaChannel()) {
        const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
        QByteArray levels;
        for (int y = 0; y < alpha.height(); ++y)
            levels.append(reinterpret_cast<const char*>(alpha.constScanLine(y)), alpha.width());
        const int id = m_objects.reserve();
        m_objects.writeStream(id, "/Type/XObject/Subtype/Image" + size + "/ColorSpace/DeviceGray",
                              levels);
        mask = "/SMask " + ref(id);
    }
    const int id = m_objects.reserve();
    m_objects.writeStream(id, "/Type/XObject/Subtype/Image" + size + "/ColorSpace/DeviceRGB" + mask,
                          pixels);
    // Object numbers are unique, so "Im" plus the number is a unique name. It joins the shared
    // /XObject dictionary, which every page's resources include.
    const QByteArray name = "Im" + QByteArray::number(id);
    m_imageResources += '/' + name + ' ' + ref(id);
    return name;
}

void DocumentWriter::addPage(QByteArrayView content) {
    const int stream = m_objects.reserve();
    // The content goes in as a stream with no extra dictionary entries. The page names the shared
    // resources and page tree, and its MediaBox is the page size in points.
    m_objects.writeStream(stream, QByteArray(), content);
    const int page = m_objects.reserve();
    m_objects.write(page, "<</Type/Page/Parent " + ref(m_pageTree) + "/MediaBox[0 0 " +
                              QByteArray::number(m_pageSize.width()) + ' ' +
                              QByteArray::number(m_pageSize.height()) + "]/Resources " +
                              ref(m_resources) + "/Contents " + ref(stream) + ">>");
    // The order of addPage calls is the order of the pages in /Kids.
    m_pages.push_back(page);
}

QByteArray DocumentWriter::finish() {
    QByteArray fonts;
    for (const auto& font : m_fonts) {
        // Fonts are written only now, with whatever glyphs they recorded over all the pages. A
        // font that may not be embedded is still written, but stays out of /Font, under which each
        // font is named /F plus its object number.
        font->write(m_objects);
        if (font->mayEmbed())
            fonts += "/F" + QByteArray::number(font->id()) + ' ' + ref(font->id());
    }
    m_objects.write(m_resources, "<</ProcSet[/PDF/Text/ImageC]/Font<<" + fonts + ">>/XObject<<" +
                                     m_imageResources + ">>>>");
    QByteArray kids;
    for (const int page : m_pages)
        kids += ref(page) + ' ';
    // trimmed removes the space after the last reference. /Count is the number of addPage calls.
    m_objects.write(m_pageTree, "<</Type/Pages/Kids[" + kids.trimmed() + "]/Count " +
                                    QByteArray::number(m_pages.size()) + ">>");
    const int catalog = m_objects.reserve();
    m_objects.write(catalog, "<</Type/Catalog/Pages " + ref(m_pageTree) + ">>");
    const int info = m_objects.reserve();
    // The creation date is taken in UTC, so it ends in Z, as in D:YYYYMMDDHHmmSSZ.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_objects.write(info, "<</Title" + textString(m_title) + "/Creator" + textString(m_creator) +
                              "/Producer" + textString(QStringLiteral("Etiquetas")) +
                              "/CreationDate(D:" +
                              now.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)>>");
    return m_objects.finish(catalog, info);
}

} // namespace plataforma::relatorio::pdf
