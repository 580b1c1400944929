/*
 * Translates between value type ids, their names, byte widths and signedness through one constant
 * table. Lookups by id index the table directly, so its row order must match the enum, which is
 * checked at compile time; lookups by name scan it. The functions named after a type read their
 * text from the same table, so a spelling is changed in one place. Nothing here changes at run
 * time, so calls need no order.
 */
#include "qvk/core/AttributeTypes.h"

#include <cstddef>

namespace qvk
{
namespace core
{
namespace types
{
namespace
{
struct TypeRow
{
    TypeId id;
    const char* name;
    // 0 marks None as well as the types without a fixed length, so a zero width alone does not
    // tell an unknown type from a string.
    uint32_t width;
    bool isSigned;
};

// One row per id, in the order of the ids.
constexpr TypeRow TYPE_ROWS[] = {
    {TypeId::None, "", 0, false},
    {TypeId::String, "string", 0, false},
    {TypeId::Sint8, "sint8", 1, true},
    {TypeId::Sint16, "sint16", 2, true},
    {TypeId::Sint32, "sint32", 4, true},
    {TypeId::Sint64, "sint64", 8, true},
    {TypeId::Uint8, "uint8", 1, false},
    {TypeId::Uint16, "uint16", 2, false},
    {TypeId::Uint32, "uint32", 4, false},
    {TypeId::Uint64, "uint64", 8, false},
    {TypeId::Uint128, "uint128", 16, false},
    {TypeId::ULong, "ulong", 4, false},
    {TypeId::Boolean, "boolean", 1, false},
    {TypeId::BytePointer, "bytepointer", 0, false},
    {TypeId::ListUint64, "list_uint64", 0, false},
    {TypeId::VectorOfStrings, "vectorOfStrings", 0, false},
    {TypeId::HexValue, "hexValue", 0, false},
    {TypeId::VectorOfPayloads, "vectorOfPayloads", 0, false},
};

constexpr std::size_t TYPE_COUNT = sizeof(TYPE_ROWS) / sizeof(TYPE_ROWS[0]);

// Evaluated by the compiler: a row inserted or moved out of enum order stops the build, where
// rowOf would otherwise return another type's row.
constexpr bool rowsInIdOrder()
{
    for (std::size_t i = 0; i < TYPE_COUNT; ++i)
    {
        if (static_cast<std::size_t>(TYPE_ROWS[i].id) != i)
        {
            return false;
        }
    }
    return true;
}
static_assert(rowsInIdOrder(), "TYPE_ROWS is indexed by TypeId");
// The order check looks only at rows that exist and would accept a table that ends early.
// VectorOfPayloads must stay the last enumerator, since an id added after it without a row would
// pass here.
static_assert(TYPE_COUNT == static_cast<std::size_t>(TypeId::VectorOfPayloads) + 1, "a row for every id");

const TypeRow& rowOf(TypeId id)
{
    const std::size_t index = static_cast<std::size_t>(id);
    // A value outside the enum gets the None row; a negative one turns into a huge index and lands
    // there too.
    return TYPE_ROWS[index < TYPE_COUNT ? index : 0];
}
} // namespace

TypeId idOf(const std::string& name)
{
    // Row 0 is skipped because its empty name stands for no type; empty text still ends at the
    // None below.
    for (std::size_t i = 1; i < TYPE_COUNT; ++i)
    {
        if (name == TYPE_ROWS[i].name)
        {
            return TYPE_ROWS[i].id;
        }
    }
    return TypeId::None;
}

std::string nameOf(TypeId id)
{
    return rowOf(id).name;
}

uint32_t widthOf(TypeId id)
{
    return rowOf(id).width;
}

bool isSigned(TypeId id)
{
    return rowOf(id).isSigned;
}

std::string string()
{
    return nameOf(TypeId::String);
}
std::string sint8()
{
    return nameOf(TypeId::Sint8);
}
std::string sint16()
{
    return nameOf(TypeId::Sint16);
}
std::string sint32()
{
    return nameOf(TypeId::Sint32);
}
std::string sint64()
{
    return nameOf(TypeId::Sint64);
}
std::string uint8()
{
    return nameOf(TypeId::Uint8);
}
std::string uint16()
{
    return nameOf(TypeId::Uint16);
}
std::string uint32()
{
    return nameOf(TypeId::Uint32);
}
std::string uint64()
{
    return nameOf(TypeId::Uint64);
}
std::string uint128()
{
    return nameOf(TypeId::Uint128);
}
std::string ulong()
{
    return nameOf(TypeId::ULong);
}
std::string boolean()
{
    return nameOf(TypeId::Boolean);
}
std::string bytepointer()
{
    return nameOf(TypeId::BytePointer);
}
std::string list_uint64()
{
    return nameOf(TypeId::ListUint64);
}
std::string vectorOfStrings()
{
    return nameOf(TypeId::VectorOfStrings);
}
std::string hexValue()
{
    return nameOf(TypeId::HexValue);
}
std::string vectorOfPayloads()
{
    return nameOf(TypeId::VectorOfPayloads);
}
} // namespace types
} // namespace core
} // namespace qvk
