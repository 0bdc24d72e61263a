/*
 * Turns money, 64-bit integers and doubles into text with a comma as decimal separator and a dot
 * between thousands. Each value first becomes a Decimal, a run of digits with a point position. An
 * empty pattern prints that plainly; otherwise the pattern, split on ';' into sections and read
 * once by SectionReader at construction, gives a section to use, the value is rounded to that
 * section's decimal places, and SectionWriter writes its pieces into room reserved at the end of a
 * u16string. appendTo lets a caller build many values into one buffer.
 */
#include "NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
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
    // For example 12.5 has digits "125" and pointPosition 2; 0.05 has digits "5" and pointPosition
    // -1.
    int pointPosition = 0;

    bool isZero() const { return length == 0; }

    // Dropping leading zeros moves the point left by as many: digits "0012" with point 3 become
    // "12" with point 1, both 1.2.
    void trim() {
        int lead = 0;
        while (lead < length && digits[lead] == '0')
            ++lead;
        if (lead > 0) {
            std::memmove(digits.data(), digits.data() + lead,
                         static_cast<std::size_t>(length - lead));
            length -= lead;
            pointPosition -= lead;
        }
        while (length > 0 && digits[length - 1] == '0')
            --length;
        if (length == 0)
            pointPosition = 0;
    }

    // Half away from zero.
    void roundTo(int decimals) {
        // keep counts the digits that stay. 1.235 to 2 decimals: digits "1235", point 1, keep 3,
        // digits[3] is '5' so "124", 1.24. 9.996 gives "999" with a carry through every digit, so
        // a '1' is put in front: "1000", point 2, trimmed to 10. With keep below 0, as for 0.0004
        // to 2 decimals, the value becomes zero; with keep 0, 0.006 rounds up to "1", point -1,
        // 0.01.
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

    // Positions outside the stored digits read as '0', which pads integer places and minimum
    // decimals.
    char digitAt(int index) const { return index >= 0 && index < length ? digits[index] : '0'; }
    int integerLength() const { return std::max(pointPosition, 0); }
    int decimalLength() const { return std::max(length - pointPosition, 0); }
};

// The digits come from the units up, the trailing zeros dropped on the way, so the number needs
// no trimming afterwards.
Decimal decimalOf(quint64 magnitude, bool negative, int scale) {
    Decimal d;
    d.negative = negative;
    if (magnitude == 0)
        return d;
    // Example: money 123.45 as 1234500 units with scale 4: two zeros dropped, digits "12345",
    // point 5 + 2 - 4 = 3.
    int zeros = 0;
    for (; magnitude % 10 == 0; magnitude /= 10)
        ++zeros;
    std::array<char, 24> reversed;
    auto start = reversed.end();
    for (; magnitude > 0; magnitude /= 10)
        *--start = static_cast<char>('0' + magnitude % 10);
    d.length = static_cast<int>(reversed.end() - start);
    std::copy(start, reversed.end(), d.digits.begin());
    d.pointPosition = d.length + zeros - scale;
    return d;
}

Decimal decimalOf(double value) {
    std::array<char, 32> text{};
    // Scientific notation with 14 digits after the point gives 15 significant digits, such as
    // "1.23450000000000e+02"; the digits before 'e' without the point become the Decimal, and
    // exponent 2 puts the point after 3 digits.
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), std::abs(value),
                                            std::chars_format::scientific, 14);
    Q_ASSERT(error == std::errc());
    const QByteArrayView written(text.data(), end);
    const qsizetype e = written.indexOf('e');
    Decimal d;
    // signbit also marks -0.0 as negative, but a zero has no digits and every writer checks isZero
    // before printing a sign.
    d.negative = std::signbit(value);
    for (const char c : written.first(e)) {
        if (c != '.')
            d.digits[d.length++] = c;
    }
    d.pointPosition = written.sliced(e + 1).toInt() + 1;
    d.trim();
    return d;
}

