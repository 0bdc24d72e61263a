#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace format {

// A template stream or template text that cannot be read, or a tree that cannot
// be written. The offset counts bytes into the stream, or characters into the
// text for a template text, and points at the first byte that is wrong.
class FormatError : public std::exception {
public:
    FormatError(QString message, qsizetype offset);

    const QString& message() const noexcept { return m_message; }
    qsizetype offset() const noexcept { return m_offset; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    qsizetype m_offset;
    QByteArray m_utf8;
};

} // namespace format
