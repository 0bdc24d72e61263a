#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>

namespace plataforma::relatorio {

// A bar code's human-readable text laid out in one line.
struct CaptionLayout {
    QList<QGlyphRun> glyphs;
    double width = 0; // in the font's pixels
    double ascent = 0;
};

// Lays out the digits under bar codes in one font, keeping each text laid out: codes of one
// maker share the first digits, and laying out text costs as much as encoding the bars. Where
// the font sets digits side by side, each at its own advance (no kerning, one glyph a digit,
// which setFont proves by laying out every pair), a text of digits is put together from its
// digits' glyphs instead of being laid out.
// Not thread-safe: one per rendering thread.
class BarcodeCaptions {
public:
    // font must be sized in pixels; a font other than the last one starts the cache over.
    void setFont(const QFont& font);

    double lineHeight() const { return m_lineHeight; }
    double ascent() const { return m_ascent; }
    // The reference stays valid until the next call.
    const CaptionLayout& layout(const QString& text);

private:
    bool digitsCompose() const;
    CaptionLayout composeDigits(QStringView text) const;

    QFont m_font;
    bool m_hasFont = false;
    double m_lineHeight = 0;
    double m_ascent = 0;
    QHash<QString, CaptionLayout> m_layouts;
    std::array<CaptionLayout, 10> m_digits; // "0" to "9" laid out alone
    bool m_composeDigits = false;
};

} // namespace plataforma::relatorio
