#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace format {

// Every template stream opens with these four bytes.
inline constexpr QByteArrayView Signature = "TPF0";

// Objects, lists and collections nest; a stream nested deeper than this is
// refused rather than followed, so hostile input cannot exhaust the stack.
inline constexpr int MaxDepth = 64;

// The byte in front of every value; it fixes the layout of what follows.
enum class Tag : quint8 {
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    ShortString = 0x06,
    Identifier = 0x07,
    BooleanFalse = 0x08,
    BooleanTrue = 0x09,
    Block = 0x0A,
    Set = 0x0B,
    LongString = 0x0C,
    Nil = 0x0D,
    Collection = 0x0E,
    Single = 0x0F,
    Currency = 0x10,
    Date = 0x11,
    Utf16String = 0x12,
    Int64 = 0x13,
    Utf8String = 0x14,
};

// An object entry may open with a byte F0 to FF whose low four bits are flags;
// with this flag an integer giving the object's place among its siblings follows.
inline constexpr quint8 PositionFlag = 0x02;

} // namespace format
