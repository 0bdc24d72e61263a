#include "NumberFormat.h"

#include <QVarLengthArray>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace plataforma {

namespace {

constexpr QChar ThousandsSeparator = u'.';
constexpr QChar DecimalSeparator = u',';

// A decimal number: value = 0.digits x 10^pointPosition, sign apart. Digits
// carry no leading or trailing zeros; zero has no digits. Kept in place, as
// the display of a table formats every number of every row.
struct Decimal {
    bool negative = false;
    // A 64-bit magnitude has 20 digits; rounding may add one in front.
    std::array<char, 24> digits{};
    int length = 0;
    int pointPosition = 0;

    bool isZero() const { return length == 0; }

    void trim() {
        int lead = 0;
        while (lead < length && digits[lead] == '0')
            ++lead;
        std::memmove(digits.data(), digits.data() + lead, static_cast<std::size_t>(length - lead));
        length -= lead;
        pointPosition -= lead;
        while (length > 0 && digits[length - 1] == '0')
            --length;
        if (length == 0)
            pointPosition = 0;
    }

    // Half away from zero.
    void roundTo(int decimals) {
        const int keep = pointPosition + decimals;
        if (keep >= length)
            return;
        const bool up = keep >= 0 && digits[keep] >= '5';
        length = std::max(keep, 0);
        if (up) {
            int i = length - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                std::memmove(digits.data() + 1, digits.data(), static_cast<std::size_t>(length));
                digits[0] = '1';
                ++length;
                ++pointPosition;
            }
        }
        trim();
    }

    char digitAt(int index) const { return index >= 0 && index < length ? digits[index] : '0'; }
    int integerLength() const { return std::max(pointPosition, 0); }
    int decimalLength() const { return std::max(length - pointPosition, 0); }
};

Decimal decimalOf(quint64 magnitude, bool negative, int scale) {
    Decimal d;
    d.negative = negative;
    const auto [end, error] =
        std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(), magnitude);
    Q_ASSERT(error == std::errc());
    d.length = static_cast<int>(end - d.digits.data());
    d.pointPosition = d.length - scale;
    d.trim();
    return d;
}

Decimal decimalOf(double value) {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), std::abs(value),
                                            std::chars_format::scientific, 14);
    Q_ASSERT(error == std::errc());
    const QByteArrayView written(text.data(), end);
    const qsizetype e = written.indexOf('e');
    Decimal d;
    d.negative = std::signbit(value);
    for (const char c : written.first(e)) {
        if (c != '.')
            d.digits[d.length++] = c;
    }
    d.pointPosition = written.sliced(e + 1).toInt() + 1;
    d.trim();
    return d;
}

void appendPlainText(QString& out, const Decimal& d) {
    if (d.isZero()) {
        out += u'0';
        return;
    }
    QVarLengthArray<char16_t, 64> text;
    if (d.negative)
        text.append(u'-');
    if (d.integerLength() == 0)
        text.append(u'0');
    for (int i = 0; i < d.integerLength(); ++i)
        text.append(static_cast<char16_t>(d.digitAt(i)));
    if (d.decimalLength() > 0) {
        text.append(DecimalSeparator.unicode());
        for (int i = 0; i < d.decimalLength(); ++i)
            text.append(static_cast<char16_t>(d.digitAt(d.pointPosition + i)));
    }
    out.append(reinterpret_cast<const QChar*>(text.constData()), text.size());
}

QStringList splitSections(const QString& pattern) {
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : pattern) {
        if (quote.isNull() && c == u';') {
            sections.append(QString());
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = quote.isNull() ? c : (quote == c ? QChar() : quote);
        sections.last() += c;
    }
    return sections;
}

using Places = NumberFormat::Places;

Places placesOf(const QString& section) {
    Places places;
    bool afterPoint = false;
    int firstIntegerZero = -1;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++places.decimal;
                if (c == u'0')
                    places.minimumDecimals = places.decimal;
            } else {
                if (c == u'0' && firstIntegerZero < 0)
                    firstIntegerZero = places.integer;
                ++places.integer;
            }
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            places.grouping = true;
        }
    }
    if (firstIntegerZero >= 0)
        places.minimumInteger = places.integer - firstIntegerZero;
    return places;
}

class SectionWriter {
public:
    SectionWriter(const Places& places, const Decimal& value)
        : m_places(places), m_value(value),
          m_integerLength(std::max(value.integerLength(), places.minimumInteger)),
          m_decimals(std::max(value.decimalLength(), places.minimumDecimals)) {}

