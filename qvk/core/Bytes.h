#pragma once

#include <cstdint>

namespace qvk
{
namespace core
{
namespace bytes
{

// Swaps each byte pair of an ATA identification string and blanks bytes outside '!'..'z'.
// A last odd byte is blanked the same way but not swapped.
void fixAtaString(std::uint8_t* text, std::uint32_t size);
void reverseBytes(std::uint8_t* data, std::uint64_t count);
std::uint64_t swap64(std::uint64_t value);
std::uint32_t swap32(std::uint32_t value);

// Little-endian access at a byte offset; the caller guarantees the bytes exist.
std::uint16_t readU16(const std::uint8_t* data, std::int32_t offset);
std::uint32_t readU32(const std::uint8_t* data, std::int32_t offset);
std::uint64_t readU64(const std::uint8_t* data, std::int32_t offset);
void writeU16(std::uint16_t value, std::uint8_t* data, std::int32_t offset);
void writeU32(std::uint32_t value, std::uint8_t* data, std::int32_t offset);
void writeU64(std::uint64_t value, std::uint8_t* data, std::int32_t offset);

} // namespace bytes
} // namespace core
} // namespace qvk