// Empty rather than null when nothing shows, as every text built from characters is.
QString toQString(const std::u16string& text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

// No grouping and every stored digit, with a 0 before a bare fraction: -0.5 gives "-0,5".
void appendPlainText(std::u16string& out, const Decimal& d) {
    if (d.isZero()) {
        out += u'0';
        return;
    }
    if (d.negative)
        out += u'-';
    if (d.integerLength() == 0)
        out += u'0';
    for (int i = 0; i < d.integerLength(); ++i)
        out += static_cast<char16_t>(d.digitAt(i));
    if (d.decimalLength() > 0) {
        out += DecimalSeparator.unicode();
        for (int i = 0; i < d.decimalLength(); ++i)
            out += static_cast<char16_t>(d.digitAt(d.pointPosition + i));
    }
}

// A ';' inside quotes does not split, and a quote closes only on the same character. There is
// always at least one section; "a;;b" gives three, the middle one empty.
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
using Piece = NumberFormat::Piece;
using Section = NumberFormat::Section;

// Reads a section once into its places and its pieces; places next to each other, with only
// grouping commas or empty quotes between them, make one piece.
class SectionReader {
public:
    // "#,##0.00" reads as 4 integer places from the first integer '0' at place 3, so
    // minimumInteger 1, with grouping, and 2 decimals, both required. Its pieces are one
    // IntegerPlaces piece of count 4, since ',' adds no piece, a Point and one DecimalPlaces piece
    // of count 2. A second '.' is ignored.
    Section read(const QString& text) {
        m_section.empty = text.isEmpty();
        Places& places = m_section.places;
        bool afterPoint = false;
        int firstIntegerZero = -1;
        QChar quote;
        for (QChar c : text) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    addText(c);
            } else if (c == u'\'' || c == u'"') {
                quote = c;
            } else if ((c == u'0' || c == u'#') && !afterPoint) {
                if (c == u'0' && firstIntegerZero < 0)
                    firstIntegerZero = places.integer;
                addPlace(Piece::IntegerPlaces, places.integer++);
            } else if (c == u'0' || c == u'#') {
                addPlace(Piece::DecimalPlaces, places.decimal++);
                if (c == u'0')
                    places.minimumDecimals = places.decimal;
            } else if (c == u'.') {
                if (!afterPoint)
                    m_section.pieces.append(Piece{Piece::Point, {}, 0, 0});
                afterPoint = true;
            } else if (c == u',') {
                places.grouping = true;
            } else {
                addText(c);
            }
        }
        if (firstIntegerZero >= 0)
            places.minimumInteger = places.integer - firstIntegerZero;
        return m_section;
    }

private:
    // Adjacent characters join one Text piece; textLength counts them for the writer's room.
    void addText(QChar c) {
        if (m_section.pieces.isEmpty() || m_section.pieces.last().kind != Piece::Text)
            m_section.pieces.append(Piece{Piece::Text, {}, 0, 0});
        m_section.pieces.last().text += c;
        ++m_section.textLength;
    }

    // index is the place's position among the integer or the decimal places, which
    // writeIntegerPlaces maps to a digit.
    void addPlace(Piece::Kind kind, int index) {
        if (!m_section.pieces.isEmpty() && m_section.pieces.last().kind == kind)
            ++m_section.pieces.last().count;
        else
            m_section.pieces.append(Piece{kind, {}, index, 1});
    }

    Section m_section;
};

// Writes straight into room made at the end of the output for the longest text the section can
// give, and gives back what it did not use.
class SectionWriter {
public:
    // The value is already rounded to the section's decimal places, so m_decimals is at most that
    // count, raised to the required minimum.
    SectionWriter(std::u16string& out, const Places& places, const Decimal& value)
        : m_out(out), m_places(places), m_value(value),
          m_integerLength(std::max(value.integerLength(), places.minimumInteger)),
          m_decimals(std::max(value.decimalLength(), places.minimumDecimals)) {}

    void write(const Section& section, bool withSign) {
        const std::size_t start = m_out.size();
        // The 2 covers a minus sign and the decimal separator, integerLength / 3 the thousands
        // separators: 1234567 with "#,##0" needs two, "1.234.567".
        const auto room = static_cast<std::size_t>(section.textLength + 2 + m_integerLength +
                                                   m_integerLength / 3 + m_decimals);
        m_out.resize(start + room);
        m_next = m_out.data() + start;
        if (withSign)
            *m_next++ = u'-';
        for (const Piece& piece : section.pieces) {
            switch (piece.kind) {
            case Piece::Text:
                m_next = std::copy_n(reinterpret_cast<const char16_t*>(piece.text.utf16()),
                                     piece.text.size(), m_next);
                break;
            case Piece::IntegerPlaces:
                writeIntegerPlaces(piece.first, piece.first + piece.count - 1);
                break;
            case Piece::Point:
                writePoint();
                break;
            case Piece::DecimalPlaces:
                // Decimal places past m_decimals are dropped, so "0.##" prints 3 rather than "3,".
                for (int k = piece.first; k < std::min(piece.first + piece.count, m_decimals); ++k)
                    *m_next++ = digit(m_value.pointPosition + k);
                break;
            }
        }
        // Gives back the reserved room that was not written.
        m_out.resize(static_cast<std::size_t>(m_next - m_out.data()));
    }

private:
    char16_t digit(int index) const { return static_cast<char16_t>(m_value.digitAt(index)); }

