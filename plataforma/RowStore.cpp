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
    static_assert(sizeof(Span) == sizeof(qint64));
    m_types = std::move(types);
    m_offsets.clear();
    std::size_t offset = (m_types.size() + 7) / 8;
    for (const FieldType type : m_types) {
        m_offsets.push_back(offset);
        const bool narrow = type == FieldType::Integer || type == FieldType::Date;
        offset += narrow ? sizeof(qint32) : sizeof(qint64);
    }
    m_rowSize = offset;
}

void RowStore::clear() {
    m_blocks.clear();
    m_rows = 0;
}

void RowStore::appendRow() {
    if (m_rows % RowsPerBlock == 0)
        newBlock();
    ++m_rows;
}

void RowStore::newBlock() {
    Block block;
    // Zeroed: every field of every row empty.
    block.rows = std::make_unique<std::byte[]>(static_cast<std::size_t>(RowsPerBlock) * m_rowSize);
    if (!m_blocks.empty()) {
        // The block before is full: it gives back its spare room, and the texts of the
        // next rows will likely take about as much as its own did.
        std::vector<char>& previous = m_blocks.back().area;
        if (previous.capacity() - previous.size() > previous.size() / 8)
            previous.shrink_to_fit();
        block.area.reserve(previous.size() + previous.size() / 16);
    }
    m_blocks.push_back(std::move(block));
}

void RowStore::removeLastRow() {
    const int row = --m_rows;
    if (row % RowsPerBlock == 0) {
        m_blocks.pop_back();
        return;
    }
    Block& block = blockOf(row);
    for (int field = 0; field < static_cast<int>(m_types.size()); ++field)
        release(block, row, field);
    std::fill_n(rowStart(block, row), m_rowSize, std::byte{0});
    packIfWasteful(block, row - row % RowsPerBlock);
}

bool RowStore::holdsArea(int field) const {
    const FieldType type = m_types[static_cast<std::size_t>(field)];
    return type == FieldType::Text || type == FieldType::Blob;
}

bool RowStore::present(const std::byte* row, int field) {
    return std::to_integer<int>(row[field / 8]) & (1 << (field % 8));
}

void RowStore::setPresent(std::byte* row, int field, bool present) {
    const auto bit = static_cast<std::byte>(1 << (field % 8));
    row[field / 8] = present ? row[field / 8] | bit : row[field / 8] & ~bit;
}

RowStore::Span RowStore::spanAt(const std::byte* cell) {
    return load<Span>(cell);
}

std::size_t RowStore::bytesOf(Span span) {
    return span.size & WideText ? std::size_t{span.size & ~WideText} * sizeof(char16_t)
                                : std::size_t{span.size};
}

bool RowStore::isNull(int row, int field) const {
    return !present(rowStart(blockOf(row), row), field);
}

FieldValue RowStore::value(int row, int field) const {
    const Block& block = blockOf(row);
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
        return QByteArray(block.area.data() + span.offset, span.size);
    }
    }
    return {};
}

QAnyStringView RowStore::text(int row, int field) const {
    const Block& block = blockOf(row);
    if (!present(rowStart(block, row), field))
        return {};
    const Span span = spanAt(cell(block, row, field));
    const char* at = block.area.data() + span.offset;
    if (span.size & WideText)
        return QStringView(reinterpret_cast<const char16_t*>(at), span.size & ~WideText);
    return QLatin1StringView(at, span.size);
}

void RowStore::setValue(int row, int field, const FieldValue& value) {
    Block& block = blockOf(row);
    std::byte* start = rowStart(block, row);
    std::byte* at = cell(block, row, field);
    const auto* newText = std::get_if<QString>(&value);
    if (newText || std::holds_alternative<QByteArray>(value)) {
        const Span span =
            newText ? store(block, *newText) : store(block, std::get<QByteArray>(value));
        release(block, row, field);
        put(at, span);
    } else if (const auto* number = std::get_if<qint32>(&value)) {
        put(at, *number);
    } else if (const auto* money = std::get_if<Money>(&value)) {
        put(at, money->units());
    } else if (const auto* date = std::get_if<Date>(&value)) {
        put(at, date->dayNumber());
    } else {
        release(block, row, field);
    }
    setPresent(start, field, !std::holds_alternative<std::monostate>(value));
    packIfWasteful(block, row - row % RowsPerBlock);
}

void RowStore::release(Block& block, int row, int field) {
    if (holdsArea(field) && present(rowStart(block, row), field))
        block.unused += bytesOf(spanAt(cell(block, row, field)));
}

RowStore::Span RowStore::store(Block& block, QStringView text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; })) {
        const std::uint32_t offset = reserve(block, size, 1);
        std::transform(text.begin(), text.end(), block.area.data() + offset,
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        return {offset, size};
    }
    const std::uint32_t offset = reserve(block, size * sizeof(char16_t), alignof(char16_t));
    std::memcpy(block.area.data() + offset, text.utf16(), size * sizeof(char16_t));
    return {offset, size | WideText};
}

RowStore::Span RowStore::store(Block& block, QByteArrayView bytes) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const std::uint32_t offset = reserve(block, size, 1);
    std::copy(bytes.begin(), bytes.end(), block.area.data() + offset);
    return {offset, size};
}

std::uint32_t RowStore::reserve(Block& block, std::size_t bytes, std::size_t alignment) {
    std::vector<char>& area = block.area;
    const std::size_t offset = (area.size() + alignment - 1) / alignment * alignment;
    if (bytes > LargestArea - offset)
        throw Exception(QStringLiteral("The table's texts take more room than it can keep"));
    block.unused += offset - area.size();
    area.resize(offset + bytes);
    return static_cast<std::uint32_t>(offset);
}

void RowStore::packIfWasteful(Block& block, int firstRow) {
    if (block.unused < LeastWasteToPack || block.unused * 2 < block.area.size())
        return;
    Block packed;
    packed.area.reserve(block.area.size() - block.unused);
    const int endRow = std::min(firstRow + RowsPerBlock, m_rows);
    for (int row = firstRow; row < endRow; ++row) {
        for (int field = 0; field < static_cast<int>(m_types.size()); ++field) {
            if (!holdsArea(field) || !present(rowStart(block, row), field))
                continue;
            std::byte* at = cell(block, row, field);
            Span span = spanAt(at);
            const std::size_t bytes = bytesOf(span);
            const std::uint32_t offset =
                reserve(packed, bytes, span.size & WideText ? alignof(char16_t) : 1);
            std::memcpy(packed.area.data() + offset, block.area.data() + span.offset, bytes);
            span.offset = offset;
            put(at, span);
        }
    }
    block.area = std::move(packed.area);
    block.unused = packed.unused;
}

} // namespace plataforma
