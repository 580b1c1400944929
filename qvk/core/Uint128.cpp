/*
 * Stores a 128-bit number as an attribute's 16-byte value, lowest byte first, and reads it back.
 */
#include "qvk/core/Uint128.h"

#include "qvk/core/Attribute.h"

#include <algorithm>

namespace qvk
{
namespace core
{
Attribute withUint128Value(const Attribute& definition, const Uint128& number)
{
    Attribute attribute(definition);
    setUint128Value(attribute, number);
    return attribute;
}

void setUint128Value(Attribute& attribute, const Uint128& number)
{
    Payload bytes(16);
    uint8_t* data = bytes.getData();
    Uint128 work = number;
    // Takes the low byte, then shifts it out: 0x0102 is stored as 2, 1 and fourteen zeros.
    for (uint32_t i = 0; data != nullptr && i < 16; ++i)
    {
        data[i] = static_cast<uint8_t>(work & 0xFF);
        work >>= 8;
    }
    attribute.setValue(bytes);
}

Uint128 getUint128Value(const Attribute& attribute)
{
    const Payload& value = attribute.getValue();
    const uint8_t* data = value.getData();
    Uint128 number = 0;
    if (data == nullptr)
    {
        return number;
    }
    // Shorter values read as if zero-filled at the high end; bytes past the sixteenth are ignored.
    const uint32_t size = std::min<uint32_t>(value.getSize(), 16);
    for (uint32_t i = size; i > 0; --i)
    {
        number <<= 8;
        number |= data[i - 1];
    }
    return number;
}
} // namespace core
} // namespace qvk
