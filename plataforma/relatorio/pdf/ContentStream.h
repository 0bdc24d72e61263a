#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <string>

namespace plataforma::relatorio::pdf {

// The bytes of a PDF object or page being written. Numbers go out as Qt's own PDF writer
// writes them, nine significant digits cut off rather than rounded, so that a page draws the
// same geometry whichever writer made it; trailing zeros are left out. Each number is followed
// by a space.
class ContentStream {
public:
    ContentStream& operator<<(double value);
    ContentStream& operator<<(int value);
    ContentStream& operator<<(qint64 value);
    ContentStream& operator<<(QByteArrayView text) {
        m_bytes.append(text.data(), static_cast<std::size_t>(text.size()));
        return *this;
    }
    ContentStream& operator<<(const char* text) { return *this << QByteArrayView(text); }
    ContentStream& operator<<(const QByteArray& bytes) { return *this << QByteArrayView(bytes); }
    // A glyph index as four hexadecimal digits between angle brackets.
    ContentStream& appendGlyph(unsigned glyph);

    QByteArrayView bytes() const {
        return QByteArrayView(m_bytes.data(), qsizetype(m_bytes.size()));
    }
    void clear() { m_bytes.clear(); }

private:
    // A page takes tens of thousands of small appends: the standard string's are the cheapest.
    std::string m_bytes;
};

} // namespace plataforma::relatorio::pdf
