#pragma once

#include "Field.h"
#include "FieldValue.h"

#include <QAnyStringView>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace plataforma {

// The rows of a MemTable, packed so that a list of a million products fits in
// a fraction of what a variant per value would take. A row is a run of bytes:
// a bit per field telling whether it holds a value, then each field in its
// smallest form: 4 bytes for integers and dates, 8 for money and for where a
// text or byte string lies. Those live in an area shared by a block of rows; a
// text whose characters all fit Latin-1 takes a byte per character there, any
// other two.
//
// Rows are kept in blocks, so that growing the table never moves or copies the
// rows already stored. A value that is replaced leaves its old characters
// behind; when they come to outweigh the live ones the block's area is packed
// again.
class RowStore {
public:
    // The type of each field of a row; set while the store is empty.
    void setTypes(std::vector<FieldType> types);

    int rowCount() const { return m_rows; }
    void clear();
    // Adds a row of empty values.
    void appendRow();
    void removeLastRow();

    bool isNull(int row, int field) const;
    FieldValue value(int row, int field) const;
    // A number or date field's value without a variant; the type's zero when
    // the field is empty.
    qint32 integer(int row, int field) const { return number<qint32>(row, field); }
    Money money(int row, int field) const { return Money::fromUnits(number<qint64>(row, field)); }
    Date date(int row, int field) const { return Date::fromDayNumber(number<qint32>(row, field)); }
    // A text field's characters without a copy, valid until the store next
    // changes; empty when the field is.
    QAnyStringView text(int row, int field) const;
    // value is empty or of the field's type.
    void setValue(int row, int field, const FieldValue& value);
    // The same for a value of each type, without a variant; the field is of
    // that type.
    void setInteger(int row, int field, qint32 value) { putNumber(row, field, value); }
    void setMoney(int row, int field, Money value) { putNumber(row, field, value.units()); }
    void setDate(int row, int field, Date value) { putNumber(row, field, value.dayNumber()); }
    void setText(int row, int field, QStringView text);

private:
    // Where a text or a byte string lies in its block's area.
    struct Span {
        std::uint32_t offset = 0;
        // Characters or bytes, with WideText set for a text kept in UTF-16.
        std::uint32_t size = 0;
    };
    struct Block {
        std::unique_ptr<std::byte[]> rows;
        // capacity bytes, of which the first used are taken: a std::vector
        // would zero every byte it adds before the text is written there.
        std::unique_ptr<char[]> area;
        std::size_t used = 0;
        std::size_t capacity = 0;
        // Bytes of the area that no value refers to any more.
        std::size_t unused = 0;
    };

    static constexpr std::size_t RowsPerBlock = 4096;
    static constexpr std::uint32_t WideText = 0x80000000u;

    // Rows and fields are never negative: unsigned, the divisions are shifts.
    Block& blockOf(int row) { return m_blocks[static_cast<std::size_t>(row) / RowsPerBlock]; }
    const Block& blockOf(int row) const {
        return m_blocks[static_cast<std::size_t>(row) / RowsPerBlock];
    }
    std::byte* rowStart(const Block& block, int row) const {
        return block.rows.get() + static_cast<std::size_t>(row) % RowsPerBlock * m_rowSize;
    }
    std::byte* cell(const Block& block, int row, int field) const {
        return rowStart(block, row) + m_offsets[static_cast<std::size_t>(field)];
    }
    bool holdsArea(int field) const {
        const FieldType type = m_types[static_cast<std::size_t>(field)];
        return type == FieldType::Text || type == FieldType::Blob;
    }
    static std::byte bitOf(int field) {
        return static_cast<std::byte>(1u << static_cast<unsigned>(field) % 8);
    }
    static std::byte& bitsOf(std::byte* row, int field) {
        return row[static_cast<unsigned>(field) / 8];
    }
    static bool present(const std::byte* row, int field) {
        return (row[static_cast<unsigned>(field) / 8] & bitOf(field)) != std::byte{0};
    }
    template <typename Number> Number number(int row, int field) const {
        const std::byte* start = rowStart(blockOf(row), row);
        Number value{};
        if (present(start, field))
            std::memcpy(&value, start + m_offsets[static_cast<std::size_t>(field)], sizeof value);
        return value;
    }
    template <typename Number> void putNumber(int row, int field, Number value) {
        std::byte* start = rowStart(blockOf(row), row);
        std::memcpy(start + m_offsets[static_cast<std::size_t>(field)], &value, sizeof value);
        bitsOf(start, field) |= bitOf(field);
    }
    static Span spanAt(const std::byte* cell) {
        Span span;
        std::memcpy(&span, cell, sizeof span);
        return span;
    }
    static std::size_t bytesOf(Span span) {
        return span.size & WideText ? std::size_t{span.size & ~WideText} * sizeof(char16_t)
                                    : std::size_t{span.size};
    }

    void newBlock();
    // Puts a text or bytes in the place of what the field held.
    void replace(Block& block, int row, int field, Span span);
    // Forgets the text or bytes the field holds, if any.
    void release(Block& block, int row, int field);
    static Span store(Block& block, QStringView text);
    static Span store(Block& block, QByteArrayView bytes);
    // Room at the end of the area, at an even offset when wide is set; its
    // offset.
    static std::uint32_t reserve(Block& block, std::size_t bytes, bool wide);
    static void setCapacity(Block& block, std::size_t capacity);
    void packIfWasteful(Block& block, int row);

    std::vector<FieldType> m_types;
    std::vector<std::size_t> m_offsets;
    std::size_t m_rowSize = 0;
    int m_rows = 0;
    std::vector<Block> m_blocks;
};

} // namespace plataforma
