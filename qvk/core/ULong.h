#pragma once

#include <cstdint>

namespace qvk
{
namespace core
{
// The kit's "unsigned long": always 4 bytes, whatever the platform's long is.
// A type of its own so that its overloads never collide with uint64_t.
enum class ULong : uint32_t
{
};

inline ULong toULong(uint32_t value)
{
    return static_cast<ULong>(value);
}
inline uint32_t fromULong(ULong value)
{
    return static_cast<uint32_t>(value);
}
} // namespace core
} // namespace qvk
