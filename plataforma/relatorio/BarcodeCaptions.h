#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

namespace plataforma::relatorio {

// A bar code's human-readable text laid out in one line.
struct CaptionLayout {
    QList<QGlyphRun> glyphs;
    double width = 0; // in the font's pixels
    double ascent = 0;
};

// Lays out the digits under bar codes in one font, keeping each text laid out: codes of one
// maker share the first digits, and laying out text costs as much as encoding the bars.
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
    QFont m_font;
    bool m_hasFont = false;
    double m_lineHeight = 0;
    double m_ascent = 0;
    QHash<QString, CaptionLayout> m_layouts;
};

} // namespace plataforma::relatorio
