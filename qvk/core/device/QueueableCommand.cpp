/*
 * Keeps a request block beside the command set and name passed to the Command base, and copies
 * both parts on assignment.
 */
#include "qvk/core/device/QueueableCommand.h"

namespace qvk
{
namespace core
{

QueueableCommand::QueueableCommand(const std::string& commandSet, const std::string& name)
    : Command(commandSet, name)
{
}

QueueableCommand::~QueueableCommand() = default;

void QueueableCommand::assign(const QueueableCommand& other)
{
    setRequest(other.getRequest());
    // The qualified name picks the base version; a plain assign(other) would select this overload
    // again and recurse without end.
    Command::assign(other);
}

CommandRequest& QueueableCommand::getRequest()
{
    return request;
}

const CommandRequest& QueueableCommand::getRequest() const
{
    return request;
}

void QueueableCommand::setRequest(const CommandRequest& block)
{
    request = block;
}

} // namespace core
} // namespace qvk
