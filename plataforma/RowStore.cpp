/*
 * Keeps table rows as fixed-size byte records in blocks of RowsPerBlock rows, with each block's
 * texts and byte strings in a growable area that the records point into by offset and size.
 * setTypes lays out the record (presence bits, then each field at its offset) and must run before
 * rows exist; appendRow opens a zeroed block every RowsPerBlock rows. Setting a text or bytes
 * appends to the area and counts the old bytes as unused; replace and removeLastRow then call
 * packIfWasteful, which copies the live values into a fresh area and rewrites their spans.
 */
#include "RowStore.h"

#include "Exception.h"

#include <algorithm>
#include <cstring>

namespace plataforma {

namespace {

// Packing costs a pass over the block; below this much waste it is not worth it.
constexpr std::size_t LeastWasteToPack = 64 * 1024;
// Offsets and sizes take 31 bits; the last bit of a size marks a UTF-16 text.
constexpr std::size_t LargestArea = 0x7FFFFFFF;

// Cells sit at unaligned offsets within a row, so every read and write goes through memcpy.
template <typename T> T load(const std::byte* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <typename T> void put(std::byte* at, const T& value) {
    std::memcpy(at, &value, sizeof value);
}

} // namespace

void RowStore::setTypes(std::vector<FieldType> types) {
    // A text or bytes cell keeps its Span in the 8 bytes a wide field gets.
    static_assert(sizeof(Span) == sizeof(qint64));
    m_types = std::move(types);
    m_offsets.clear();
    // Worked layout: Integer, Money, Text give (3+7)/8 = 1 byte of presence bits, then offsets 1,
    // 5 and 13, and a row of 21 bytes.
    std::size_t offset = (m_types.size() + 7) / 8;
    for (const FieldType type : m_types) {
        m_offsets.push_back(offset);
        const bool narrow = type == FieldType::Integer || type == FieldType::Date;
        offset += narrow ? sizeof(qint32) : sizeof(qint64);
    }
    m_rowSize = offset;
}

// Only rows go; types and layout stay, so rows can be appended again at once.
void RowStore::clear() {
    m_blocks.clear();
    m_rows = 0;
}

void RowStore::appendRow() {
    // Rows 0, 4096, 8192 and so on open a block, so a block is made exactly when none exists or
    // the last is full.
    if (static_cast<std::size_t>(m_rows) % RowsPerBlock == 0)
        newBlock();
    ++m_rows;
}

void RowStore::newBlock() {
    Block block;
    // Zeroed: every field of every row empty.
    block.rows = std::make_unique<std::byte[]>(RowsPerBlock * m_rowSize);
    if (!m_blocks.empty()) {
        // The block before is full: it gives back its spare room, and the texts of the
        // next rows will likely take about as much as its own did.
        Block& previous = m_blocks.back();
        // Shrinks only when more than an eighth is spare: used 80000 in capacity 131072 leaves
        // 51072 spare, over 10000, so the area is cut to 80000 and the new block starts with
        // 85000.
        if (previous.capacity - previous.used > previous.used / 8)
            setCapacity(previous, previous.used);
        setCapacity(block, previous.used + previous.used / 16);
    }
    m_blocks.push_back(std::move(block));
}

void RowStore::removeLastRow() {
    const int row = --m_rows;
    // The removed row was the first of its block, so the block and its area go with it.
    if (static_cast<std::size_t>(row) % RowsPerBlock == 0) {
        m_blocks.pop_back();
        return;
    }
    Block& block = blockOf(row);
    // Counted before zeroing, since release reads the presence bits that the zeroing clears.
    for (int field = 0; field < static_cast<int>(m_types.size()); ++field)
        release(block, row, field);
    // appendRow into an existing block does not clear the row, so it must be left zeroed here.
    std::fill_n(rowStart(block, row), m_rowSize, std::byte{0});
    packIfWasteful(block, row);
}

bool RowStore::isNull(int row, int field) const {
    return !present(rowStart(blockOf(row), row), field);
}

FieldValue RowStore::value(int row, int field) const {
    const Block& block = blockOf(row);
    // An empty field gives an empty variant whatever its type.
    if (!present(rowStart(block, row), field))
        return {};
    const std::byte* at = cell(block, row, field);
    switch (m_types[static_cast<std::size_t>(field)]) {
    case FieldType::Integer:
        return load<qint32>(at);
    case FieldType::Money:
        return Money::fromUnits(load<qint64>(at));
    case FieldType::Date:
        return Date::fromDayNumber(load<qint32>(at));
    case FieldType::Text:
        return text(row, field).toString();
    case FieldType::Blob: {
        const Span span = spanAt(at);
        // The bytes are copied into the QByteArray, so it outlives later packing.
        return QByteArray(block.area.get() + span.offset, span.size);
    }
    }
    return {};
}

QAnyStringView RowStore::text(int row, int field) const {
    const Block& block = blockOf(row);
    if (!present(rowStart(block, row), field))
        return {};
    const Span span = spanAt(cell(block, row, field));
    const char* at = block.area.get() + span.offset;
    // Wide spans are UTF-16 once WideText is masked off; narrow ones are Latin-1 bytes.
    if (span.size & WideText)
        return QStringView(reinterpret_cast<const char16_t*>(at), span.size & ~WideText);
    return QLatin1StringView(at, span.size);
}

void RowStore::setValue(int row, int field, const FieldValue& value) {
    if (const auto* number = std::get_if<qint32>(&value)) {
        setInteger(row, field, *number);
    } else if (const auto* money = std::get_if<Money>(&value)) {
        setMoney(row, field, *money);
    } else if (const auto* date = std::get_if<Date>(&value)) {
        setDate(row, field, *date);
    } else if (const auto* text = std::get_if<QString>(&value)) {
        setText(row, field, *text);
    } else if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        Block& block = blockOf(row);
        replace(block, row, field, store(block, *bytes));
        // The bit is set only after replace, so release sees whether the field held bytes before.
        bitsOf(rowStart(block, row), field) |= bitOf(field);
    } else {
        Block& block = blockOf(row);
        if (holdsArea(field))
            replace(block, row, field, Span());
        // Cleared after replace, because release counts the old bytes only while the field is
        // present.
        bitsOf(rowStart(block, row), field) &= ~bitOf(field);
    }
}

void RowStore::setText(int row, int field, QStringView text) {
    Block& block = blockOf(row);
    replace(block, row, field, store(block, text));
    bitsOf(rowStart(block, row), field) |= bitOf(field);
}

void RowStore::replace(Block& block, int row, int field, Span span) {
    // Must precede put, since release reads the old span from the cell.
    release(block, row, field);
    put(cell(block, row, field), span);
    packIfWasteful(block, row);
}

void RowStore::release(Block& block, int row, int field) {
    // The unused count grows here and is what packIfWasteful weighs.
    if (holdsArea(field) && present(rowStart(block, row), field))
        block.unused += bytesOf(spanAt(cell(block, row, field)));
}

RowStore::Span RowStore::store(Block& block, QStringView text) {
    const std::uint32_t offset = reserve(block, static_cast<std::size_t>(text.size()), false);
    const auto size = static_cast<std::uint32_t>(text.size());
    char* to = block.area.get() + offset;
    const char16_t* from = text.utf16();
    // One pass that both narrows and looks at every character, which
    // vectorizes, beats looking first and narrowing after.
    char16_t all = 0;
    for (std::uint32_t i = 0; i < size; ++i) {
        // Or-ing the code units stays at or below 0xFF exactly when each does: "ação" stays
        // narrow, "€1" goes wide.
        all |= from[i];
        to[i] = static_cast<char>(from[i]);
    }
    if (all <= 0xFF)
        return {offset, size};
    // Rewinding used drops the narrow copy; its reservation added no padding to unused.
    block.used = offset;
    const std::uint32_t wide = reserve(block, size * sizeof(char16_t), true);
    std::memcpy(block.area.get() + wide, from, size * sizeof(char16_t));
    return {wide, size | WideText};
}

RowStore::Span RowStore::store(Block& block, QByteArrayView bytes) {
    const std::uint32_t offset = reserve(block, static_cast<std::size_t>(bytes.size()), false);
    std::copy(bytes.begin(), bytes.end(), block.area.get() + offset);
    return {offset, static_cast<std::uint32_t>(bytes.size())};
}

std::uint32_t RowStore::reserve(Block& block, std::size_t bytes, bool wide) {
    static_assert(alignof(char16_t) <= 2);
    // A wide text needs an even offset to be read as char16_t: used 5 gives offset 6 and one byte
    // of unused.
    const std::size_t offset = wide ? (block.used + 1) & ~std::size_t{1} : block.used;
    // Compared by subtraction so offset + bytes cannot overflow; past 31 bits a Span cannot hold
    // the offset or size.
    if (bytes > LargestArea || offset > LargestArea - bytes)
        throw Exception(
            QStringLiteral("Os textos da tabela passam do espaço que ela pode guardar."));
    if (offset + bytes > block.capacity)
        setCapacity(block, std::max(offset + bytes, 2 * block.capacity));
    block.unused += offset - block.used;
    block.used = offset + bytes;
    return static_cast<std::uint32_t>(offset);
}

void RowStore::setCapacity(Block& block, std::size_t capacity) {
    // Only the used bytes are copied; the rest stays unwritten until reserve hands it out.
    auto area = std::make_unique_for_overwrite<char[]>(capacity);
    std::copy_n(block.area.get(), block.used, area.get());
    block.area = std::move(area);
    block.capacity = capacity;
}

// row is any row of the block.
void RowStore::packIfWasteful(Block& block, int row) {
    // Packs when unused is at least 64 KB and at least half of used: used 200000 with unused 90000
    // stays, with 100000 it packs.
    if (block.unused < LeastWasteToPack || block.unused * 2 < block.used)
        return;
    const int firstRow = row - static_cast<int>(static_cast<std::size_t>(row) % RowsPerBlock);
    Block packed;
    setCapacity(packed, block.used - block.unused);
    // The table's last block may hold fewer than RowsPerBlock rows.
    const int endRow = std::min(firstRow + static_cast<int>(RowsPerBlock), m_rows);
    for (int packing = firstRow; packing < endRow; ++packing) {
        for (int field = 0; field < static_cast<int>(m_types.size()); ++field) {
            if (!holdsArea(field) || !present(rowStart(block, packing), field))
                continue;
            std::byte* at = cell(block, packing, field);
            Span span = spanAt(at);
            const std::size_t bytes = bytesOf(span);
            const std::uint32_t offset = reserve(packed, bytes, span.size & WideText);
            std::memcpy(packed.area.get() + offset, block.area.get() + span.offset, bytes);
            span.offset = offset;
            put(at, span);
        }
    }
    // Row records keep their place with only their spans rewritten; the block takes the new area
    // and its counts.
    packed.rows = std::move(block.rows);
    block = std::move(packed);
}

} // namespace plataforma
