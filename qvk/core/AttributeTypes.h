#pragma once

#include <cstdint>
#include <string>

namespace qvk
{
namespace core
{
// The value types an Attribute can carry. One table holds each type's name, width and
// signedness; every definition and every comparison takes the name from here.
namespace types
{
enum class TypeId
{
    None, // a name that is none of the seventeen
    String,
    Sint8,
    Sint16,
    Sint32,
    Sint64,
    Uint8,
    Uint16,
    Uint32,
    Uint64,
    Uint128,
    ULong,
    Boolean,
    BytePointer,
    ListUint64,
    VectorOfStrings,
    HexValue,
    VectorOfPayloads,
};

// The id of a type name, compared byte for byte; None for any other text.
TypeId idOf(const std::string& name);
// The type name of an id; "" for None.
std::string nameOf(TypeId id);
// The bytes a value of the type takes as setValue writes it; 0 for the types of any length.
uint32_t widthOf(TypeId id);
// True for the signed integer types.
bool isSigned(TypeId id);

std::string string();
std::string sint8();
std::string sint16();
std::string sint32();
std::string sint64();
std::string uint8();
std::string uint16();
std::string uint32();
std::string uint64();
std::string uint128();
std::string ulong();
std::string boolean();
std::string bytepointer();
std::string list_uint64();
std::string vectorOfStrings();
std::string hexValue();
std::string vectorOfPayloads();
} // namespace types
} // namespace core
} // namespace qvk
