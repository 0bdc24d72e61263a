#include "plataforma/relatorio/pdf/ContentStream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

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

// Writes value as a number of the page, and the space after it, into the end of buffer; gives
// where it starts.
char* format(double value, char* end) {
    char* out = end;
    *--out = ' ';
    if (std::isnan(value)) {
        *--out = '0';
        return out;
    }
    const bool negative = value < 0;
    // Past nine digits there is no fraction left; the clamp keeps the conversion defined.
    const double magnitude = std::min(std::fabs(value), 1e18);
    auto whole = static_cast<std::uint64_t>(magnitude);
    // What the integer part leaves of the nine digits goes to the fraction, cut off.
    static constexpr std::uint64_t Powers[] = {1,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};
    int wholeDigits = 0;
    while (wholeDigits < SignificantDigits && whole >= Powers[wholeDigits])
        ++wholeDigits;
    const int fractionDigits = SignificantDigits - wholeDigits;
    auto fraction = static_cast<std::uint64_t>((magnitude - static_cast<double>(whole)) * 1e9);
    fraction /= Powers[wholeDigits];
    if (fraction == Powers[fractionDigits]) {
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
    return out;
}

// The numbers of a page of labels repeat: the same advances between glyphs, bar widths and
// heights, label positions. Formatting each anew took an eighth of a print job's time.
struct FormattedNumber {
    std::uint64_t bits = 0;
    std::uint8_t length = 0; // none yet
    char text[23] = {};
};

const FormattedNumber& formatted(double value) {
    thread_local std::array<FormattedNumber, 4096> cache;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    FormattedNumber& slot = cache[(bits * 0x9e3779b97f4a7c15ULL) >> 52];
    if (slot.length == 0 || slot.bits != bits) {
        char buffer[48];
        char* const end = buffer + sizeof buffer;
        const char* start = format(value, end);
        slot.bits = bits;
        slot.length = static_cast<std::uint8_t>(end - start);
        std::memcpy(slot.text, start, slot.length);
    }
    return slot;
}

} // namespace

ContentStream& ContentStream::operator<<(double value) {
    const FormattedNumber& number = formatted(value);
    m_bytes.append(number.text, number.length);
    return *this;
}

ContentStream& ContentStream::operator<<(int value) {
    return *this << static_cast<qint64>(value);
}

ContentStream& ContentStream::operator<<(qint64 value) {
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    char* out = end;
    *--out = ' ';
    const bool negative = value < 0;
    out = digitsOf(
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value), out);
    if (negative)
        *--out = '-';
    m_bytes.append(out, static_cast<std::size_t>(end - out));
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
