#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <vector>

struct libdeflate_compressor;

namespace plataforma::relatorio::pdf {

// Numbers the objects of a PDF file and writes them one after the other, with the
// cross-reference table and trailer at the end. Objects can be numbered before they are
// written, so that a page can name the fonts that are written after the last page.
class ObjectWriter {
public:
    ObjectWriter();

    int reserve();
    // Writes object id whose body is dictionary or value.
    void write(int id, const QByteArray& body);
    // Writes a stream object: its dictionary's entries without the length, and its data,
    // compressed.
    void writeStream(int id, const QByteArray& entries, QByteArrayView data);
    // Ends the file with its catalogue and information dictionary and gives its bytes.
    QByteArray finish(int catalog, int info);

private:
    struct FreeCompressor {
        void operator()(libdeflate_compressor* compressor) const;
    };

    QByteArray compressed(QByteArrayView data);

    QByteArray m_file;
    std::unique_ptr<libdeflate_compressor, FreeCompressor> m_compressor;
    std::vector<qint64> m_offsets; // by object number, from 1
};

} // namespace plataforma::relatorio::pdf
