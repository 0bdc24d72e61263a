/*
 * Builds a PDF file in memory, one object after another. The constructor writes the header, and
 * each write or writeStream records the byte offset where its object begins. finish then lists
 * those offsets in the cross-reference table and appends the trailer. reserve hands out object
 * numbers starting at 1, so an object can be named before it is written. Stream data is compressed
 * in zlib format by one libdeflate compressor, created on first use and reused. finish moves the
 * bytes out, so nothing should be written after it.
 */
#include "plataforma/relatorio/pdf/ObjectWriter.h"

#include "plataforma/Exception.h"

#include <array>
#include <cstdio>
#include <libdeflate.h>

namespace plataforma::relatorio::pdf {

using namespace Qt::StringLiterals;

namespace {

// As small as zlib's default level makes a page, at a third of its time.
constexpr int CompressionLevel = 4;

} // namespace

// Deleter of the compressor's unique_ptr, so the libdeflate object is freed with the writer.
void ObjectWriter::FreeCompressor::operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
}

QByteArray ObjectWriter::compressed(QByteArrayView data) {
    if (!m_compressor)
        m_compressor.reset(libdeflate_alloc_compressor(CompressionLevel));
    if (!m_compressor)
        throw Exception(u"Sem memória para compactar uma página do PDF."_s);
    // libdeflate's bound is the largest output the data can take, so the buffer is always big
    // enough, and a zero result can only mean failure.
    const std::size_t bound =
        libdeflate_zlib_compress_bound(m_compressor.get(), static_cast<std::size_t>(data.size()));
    QByteArray out(static_cast<qsizetype>(bound), Qt::Uninitialized);
    const std::size_t size = libdeflate_zlib_compress(
        m_compressor.get(), data.data(), static_cast<std::size_t>(data.size()), out.data(), bound);
    if (size == 0)
        throw Exception(u"Não foi possível compactar uma página do PDF."_s);
    // Cuts the buffer from the bound down to the bytes actually produced.
    out.truncate(static_cast<qsizetype>(size));
    return out;
}

ObjectWriter::ObjectWriter() {
    // The second line's bytes above 127 tell file transfers that the file is binary.
    m_file.append("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
}

// Numbers start at 1 because entry 0 of the table is the free head. The new size is the number:
// the first call gives 1, the third gives 3.
int ObjectWriter::reserve() {
    m_offsets.push_back(-1);
    return static_cast<int>(m_offsets.size());
}

void ObjectWriter::write(int id, const QByteArray& body) {
    // The id must come from reserve; object n's offset sits at index n - 1.
    m_offsets[static_cast<std::size_t>(id - 1)] = m_file.size();
    m_file.append(QByteArray::number(id)).append(" 0 obj\n").append(body).append("\nendobj\n");
}

void ObjectWriter::writeStream(int id, const QByteArray& entries, QByteArrayView data) {
    const QByteArray packed = compressed(data);
    m_offsets[static_cast<std::size_t>(id - 1)] = m_file.size();
    m_file.append(QByteArray::number(id)).append(" 0 obj\n<<");
    m_file.append(entries).append("/Filter/FlateDecode/Length ");
    m_file.append(QByteArray::number(packed.size())).append(">>\nstream\n");
    m_file.append(packed).append("\nendstream\nendobj\n");
}

QByteArray ObjectWriter::finish(int catalog, int info) {
    // startxref must give the byte offset of the "xref" keyword, which is the file's length before
    // it.
    const qint64 table = m_file.size();
    // The count includes object 0, so three reserved objects give "0 4".
    m_file.append("xref\n0 ").append(QByteArray::number(m_offsets.size() + 1));
    m_file.append("\n0000000000 65535 f \n");
    for (const qint64 offset : m_offsets) {
        std::array<char, 24> line{};
        std::snprintf(line.data(), line.size(), "%010lld 00000 n \n",
                      static_cast<long long>(offset));
        // Each entry is exactly 20 bytes: ten digits, a space, five digits, a space, "n", a space
        // and a newline. Only those 20 of the buffer are copied.
        m_file.append(line.data(), 20);
    }
    m_file.append("trailer\n<</Size ").append(QByteArray::number(m_offsets.size() + 1));
    m_file.append("/Root ").append(QByteArray::number(catalog)).append(" 0 R/Info ");
    m_file.append(QByteArray::number(info)).append(" 0 R>>\nstartxref\n");
    m_file.append(QByteArray::number(table)).append("\n%%EOF\n");
    return std::move(m_file);
}

} // namespace plataforma::relatorio::pdf
