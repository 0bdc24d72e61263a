/*
 * Embeds a TrueType font in the PDF as a Type0 font over a CIDFontType2. The two-byte codes on a
 * page are glyph numbers, passed through the Identity encoding and the Identity CIDToGIDMap. The
 * constructor reads the font's embedding permission. write then emits five objects: the font, its
 * descendant, its descriptor, a HarfBuzz subset that keeps the original glyph numbers, and a
 * ToUnicode map so text can be searched and copied. If embedding is not allowed, write emits only
 * a null in place of the font. HarfBuzz reads the tables through FontTables, straight from the
 * QRawFont.
 */
#include "plataforma/relatorio/pdf/EmbeddedFont.h"

#include "plataforma/Exception.h"
#include "plataforma/relatorio/pdf/ContentStream.h"
#include "plataforma/relatorio/pdf/ObjectWriter.h"

#include <algorithm>
#include <hb-subset.h>
#include <hb.h>
#include <map>
#include <memory>

namespace plataforma::relatorio::pdf {

using namespace Qt::StringLiterals;

namespace {

// This adapts a HarfBuzz destroy function to unique_ptr, so each handle is released on every path,
// including the exceptions thrown by subsetOf.
template <typename T, void (*Destroy)(T*)> struct Deleter {
    void operator()(T* p) const { Destroy(p); }
};
using Face = std::unique_ptr<hb_face_t, Deleter<hb_face_t, hb_face_destroy>>;
using Blob = std::unique_ptr<hb_blob_t, Deleter<hb_blob_t, hb_blob_destroy>>;
using SubsetInput =
    std::unique_ptr<hb_subset_input_t, Deleter<hb_subset_input_t, hb_subset_input_destroy>>;

// The font's tables as the font engine already holds them: the font file's name is not known.
// Each table is read once and kept while the face lives: the subsetter reads a table more than
// once and keeps using what it read first.
class FontTables {
public:
    explicit FontTables(const QRawFont& font) : m_font(font) {}

    // This is the table callback HarfBuzz calls; its user data is the FontTables given to
    // hb_face_create_for_tables.
    static hb_blob_t* reference(hb_face_t*, hb_tag_t tag, void* tables) {
        return static_cast<FontTables*>(tables)->table(tag);
    }

private:
    hb_blob_t* table(hb_tag_t tag) {
        // Tag 0 names no single table and gets null.
        if (tag == 0)
            return nullptr;
        auto found = m_blobs.find(tag);
        if (found == m_blobs.end()) {
            // A tag packs four characters with the first in the high byte, so
            // HB_TAG('g','l','y','f') gives "glyf" plus its terminating zero.
            const char name[] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
            const QByteArray data = m_font.fontTable(name);
            // A missing table becomes HarfBuzz's empty blob and is cached too. DUPLICATE copies
            // the bytes, because data is a local that goes out of scope.
            hb_blob_t* blob =
                data.isEmpty()
                    ? hb_blob_get_empty()
                    : hb_blob_create(data.constData(), static_cast<unsigned>(data.size()),
                                     HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr);
            found = m_blobs.emplace(tag, Blob(blob)).first;
        }
        // HarfBuzz gets its own reference, which it releases itself; the map keeps one reference
        // per tag until the FontTables is destroyed.
        return hb_blob_reference(found->second.get());
    }

