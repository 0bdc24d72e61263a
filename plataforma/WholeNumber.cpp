/*
 * Parses whole numbers from text into 32- or 64-bit signed integers, giving nothing rather than a
 * clamped value when the text is malformed or out of range. parse skips leading spaces, reads an
 * optional sign, an optional hexadecimal prefix ($, x, X or 0x) and digits, refusing an overflow
 * of the limit it is given as it goes; parseSigned then checks the magnitude against each sign's
 * own limit.
 */
#include "WholeNumber.h"

#include <limits>

namespace plataforma {

namespace {

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    // Starting at base makes any unmatched character, letters in base 10 included, fail the final
    // test and give -1.
    int value = base;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (base == 16 && u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (base == 16 && u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// Reads the magnitude and sign; the range check is the caller's, against the
// magnitude that each sign allows.
struct Parsed {
    bool negative = false;
    quint64 magnitude = 0;
};

std::optional<Parsed> parse(QStringView text, quint64 largestMagnitude) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    Parsed result;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        result.negative = text[i++] == u'-';
    int base = 10;
    auto at = [&](qsizetype k) {
        return i + k < text.size() ? text[i + k].unicode() : u'\0';
    };
    if (at(0) == u'$' || at(0) == u'x' || at(0) == u'X') {
        base = 16;
        i += 1;
    } else if (at(0) == u'0' && (at(1) == u'x' || at(1) == u'X')) {
        base = 16;
        i += 2;
    }
    // Empty text, or a sign or prefix with no digits, is refused; trailing spaces fail as
    // non-digits.
    if (i == text.size())
        return std::nullopt;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        // Divided by a constant rather than by the base: a division a digit otherwise costs
        // more than the rest of the reading.
        const quint64 room = largestMagnitude - static_cast<quint64>(digit);
        // For qint32, limit 2147483648: magnitude 214748364 with digit 9 gives room 2147483639,
        // room/10 214748363, so it is refused; digit 8 passes.
        if (result.magnitude > (base == 10 ? room / 10 : room / 16))
            return std::nullopt;
        result.magnitude = result.magnitude * base + static_cast<quint64>(digit);
    }
    return result;
}

template <typename Int> std::optional<Int> parseSigned(QStringView text) {
    constexpr quint64 largestPositive = std::numeric_limits<Int>::max();
    constexpr quint64 largestNegative = largestPositive + 1;
    // Parsing against the negative limit lets the minimum through; a positive magnitude that large
    // is refused below.
    const std::optional<Parsed> parsed = parse(text, largestNegative);
    if (!parsed)
        return std::nullopt;
    if (!parsed->negative) {
        if (parsed->magnitude > largestPositive)
            return std::nullopt;
        return static_cast<Int>(parsed->magnitude);
    }
    // The minimum's magnitude does not fit Int, so it cannot be negated and is returned directly.
    if (parsed->magnitude == largestNegative)
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(-static_cast<Int>(parsed->magnitude));
}

} // namespace

std::optional<qint32> parseInt32(QStringView text) {
    return parseSigned<qint32>(text);
}

std::optional<qint64> parseInt64(QStringView text) {
    return parseSigned<qint64>(text);
}

} // namespace plataforma
