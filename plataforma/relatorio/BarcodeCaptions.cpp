/*
 * Lays out caption text in one font and memoises each result by its text. setFont must come first:
 * it resets the memo, lays out each digit alone and tests whether digit texts come out the same
 * when built from those glyphs placed side by side. When they do, layout() composes digit-only
 * text instead of running QTextLayout.
 */
#include "plataforma/relatorio/BarcodeCaptions.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace plataforma::relatorio {

using namespace Qt::StringLiterals;

namespace {

// Enough for the distinct digit groups of a large batch; past it the cache starts over.
constexpr qsizetype CacheLimit = 4096;

CaptionLayout layOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A width no caption reaches, so the single line always holds the whole text.
    line.setLineWidth(1e6);
    layout.endLayout();
    return {layout.glyphRuns(), line.naturalTextWidth(), line.ascent()};
}

bool isDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool sameLayout(const CaptionLayout& a, const CaptionLayout& b) {
    // Both must be a single glyph run, the only shape composeDigits produces, with equal runs and
    // bounding rectangles.
    return a.width == b.width && a.ascent == b.ascent && a.glyphs.size() == 1 &&
           b.glyphs.size() == 1 && a.glyphs[0] == b.glyphs[0] &&
           a.glyphs[0].boundingRect() == b.glyphs[0].boundingRect();
}

} // namespace

// Every pair of digits, and a longer text, put together exactly as laying them out gives them.
bool BarcodeCaptions::digitsCompose() const {
    for (const CaptionLayout& digit : m_digits) {
        if (digit.glyphs.size() != 1 || digit.glyphs[0].glyphIndexes().size() != 1)
            return false;
    }
    // The ten digits in a row plus the 100 pairs "00" to "99", so kerning between any two digits
    // shows as a mismatch.
    QStringList probes{u"0123456789"_s};
    for (char16_t a = u'0'; a <= u'9'; ++a) {
        for (char16_t b = u'0'; b <= u'9'; ++b)
            probes << QString(QChar(a)) + QChar(b);
    }
    return std::all_of(probes.cbegin(), probes.cend(), [this](const QString& probe) {
        return sameLayout(composeDigits(probe), layOut(probe, m_font));
    });
}

CaptionLayout BarcodeCaptions::composeDigits(QStringView text) const {
    // text must be non-empty and all digits; the composed run keeps the first digit's font and
    // settings.
    const QGlyphRun& first = m_digits[text.front().unicode() - u'0'].glyphs[0];
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    double x = 0;
    for (const QChar c : text) {
        const CaptionLayout& digit = m_digits[c.unicode() - u'0'];
        const QGlyphRun& run = digit.glyphs[0];
        indexes << run.glyphIndexes()[0];
        // Each glyph keeps its own offset, shifted by the advances before it: if "1" and "2" each
        // advance 5.5, "12" places the 2 at 5.5 and ends with x = 11.
        positions << run.positions()[0] + QPointF(x, 0);
        x += digit.width;
    }
    QGlyphRun run = first;
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    const QRectF box = first.boundingRect();
    run.setBoundingRect(QRectF(box.x(), box.y(), x, box.height()));
    return {{run}, x, m_digits[0].ascent};
}

void BarcodeCaptions::setFont(const QFont& font) {
    // m_hasFont tells a first call apart from a font equal to the default QFont, whose digits must
    // still be laid out.
    if (m_hasFont && font == m_font)
        return;
    m_font = font;
    m_hasFont = true;
    m_layouts.clear();
    const QFontMetricsF metrics(font);
    m_lineHeight = metrics.ascent() + metrics.descent();
    m_ascent = metrics.ascent();
    for (char16_t d = u'0'; d <= u'9'; ++d)
        m_digits[d - u'0'] = layOut(QString(QChar(d)), font);
    m_composeDigits = digitsCompose();
}

const CaptionLayout& BarcodeCaptions::layout(const QString& text) {
    if (const auto found = m_layouts.constFind(text); found != m_layouts.cend())
        return *found;
    if (m_layouts.size() >= CacheLimit)
        m_layouts.clear();
    return *m_layouts.insert(text, m_composeDigits && isDigits(text) ? composeDigits(text)
                                                                     : layOut(text, m_font));
}

} // namespace plataforma::relatorio
