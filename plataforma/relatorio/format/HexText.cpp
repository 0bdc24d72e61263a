/*
 * Converts between a template stream and its text form: two upper-case hexadecimal digits per
 * byte. streamToText writes upper case, so its output passes textToStream, and textToStream
 * refuses anything else with a FormatError that gives the character offset.
 */
#include "plataforma/relatorio/format/HexText.h"

namespace format {

namespace {

// Lower-case letters return -1 and are refused as errors.
int digit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

[[noreturn]] void fail(const QString& reason, qsizetype offset) {
    throw FormatError(
        QStringLiteral("Invalid template text at offset %1: %2").arg(offset).arg(reason), offset);
}

} // namespace

QString streamToText(QByteArrayView stream) {
    return QString::fromLatin1(stream.toByteArray().toHex().toUpper());
}

QByteArray textToStream(QStringView text) {
    // The offset points at the last character, the one left without a partner.
    if (text.size() % 2 != 0) {
        fail(QStringLiteral("the text has an odd length, %1 characters").arg(text.size()),
             text.size() - 1);
    }
    QByteArray stream(text.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int value = digit(text[i]);
        if (value < 0) {
            fail(QStringLiteral("U+%1 is not an upper-case hexadecimal digit")
                     .arg(QString::number(text[i].unicode(), 16)
                              .toUpper()
                              .rightJustified(4, QLatin1Char('0'))),
                 i);
        }
        // The even character fills the high half and the odd one ORs in the low half. For example,
        // "4A" gives 0x40, then 0x4A. Each byte is written at its even step before it is read.
        if (i % 2 == 0) {
            stream[i / 2] = static_cast<char>(value << 4);
        } else {
            stream[i / 2] = static_cast<char>(stream[i / 2] | value);
        }
    }
    return stream;
}

} // namespace format
