#pragma once

#include "plataforma/relatorio/pdf/EmbeddedFont.h"
#include "plataforma/relatorio/pdf/ObjectWriter.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace plataforma::relatorio::pdf {

// The parts of a PDF file that outlive a page: the page tree, the fonts and pictures the pages
// share, and the document's information.
class DocumentWriter {
public:
    // pageSize: every page's size, in points.
    DocumentWriter(QSize pageSize, const QString& title, const QString& creator);

    // The font a page's text uses, embedded when the document ends.
    EmbeddedFont& font(const QRawFont& font);
    // The name by which a page draws the picture, written into the file the first time.
    QByteArray image(const QImage& image);
    QSize pageSize() const { return m_pageSize; }
    void addPage(QByteArrayView content);
    // Ends the file and gives its bytes.
    QByteArray finish();

private:
    QByteArray imageObject(const QImage& image);

    ObjectWriter m_objects;
    QSize m_pageSize;
    QString m_title;
    QString m_creator;
    int m_pageTree;
    int m_resources;
    std::vector<int> m_pages;
    std::vector<std::pair<QRawFont, EmbeddedFont*>> m_fontsBySize; // the sizes met lately
    std::vector<std::unique_ptr<EmbeddedFont>> m_fonts;
    QHash<qint64, QByteArray> m_images; // resource name by the picture's cache key
    QByteArray m_imageResources;
};

} // namespace plataforma::relatorio::pdf
