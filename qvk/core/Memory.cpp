/*
 * Offers wiping, clearing and bounds-checked copying; memCopy reports a refused copy by its return
 * value and, when the source is too large, by a fatal record as well.
 */
#include "qvk/core/Memory.h"

#include "qvk/core/GlobalLogging.h"

#include <cerrno>
#include <cstring>
#include <string.h>

namespace qvk
{
namespace core
{

namespace
{
// Line reported by the record of a copy that does not fit.
constexpr int MEMCOPY_RANGE_LINE = 35;
} // namespace

void Memory::memZero(void* data, std::uint32_t size)
{
    explicit_bzero(data, size);
}

void Memory::clearString(std::string& text)
{
    text.clear();
}

std::int32_t Memory::memCopy(void* destination, std::uint32_t destinationSize, const void* source,
                             std::uint32_t sourceSize)
{
    if (sourceSize > destinationSize)
    {
        QVK_LOG_AT(boost::log::trivial::fatal, MEMCOPY_RANGE_LINE,
                   "Invalid call to memCopy: source size ("
                       << sourceSize << ") is greater than destination size (" << destinationSize << ")");
    }
    // Tested before ERANGE is returned, so a null pointer with an oversized source logs the range
    // record yet returns EINVAL. Copying 10 bytes into 4 with non-null pointers logs and returns
    // ERANGE, with nothing copied.
    if (source == nullptr || destination == nullptr)
    {
        return EINVAL;
    }
    if (sourceSize > destinationSize)
    {
        return ERANGE;
    }
    if (sourceSize > 0)
    {
        std::memcpy(destination, source, sourceSize);
    }
    return 0;
}

} // namespace core
} // namespace qvk
