#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace qvk
{
namespace core
{
class Attribute;

// An unsigned 128-bit number; arithmetic on it wraps modulo 2 to the power 128.
using Uint128 = boost::multiprecision::uint128_t;

// A copy of the definition holding the number.
Attribute withUint128Value(const Attribute& definition, const Uint128& number);
// Stores the number as 16 bytes, low byte first, in a new buffer.
void setUint128Value(Attribute& attribute, const Uint128& number);
// The first min(size, 16) value bytes as a little-endian number; missing bytes are zero.
Uint128 getUint128Value(const Attribute& attribute);
} // namespace core
} // namespace qvk
