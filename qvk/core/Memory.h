#pragma once

#include <cstdint>
#include <string>

namespace qvk
{
namespace core
{

// Memory helpers shared by the kit's buffers and string copies.
class Memory
{
public:
    Memory() = delete;

    // Zeroes size bytes at data; the wipe is not removed by the optimiser.
    static void memZero(void* data, std::uint32_t size);
    static void clearString(std::string& text);
    // Copies sourceSize bytes into a destination of destinationSize bytes.
    // Returns 0, 22 (EINVAL) for a null pointer or 34 (ERANGE) when the source does not fit.
    static std::int32_t memCopy(void* destination, std::uint32_t destinationSize, const void* source,
                                std::uint32_t sourceSize);
};

} // namespace core
} // namespace qvk
