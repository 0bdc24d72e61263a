#include "plataforma/relatorio/BarcodeCaptions.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace plataforma::relatorio {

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
    line.setLineWidth(1e6);
    layout.endLayout();
    return {layout.glyphRuns(), line.naturalTextWidth(), line.ascent()};
}

} // namespace

void BarcodeCaptions::setFont(const QFont& font) {
    if (m_hasFont && font == m_font)
        return;
    m_font = font;
    m_hasFont = true;
    m_layouts.clear();
    const QFontMetricsF metrics(font);
    m_lineHeight = metrics.ascent() + metrics.descent();
    m_ascent = metrics.ascent();
}

const CaptionLayout& BarcodeCaptions::layout(const QString& text) {
    if (const auto found = m_layouts.constFind(text); found != m_layouts.cend())
        return *found;
    if (m_layouts.size() >= CacheLimit)
        m_layouts.clear();
    return *m_layouts.insert(text, layOut(text, m_font));
}

} // namespace plataforma::relatorio
