/*
 * Turns a date into text by walking a pattern once. Quoted text is copied without its quotes; a
 * run of d, m or y letters, in either case, becomes a day, month or year part chosen by the run's
 * length; any other character is copied as it stands. The date is split into its parts once per
 * call, and names come from a Brazilian Portuguese locale built on first use. Output goes to the
 * end of a UTF-16 string, and format wraps that in a QString.
 */
#include "DateFormat.h"

#include <QLocale>
#include <charconv>
#include <string>

namespace plataforma {

namespace {

const QString ShortDate = QStringLiteral("dd/mm/yyyy");

// The letters of a format are ASCII, and no other character lowers to one of them, so lowering
// ASCII alone tells them apart.
char16_t lower(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u;
}

qsizetype runLength(const QString& text, qsizetype from) {
    qsizetype end = from;
    // Case is ignored, so "dD" is one run of length 2.
    while (end < text.size() && lower(text[end]) == lower(text[from]))
        ++end;
    return end - from;
}

// The number in decimal, sign and all, with zeros in front up to width characters.
void appendNumber(std::u16string& out, int value, qsizetype width = 0) {
    // Sixteen characters hold any int in decimal, sign included.
    char digits[16];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    Q_ASSERT(error == std::errc());
    // Example: 7 with width 2 gets one zero, giving "07"; a number already that wide gets none.
    for (qsizetype i = end - digits; i < width; ++i)
        out += u'0';
    out.append(digits, end);
}

void appendText(std::u16string& out, QStringView text) {
    out.append(text.utf16(), static_cast<std::size_t>(text.size()));
}

// A day in its parts, worked out once for all the parts a format shows.
struct Day {
    explicit Day(QDate date) : date(date) { date.getDate(&year, &month, &day); }
    QDate date;
    int year = 0;
    int month = 0;
    int day = 0;
};

void appendDay(std::u16string& out, const Day& date, qsizetype length, const QLocale& locale) {
    switch (length) {
    case 1:
        appendNumber(out, date.day);
        break;
    case 2:
        appendNumber(out, date.day, 2);
        break;
    case 3:
        // Qt numbers weekdays from 1 for Monday to 7 for Sunday, and dayName takes them as they
        // are.
        appendText(out, locale.dayName(date.date.dayOfWeek(), QLocale::ShortFormat));
        break;
    // Any run of four or more letters gives the full name, so "ddddd" does too.
    default:
        appendText(out, locale.dayName(date.date.dayOfWeek(), QLocale::LongFormat));
    }
}

void appendMonth(std::u16string& out, const Day& date, qsizetype length, const QLocale& locale) {
    switch (length) {
    case 1:
        appendNumber(out, date.month);
        break;
    case 2:
        appendNumber(out, date.month, 2);
        break;
    case 3:
        appendText(out, locale.monthName(date.month, QLocale::ShortFormat));
        break;
    default:
        appendText(out, locale.monthName(date.month, QLocale::LongFormat));
    }
}

void appendYear(std::u16string& out, const Day& date, qsizetype length) {
    const int year = date.year;
    // One or two y letters give the last two digits, zero-padded; three or more give four digits,
    // so "yyy" shows the full year.
    if (length <= 2)
        appendNumber(out, year % 100, 2);
    else
        appendNumber(out, year, 4);
}

} // namespace

DateFormat::DateFormat(QString pattern) : m_pattern(std::move(pattern)) {}

// Null when nothing shows, as a text that nothing was added to is.
QString DateFormat::format(Date date) const {
    std::u16string text;
    appendTo(text, date);
    return text.empty() ? QString()
                        : QString(reinterpret_cast<const QChar*>(text.data()),
                                  static_cast<qsizetype>(text.size()));
}

void DateFormat::appendTo(std::u16string& out, Date date) const {
    // Built once, on the first call, and shared by every format.
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const QString& pattern = m_pattern.isEmpty() ? ShortDate : m_pattern;
    const Day day(date.toQDate());
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const char16_t letter = lower(c);
        if (c == u'\'' || c == u'"') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the pattern as text.
            const qsizetype end = close < 0 ? pattern.size() : close;
            appendText(out, QStringView(pattern).sliced(i + 1, end - i - 1));
            // Steps past the closing quote; for an unclosed one this lands past the end and ends
            // the loop. Example: d 'de' mmmm gives the day, " de " and the month's full name.
            i = end + 1;
            continue;
        }
        if (letter != u'd' && letter != u'm' && letter != u'y') {
            out += c.unicode();
            ++i;
            continue;
        }
        const qsizetype length = runLength(pattern, i);
        if (letter == u'd')
            appendDay(out, day, length, brazil);
        else if (letter == u'm')
            appendMonth(out, day, length, brazil);
        else
            appendYear(out, day, length);
        i += length;
    }
}

} // namespace plataforma