    // Place k, counted from the left, stands for the digit at position
    // integerPlaces - 1 - k counted from the units; the first place also takes
    // every digit that no place was left for.
    void writeIntegerPlaces(int first, int last) {
        const int highest = first == 0 ? m_integerLength - 1 : m_places.integer - 1 - first;
        const int lowest = m_places.integer - 1 - last;
        // With "00-00" and 123456, the first piece writes positions 5 down to 2, "1234", and the
        // second positions 1 and 0, giving "1234-56".
        for (int p = std::min(highest, m_integerLength - 1); p >= lowest; --p) {
            *m_next++ = digit(m_value.pointPosition - 1 - p);
            if (m_places.grouping && p > 0 && p % 3 == 0)
                *m_next++ = ThousandsSeparator.unicode();
        }
    }

    // A pattern with no integer places, such as ".00", still prints the integer digits here, so
    // 12.5 gives "12,50".
    void writePoint() {
        if (m_places.integer == 0)
            for (int p = m_integerLength - 1; p >= 0; --p)
                *m_next++ = digit(m_value.pointPosition - 1 - p);
        if (m_decimals > 0)
            *m_next++ = DecimalSeparator.unicode();
    }

    std::u16string& m_out;
    const Places& m_places;
    const Decimal& m_value;
    int m_integerLength;
    int m_decimals;
    char16_t* m_next = nullptr;
};

// Section 0 is used unless the value is zero and a third section exists, or negative and a
// non-empty second one exists. Only section 0 adds a minus sign; the second section supplies its
// own marks. A negative value that rounds to zero, such as -0.004 under "0.00;(0.00);-", moves to
// the zero section after rounding.
void appendFormatted(std::u16string& out, const QList<Section>& sections, Decimal value) {
    auto hasSection = [&](int i) {
        return i < sections.size() && !sections[i].empty;
    };
    int chosen = 0;
    if (value.isZero() && hasSection(2))
        chosen = 2;
    else if (value.negative && !value.isZero() && hasSection(1))
        chosen = 1;
    const Section& section = sections[chosen];
    value.roundTo(section.places.decimal);
    if (value.isZero() && chosen != 2 && hasSection(2))
        chosen = 2;
    const bool withSign = chosen == 0 && value.negative && !value.isZero();
    SectionWriter(out, sections[chosen].places, value).write(sections[chosen], withSign);
}

// The sections read from an empty pattern are never used.
void appendDecimal(std::u16string& out, const QString& pattern, const QList<Section>& sections,
                   const Decimal& value) {
    if (pattern.isEmpty())
        appendPlainText(out, value);
    else
        appendFormatted(out, sections, value);
}

} // namespace

// The pattern is read once here, so formatting each cell only writes.
NumberFormat::NumberFormat(const QString& pattern) : m_pattern(pattern) {
    for (const QString& section : splitSections(pattern))
        m_sections.append(SectionReader().read(section));
}

QString NumberFormat::format(Money value) const {
    std::u16string text;
    appendTo(text, value);
    return toQString(text);
}

QString NumberFormat::format(qint64 value) const {
    std::u16string text;
    appendTo(text, value);
    return toQString(text);
}

QString NumberFormat::format(double value) const {
    // Handled before decimalOf, whose text for these values would have no digits to read.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    std::u16string text;
    appendDecimal(text, m_pattern, m_sections, decimalOf(value));
    return toQString(text);
}

void NumberFormat::appendTo(std::u16string& out, Money value) const {
    const qint64 units = value.units();
    // Negating in unsigned arithmetic also handles the most negative qint64 without overflow.
    const quint64 magnitude = units < 0 ? 0 - static_cast<quint64>(units) : units;
    // Scale 4 reads the units as having four decimal places: 12345 units print as 1,2345 with an
    // empty pattern.
    appendDecimal(out, m_pattern, m_sections, decimalOf(magnitude, units < 0, 4));
}

void NumberFormat::appendTo(std::u16string& out, qint64 value) const {
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : value;
    appendDecimal(out, m_pattern, m_sections, decimalOf(magnitude, value < 0, 0));
}

} // namespace plataforma