    const QRawFont& m_font;
    std::map<hb_tag_t, Blob> m_blobs;
};

int bigEndian16(const QByteArray& table, int offset) {
    // A table too short to hold the field reads as 0. The value is signed, so the bytes FF 38 give
    // -200.
    if (table.size() < offset + 2)
        return 0;
    return static_cast<qint16>((static_cast<quint8>(table[offset]) << 8) |
                               static_cast<quint8>(table[offset + 1]));
}

// What the font's own tables say of its size, in thousandths of its em.
struct Metrics {
    double scale = 1;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0, ascent = 0, descent = 0, stem = 0;
};

Metrics metricsOf(const QRawFont& font) {
    const QByteArray head = font.fontTable("head");
    const QByteArray hhea = font.fontTable("hhea");
    const QByteArray post = font.fontTable("post");
    // unitsPerEm is unsigned, hence the mask. With 2048 the scale is 1000/2048 = 0.48828125, so an
    // xMin of -1000 units becomes -488.28125. A missing head table gives a scale of 1.
    const int unitsPerEm = bigEndian16(head, 18) & 0xffff;
    Metrics m;
    m.scale = unitsPerEm > 0 ? 1000.0 / unitsPerEm : 1;
    // In the OpenType layout, head holds the bounding box at offsets 36 to 42, and hhea holds the
    // ascender and descender at offsets 4 and 6.
    m.xMin = bigEndian16(head, 36) * m.scale;
    m.yMin = bigEndian16(head, 38) * m.scale;
    m.xMax = bigEndian16(head, 40) * m.scale;
    m.yMax = bigEndian16(head, 42) * m.scale;
    m.ascent = bigEndian16(hhea, 4) * m.scale;
    m.descent = bigEndian16(hhea, 6) * m.scale;
    m.stem = bigEndian16(post, 10) * m.scale;
    return m;
}

QByteArray postScriptName(hb_face_t* face, int id) {
    // HarfBuzz fills at most 127 bytes plus the zero. Spaces, control bytes, non-ASCII bytes and
    // PDF delimiters become '-', so "My Font" gives "My-Font", and an empty name gives "Font".
    char name[128] = {};
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    QByteArray clean;
    for (const char c : QByteArray(name))
        clean += c > ' ' && c < 127 && !QByteArray("[](){}<>/%#").contains(c) ? c : '-';
    if (clean.isEmpty())
        clean = "Font";
    // A subset's name starts with six capital letters of its own.
    QByteArray tag(6, 'A');
    // The id is written in base 26 with its last letter least significant: 27 gives AAAABB and 0
    // gives AAAAAA.
    for (int i = 5, n = id; i >= 0; --i, n /= 26)
        tag[i] = static_cast<char>('A' + n % 26);
    return tag + '+' + clean;
}

QByteArray subsetOf(hb_face_t* face, const std::vector<quint32>& glyphs) {
    const SubsetInput input(hb_subset_input_create_or_fail());
    if (!input)
        throw Exception(u"Sem memória para gravar uma fonte no PDF."_s);
    hb_set_t* keep = hb_subset_input_glyph_set(input.get());
    for (const quint32 glyph : glyphs)
        hb_set_add(keep, glyph);
    // Only the listed glyph numbers decide what stays; no character brings extra glyphs into the
    // subset.
    hb_set_clear(hb_subset_input_unicode_set(input.get()));
    // Pages name glyphs by their numbers in the whole font.
    hb_subset_input_set_flags(input.get(),
                              HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    hb_set_t* drop = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    // The shaping, kerning and signature tables are left out of the subset, since the page already
    // places each glyph.
    for (const char* table : {"GSUB", "GPOS", "GDEF", "kern", "DSIG"})
        hb_set_add(drop, HB_TAG(table[0], table[1], table[2], table[3]));
    const Face subset(hb_subset_or_fail(face, input.get()));
    if (!subset)
        throw Exception(u"Não foi possível gravar uma fonte no PDF."_s);
    const Blob blob(hb_face_reference_blob(subset.get()));
    unsigned size = 0;
    const char* data = hb_blob_get_data(blob.get(), &size);
    // The bytes are copied before blob and subset release the memory they point into.
    return QByteArray(data, static_cast<qsizetype>(size));
}

// Each glyph's width, in thousandths of an em.
QByteArray widthsOf(hb_face_t* face, const std::vector<quint32>& glyphs, double scale) {
    // A font made by hb_font_create measures in font units, and scale turns those into thousandths
    // of an em. With an em of 2048, an advance of 1229 gives 600, which is written as "36[600 ]"
    // for glyph 36.
    const std::unique_ptr<hb_font_t, Deleter<hb_font_t, hb_font_destroy>> font(
        hb_font_create(face));
    ContentStream widths;
    widths << "[";
    for (const quint32 glyph : glyphs)
        widths << static_cast<qint64>(glyph) << "["
               << qRound(hb_font_get_glyph_h_advance(font.get(), glyph) * scale) << "]";
    widths << "]";
    return widths.bytes().toByteArray();
}

// For each glyph, the first character that the font's own table maps to it.
QByteArray toUnicodeOf(hb_face_t* face, const std::vector<quint32>& glyphs) {
    const std::unique_ptr<hb_font_t, Deleter<hb_font_t, hb_font_destroy>> font(
        hb_font_create(face));
    const std::unique_ptr<hb_set_t, Deleter<hb_set_t, hb_set_destroy>> mapped(hb_set_create());
    // Code points come in ascending order, and the loop stops at the first one above 0xFFFF, so
    // characters outside the basic plane are never mapped. The binary search needs glyphs to be
    // sorted; try_emplace keeps the lowest character for a glyph.
    hb_face_collect_unicodes(face, mapped.get());
    std::map<quint32, char16_t> characterOf;
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(mapped.get(), &c) && c <= 0xffff;) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(font.get(), c, &glyph) &&
            std::binary_search(glyphs.begin(), glyphs.end(), glyph))
            characterOf.try_emplace(glyph, static_cast<char16_t>(c));
    }
    // The two-byte code space matches the two-byte codes of Identity-H.
    QByteArray map = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                     "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                     "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    auto next = characterOf.cbegin();
    while (next != characterOf.cend()) {
        QByteArray block;
        int entries = 0;
        // A block of mappings holds at most a hundred.
        for (; next != characterOf.cend() && entries < 100; ++next, ++entries) {
            block += QByteArray::number(next->first, 16).rightJustified(4, '0').prepend('<') +
                     "><" + QByteArray::number(next->second, 16).rightJustified(4, '0') + ">\n";
        }
        // toUpper raises only the hex letters; the brackets and newlines stay as they are.
        map += QByteArray::number(entries) + " beginbfchar\n" + block.toUpper() + "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    return map;
}

QByteArray ref(int id) {
    return QByteArray::number(id) + " 0 R";
}

} // namespace

