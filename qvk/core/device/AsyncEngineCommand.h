#pragma once

#include <cstdint>
#include <memory>

#include "qvk/core/Payload.h"
#include "qvk/core/Status.h"
#include "qvk/core/device/QueueableCommand.h"

namespace qvk
{
namespace core
{

// One entry of an asynchronous engine: a private copy of the command, its data
// buffer, its outcome and two numbers carried for the concrete engine.
class AsyncEngineCommand
{
public:
    AsyncEngineCommand(std::int32_t leadingValue, const QueueableCommand& command, const Payload& payload,
                       std::int32_t trailingValue);
    virtual ~AsyncEngineCommand();

    AsyncEngineCommand(const AsyncEngineCommand&) = delete;
    AsyncEngineCommand& operator=(const AsyncEngineCommand&) = delete;

    std::int32_t getTrailingValue() const;
    std::int32_t getLeadingValue() const;
    std::unique_ptr<QueueableCommand>& getCommand();
    Payload& getPayload();
    void setPayload(const Payload& payload);
    // 0.0 until the send step sets it.
    double getDuration() const;
    void setDuration(double duration);
    Status& getStatus();

    // Passes payload, status code and duration to the request block of the private
    // command copy and calls its callback; does nothing when the block has none.
    void complete();

private:
    std::int32_t trailingValue;
    std::int32_t leadingValue;
    std::unique_ptr<QueueableCommand> command;
    Payload payload;
    double duration = 0.0;
    Status status;
};

} // namespace core
} // namespace qvk
