#include "plataforma/relatorio/pdf/ContentStream.h"

#include <array>
#include <cmath>

namespace plataforma::relatorio::pdf {

namespace {

constexpr int SignificantDigits = 9;

// Writes the digits of value, most significant first, into the end of buffer; gives where
// they start.
char* digitsOf(std::uint64_t value, char* end) {
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

} // namespace

ContentStream& ContentStream::operator<<(double value) {
    if (std::isnan(value)) {
        m_bytes.append("0 ");
        return *this;
    }
    std::array<char, 48> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* out = end;
    *--out = ' ';
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    auto whole = static_cast<std::uint64_t>(magnitude);
    // What the integer part leaves of the nine digits goes to the fraction, cut off.
    int wholeDigits = 0;
    for (std::uint64_t w = whole; w != 0; w /= 10)
        ++wholeDigits;
    const int fractionDigits = std::max(0, SignificantDigits - wholeDigits);
    std::uint64_t scale = 1;
    for (int i = 0; i < fractionDigits; ++i)
        scale *= 10;
    auto fraction = static_cast<std::uint64_t>((magnitude - static_cast<double>(whole)) * 1e9);
    fraction /= 1000000000 / scale;
    if (fraction == scale) {
        ++whole;
        fraction = 0;
    }
    if (fraction != 0) {
        int digits = fractionDigits;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        char* const fractionEnd = out;
        out = digitsOf(fraction, out);
        while (fractionEnd - out < digits)
            *--out = '0';
        *--out = '.';
    }
    if (whole != 0 || fraction == 0)
        out = digitsOf(whole, out);
    if (negative && (whole != 0 || fraction != 0))
        *--out = '-';
    m_bytes.append(out, end - out);
    return *this;
}

ContentStream& ContentStream::operator<<(int value) {
    return *this << static_cast<qint64>(value);
}

ContentStream& ContentStream::operator<<(qint64 value) {
    std::array<char, 24> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* out = end;
    *--out = ' ';
    const bool negative = value < 0;
    out = digitsOf(
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value), out);
    if (negative)
        *--out = '-';
    m_bytes.append(out, end - out);
    return *this;
}

ContentStream& ContentStream::appendGlyph(unsigned glyph) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    const char text[] = {'<',
                         Hex[(glyph >> 12) & 0xf],
                         Hex[(glyph >> 8) & 0xf],
                         Hex[(glyph >> 4) & 0xf],
                         Hex[glyph & 0xf],
                         '>'};
    m_bytes.append(text, sizeof text);
    return *this;
}

} // namespace plataforma::relatorio::pdf