EmbeddedFont::EmbeddedFont(const QRawFont& font, int id) : m_font(font), m_id(id) {
    // The OS/2 fsType field sits at offset 8. A low nibble of 2 means restricted licence
    // embedding, and 0x0200 allows bitmaps only. A missing OS/2 table reads as 0, which allows
    // embedding.
    constexpr int Restricted = 0x0002;
    constexpr int BitmapOnly = 0x0200;
    const int embedding = bigEndian16(font.fontTable("OS/2"), 8);
    m_mayEmbed = (embedding & 0x000f) != Restricted && (embedding & BitmapOnly) == 0;
}

// Size is not compared, so fonts that differ only in size count as one face.
bool EmbeddedFont::isFaceOf(const QRawFont& font) const {
    return font.familyName() == m_font.familyName() && font.styleName() == m_font.styleName() &&
           font.weight() == m_font.weight() && font.style() == m_font.style();
}

void EmbeddedFont::write(ObjectWriter& objects) const {
    if (!m_mayEmbed) {
        // Its number was given out before its licence was read; no page names it.
        objects.write(m_id, "null");
        return;
    }
    std::vector<quint32> used;
    // m_used is indexed by glyph number, so used comes out ascending, as toUnicodeOf's binary
    // search needs.
    for (std::size_t glyph = 0; glyph < m_used.size(); ++glyph) {
        if (m_used[glyph])
            used.push_back(static_cast<quint32>(glyph));
    }
    // tables is declared before face, so the face is destroyed first, while the callback's data
    // still lives.
    FontTables tables(m_font);
    const Face face(hb_face_create_for_tables(FontTables::reference, &tables, nullptr));
    const Metrics m = metricsOf(m_font);
    const QByteArray name = postScriptName(face.get(), m_id);
    const int descendant = objects.reserve();
    const int descriptor = objects.reserve();
    const int file = objects.reserve();
    const int toUnicode = objects.reserve();

    // m_id was reserved by DocumentWriter when the font was first asked for. The codes that
    // appendGlyph writes on a page pass through Identity-H and the Identity map unchanged, as
    // glyph numbers.
    objects.write(m_id, "<</Type/Font/Subtype/Type0/BaseFont/" + name +
                            "/Encoding/Identity-H/DescendantFonts[" + ref(descendant) +
                            "]/ToUnicode " + ref(toUnicode) + ">>");
    objects.write(descendant,
                  "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name +
                      "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>"
                      "/FontDescriptor " +
                      ref(descriptor) + "/CIDToGIDMap/Identity/W" +
                      widthsOf(face.get(), used, m.scale) + ">>");
    ContentStream d;
    // Flags 4 marks the font as symbolic. ContentStream puts a space after each number, so the box
    // reads like "[-488.28125 -200 1000 900 ]".
    d << "<</Type/FontDescriptor/FontName/" << name << "/Flags 4/FontBBox[" << m.xMin << m.yMin
      << m.xMax << m.yMax << "]/ItalicAngle 0/Ascent " << m.ascent << "/Descent " << m.descent
      << "/CapHeight " << m.ascent << "/StemV " << m.stem << "/FontFile2 " << ref(file) << ">>";
    objects.write(descriptor, d.bytes().toByteArray());
    const QByteArray subset = subsetOf(face.get(), used);
    // /Length1 gives the length of the font program that FontFile2 carries.
    objects.writeStream(file, "/Length1 " + QByteArray::number(subset.size()), subset);
    objects.writeStream(toUnicode, QByteArray(), toUnicodeOf(face.get(), used));
}

} // namespace plataforma::relatorio::pdf
