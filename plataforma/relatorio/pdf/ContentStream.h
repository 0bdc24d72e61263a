#pragma once

#include <QByteArray>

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
    ContentStream& operator<<(const char* text) {
        m_bytes.append(text);
        return *this;
    }
    ContentStream& operator<<(const QByteArray& bytes) {
        m_bytes.append(bytes);
        return *this;
    }
    ContentStream& operator<<(char c) {
        m_bytes.append(c);
        return *this;
    }
    // A glyph index as four hexadecimal digits between angle brackets.
    ContentStream& appendGlyph(unsigned glyph);

    const QByteArray& bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }
    void clear() { m_bytes.clear(); }
    void reserve(qsizetype size) { m_bytes.reserve(size); }

private:
    QByteArray m_bytes;
};

} // namespace plataforma::relatorio::pdf
