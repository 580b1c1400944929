/*
 * Converts between integers and little-endian bytes, reverses byte order, and repairs ATA text in
 * place. The fixed-width read and write functions share two templates that shift by byte position,
 * so results do not depend on the host's byte order. Buffers belong to the caller, and apart from
 * the null and zero check in fixAtaString no bounds are tested.
 */
#include "qvk/core/Bytes.h"

#include <cstring>

namespace qvk
{
namespace core
{
namespace bytes
{

namespace
{

std::uint8_t fixAtaByte(std::uint8_t byte)
{
    // A space lies just below '!' and maps to itself, while '{' to '~' lie above 'z' and become
    // spaces.
    return byte >= '!' && byte <= 'z' ? byte : static_cast<std::uint8_t>(' ');
}

template <typename T> T readLittleEndian(const std::uint8_t* data, std::int32_t offset)
{
    T value = 0;
    for (std::size_t k = 0; k < sizeof(T); ++k)
    {
        // The bytes 34 12 (hex) give 0x34 | 0x12 << 8 = 0x1234. The inner cast widens the byte
        // first, since shifting a promoted int by 32 or more is undefined for 64-bit reads.
        value |= static_cast<T>(static_cast<T>(data[offset + static_cast<std::int64_t>(k)]) << (8 * k));
    }
    return value;
}

template <typename T> void writeLittleEndian(T value, std::uint8_t* data, std::int32_t offset)
{
    for (std::size_t k = 0; k < sizeof(T); ++k)
    {
        // Adding in 64 bits keeps an offset near the int32 maximum from overflowing.
        data[offset + static_cast<std::int64_t>(k)] = static_cast<std::uint8_t>(value >> (8 * k));
    }
}

} // namespace

void fixAtaString(std::uint8_t* text, std::uint32_t size)
{
    if (text == nullptr || size == 0)
    {
        return;
    }
    std::uint32_t i = 0;
    // With size 5 the pairs start at 0 and 2, and i ends at 4, the unpaired last byte.
    for (; i + 1 < size; i += 2)
    {
        const std::uint8_t a = text[i];
        const std::uint8_t b = text[i + 1];
        text[i] = fixAtaByte(b);
        text[i + 1] = fixAtaByte(a);
    }
    if (i < size)
    {
        text[i] = fixAtaByte(text[i]);
    }
}

void reverseBytes(std::uint8_t* data, std::uint64_t count)
{
    // Counts of 0 and 1 skip the loop, so count - 1 cannot wrap; an odd count leaves its middle
    // byte in place.
    for (std::uint64_t k = 0; k < count / 2; ++k)
    {
        const std::uint8_t kept = data[k];
        data[k] = data[count - 1 - k];
        data[count - 1 - k] = kept;
    }
}

std::uint64_t swap64(std::uint64_t value)
{
    std::uint8_t raw[sizeof(value)];
    std::memcpy(raw, &value, sizeof(value));
    reverseBytes(raw, sizeof(raw));
    std::memcpy(&value, raw, sizeof(value));
    return value;
}

// Reversing the bytes in memory reverses the value on any host order: 0x11223344 becomes
// 0x44332211. The memcpy calls avoid alignment and aliasing trouble.
std::uint32_t swap32(std::uint32_t value)
{
    std::uint8_t raw[sizeof(value)];
    std::memcpy(raw, &value, sizeof(value));
    reverseBytes(raw, sizeof(raw));
    std::memcpy(&value, raw, sizeof(value));
    return value;
}

std::uint16_t readU16(const std::uint8_t* data, std::int32_t offset)
{
    return readLittleEndian<std::uint16_t>(data, offset);
}

std::uint32_t readU32(const std::uint8_t* data, std::int32_t offset)
{
    return readLittleEndian<std::uint32_t>(data, offset);
}

std::uint64_t readU64(const std::uint8_t* data, std::int32_t offset)
{
    return readLittleEndian<std::uint64_t>(data, offset);
}

void writeU16(std::uint16_t value, std::uint8_t* data, std::int32_t offset)
{
    writeLittleEndian(value, data, offset);
}

void writeU32(std::uint32_t value, std::uint8_t* data, std::int32_t offset)
{
    writeLittleEndian(value, data, offset);
}

void writeU64(std::uint64_t value, std::uint8_t* data, std::int32_t offset)
{
    writeLittleEndian(value, data, offset);
}

} // namespace bytes
} // namespace core
} // namespace qvk
