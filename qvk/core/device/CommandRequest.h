#pragma once

#include <cstdint>

#include "qvk/core/Payload.h"

namespace qvk
{
namespace core
{

// The caller's view of a queued command: who to tell when it has finished, the
// caller's own data, and the outcome. Copies share the payload buffer.
struct CommandRequest
{
    using Callback = void (*)(CommandRequest*);

    // Never read or changed by the kit; only copied with the block.
    void* context = nullptr;
    // Called once the command has finished; null asks for no notice.
    Callback callback = nullptr;
    std::int32_t statusCode = 0;
    Payload payload;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    double duration = 0.0;
    std::int32_t reserved3 = 0;
};

} // namespace core
} // namespace qvk