    void write(QString& out, const QString& section, bool withSign) {
        if (withSign)
            m_out.append(u'-');
        bool afterPoint = false;
        int integerPlace = 0;
        int decimalPlace = 0;
        QChar quote;
        for (QChar c : section) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    m_out.append(c.unicode());
            } else if (c == u'\'' || c == u'"') {
                quote = c;
            } else if ((c == u'0' || c == u'#') && !afterPoint) {
                writeIntegerPlace(integerPlace++);
            } else if (c == u'0' || c == u'#') {
                if (decimalPlace < m_decimals)
                    m_out.append(digit(m_value.pointPosition + decimalPlace));
                ++decimalPlace;
            } else if (c == u'.') {
                if (!afterPoint)
                    writePoint();
                afterPoint = true;
            } else if (c != u',') {
                m_out.append(c.unicode());
            }
        }
        out.append(reinterpret_cast<const QChar*>(m_out.constData()), m_out.size());
    }

private:
    char16_t digit(int index) const { return static_cast<char16_t>(m_value.digitAt(index)); }

    // Place k, counted from the left, stands for the digit at position
    // integerPlaces - 1 - k counted from the units; the first place also takes
    // every digit that no place was left for.
    void writeIntegerPlace(int place) {
        const int position = m_places.integer - 1 - place;
        const int highest = place == 0 ? m_integerLength - 1 : position;
        for (int p = highest; p >= position; --p) {
            if (p >= m_integerLength)
                continue;
            const int index = m_value.pointPosition - 1 - p;
            m_out.append(digit(index));
            if (m_places.grouping && p > 0 && p % 3 == 0)
                m_out.append(ThousandsSeparator.unicode());
        }
    }

    void writePoint() {
        if (m_places.integer == 0)
            for (int p = m_integerLength - 1; p >= 0; --p)
                m_out.append(digit(m_value.pointPosition - 1 - p));
        if (m_decimals > 0)
            m_out.append(DecimalSeparator.unicode());
    }

    const Places& m_places;
    const Decimal& m_value;
    int m_integerLength;
    int m_decimals;
    // Built in place and made a string once: appending to a string goes through a call a
    // character.
    QVarLengthArray<char16_t, 64> m_out;
};

void appendFormatted(QString& out, const QStringList& sections, const QList<Places>& places,
                     Decimal value) {
    auto hasSection = [&](int i) {
        return i < sections.size() && !sections[i].isEmpty();
    };
    int chosen = 0;
    if (value.isZero() && hasSection(2))
        chosen = 2;
    else if (value.negative && !value.isZero() && hasSection(1))
        chosen = 1;
    value.roundTo(places[chosen].decimal);
    if (value.isZero() && chosen != 2 && hasSection(2))
        chosen = 2;
    const bool withSign = chosen == 0 && value.negative && !value.isZero();
    SectionWriter(places[chosen], value).write(out, sections[chosen], withSign);
}

void appendDecimal(QString& out, const QString& pattern, const QStringList& sections,
                   const QList<Places>& places, const Decimal& value) {
    if (pattern.isEmpty())
        appendPlainText(out, value);
    else
        appendFormatted(out, sections, places, value);
}

} // namespace

NumberFormat::NumberFormat(const QString& pattern)
    : m_pattern(pattern), m_sections(splitSections(pattern)) {
    for (const QString& section : std::as_const(m_sections))
        m_places.append(placesOf(section));
}

// Empty rather than null when nothing shows, as a string built from no characters is.
QString NumberFormat::format(Money value) const {
    QString text(0, Qt::Uninitialized);
    appendTo(text, value);
    return text;
}

QString NumberFormat::format(qint64 value) const {
    QString text(0, Qt::Uninitialized);
    appendTo(text, value);
    return text;
}

QString NumberFormat::format(double value) const {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    QString text(0, Qt::Uninitialized);
    appendDecimal(text, m_pattern, m_sections, m_places, decimalOf(value));
    return text;
}

void NumberFormat::appendTo(QString& out, Money value) const {
    const qint64 units = value.units();
    const quint64 magnitude = units < 0 ? 0 - static_cast<quint64>(units) : units;
    appendDecimal(out, m_pattern, m_sections, m_places, decimalOf(magnitude, units < 0, 4));
}

void NumberFormat::appendTo(QString& out, qint64 value) const {
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
    appendDecimal(out, m_pattern, m_sections, m_places, decimalOf(magnitude, value < 0, 0));
}

} // namespace plataforma
