/*
 * Carries one command through an asynchronous engine. The constructor clones the command, the
 * engine's send step records payload, duration and status through the accessors, and complete()
 * then reports that outcome to whoever queued the command.
 */
#include "qvk/core/device/AsyncEngineCommand.h"

namespace qvk
{
namespace core
{

AsyncEngineCommand::AsyncEngineCommand(std::int32_t leadingValue, const QueueableCommand& command,
                                       const Payload& payload, std::int32_t trailingValue)
    : trailingValue(trailingValue), leadingValue(leadingValue), command(command.clone()), payload(payload)
{
}

AsyncEngineCommand::~AsyncEngineCommand() = default;

std::int32_t AsyncEngineCommand::getTrailingValue() const
{
    return trailingValue;
}

std::int32_t AsyncEngineCommand::getLeadingValue() const
{
    return leadingValue;
}

std::unique_ptr<QueueableCommand>& AsyncEngineCommand::getCommand()
{
    return command;
}

Payload& AsyncEngineCommand::getPayload()
{
    return payload;
}

void AsyncEngineCommand::setPayload(const Payload& newPayload)
{
    payload = newPayload;
}

double AsyncEngineCommand::getDuration() const
{
    return duration;
}

void AsyncEngineCommand::setDuration(double newDuration)
{
    duration = newDuration;
}

Status& AsyncEngineCommand::getStatus()
{
    return status;
}

void AsyncEngineCommand::complete()
{
    // getCommand() hands out the owning pointer itself, so the command may have been moved away by
    // now.
    if (!command)
    {
        return;
    }
    CommandRequest& request = command->getRequest();
    if (request.callback == nullptr)
    {
        return;
    }
    // The block is filled before the call because the callback receives nothing but its address,
    // and that address points into this entry's own command copy.
    request.payload = payload;
    request.statusCode = status.getCode();
    request.duration = duration;
    request.callback(&request);
}

} // namespace core
} // namespace qvk
