#pragma once

#include <QByteArray>
#include <QRawFont>
#include <vector>

namespace plataforma::relatorio::pdf {

class ObjectWriter;

// A TrueType font as a PDF writes it: the glyphs used, cut out of the font file with their
// original numbers, so that a page can name each glyph by its number in the font; their
// widths; and the characters each glyph stands for, so that a reader of the PDF gets the text
// back.
class EmbeddedFont {
public:
    // id: the number reserved for the font's object, which the pages name.
    EmbeddedFont(const QRawFont& font, int id);

    int id() const { return m_id; }
    bool isFaceOf(const QRawFont& font) const;
    // False for a font whose licence allows no embedding, or only of its bitmaps: its text is
    // drawn as outlines instead.
    bool mayEmbed() const { return m_mayEmbed; }
    void use(quint32 glyph) {
        if (glyph >= m_used.size())
            m_used.resize(glyph + 1);
        m_used[glyph] = true;
    }
    // Writes the font and what it is made of, once every page has been drawn.
    void write(ObjectWriter& objects) const;

private:
    QRawFont m_font;
    int m_id;
    bool m_mayEmbed;
    std::vector<bool> m_used; // by glyph number
};

} // namespace plataforma::relatorio::pdf
