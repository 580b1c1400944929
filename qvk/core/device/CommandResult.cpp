/*
 * Gathers what one command run leaves behind and prints it as text. Command, protocol result and
 * command path are polymorphic and owned, so setters and copies go through clone(), while the
 * remaining fields are plain assignments. Any of the three owned objects may be missing, which
 * copying and toString() both allow for.
 */
#include "qvk/core/device/CommandResult.h"

#include <sstream>

#include <boost/date_time/posix_time/posix_time_io.hpp>

#include "qvk/core/Strings.h"
#include "qvk/core/device/CommandPath.h"

namespace qvk
{
namespace core
{

namespace
{

// Copies through the virtual clone(), which keeps the most-derived type; an empty pointer stays
// empty.
template <typename T> std::unique_ptr<T> cloneOf(const std::unique_ptr<T>& source)
{
    return source ? std::unique_ptr<T>(source->clone()) : std::unique_ptr<T>();
}

const std::uint32_t DUMP_BYTES_PER_LINE = 16;

void writePayload(std::ostream& out, const char* title, const Payload& payload)
{
    out << title << " Payload (" << payload.getSize() << " bytes)\n"
        << strings::toHexDump(payload, DUMP_BYTES_PER_LINE) << "\n\n";
}

} // namespace

CommandResult::CommandResult() = default;

// Delegating first makes the object fully constructed, so if a clone throws during the assignment,
// the destructor still runs and frees what was already copied.
CommandResult::CommandResult(const CommandResult& other) : CommandResult()
{
    *this = other;
}

CommandResult& CommandResult::operator=(const CommandResult& other)
{
    // Assigning a result to itself would only replace its objects with fresh clones, so it is
    // skipped.
    if (&other == this)
    {
        return *this;
    }
    command = cloneOf(other.command);
    protocolResult = cloneOf(other.protocolResult);
    // Cloning the path also clones its engine, if it has one, but shares the connection, so the
    // copied result keeps that connection alive.
    commandPath = cloneOf(other.commandPath);
    status = other.status;
    duration = other.duration;
    startTime = other.startTime;
    endTime = other.endTime;
    quietToXml = other.quietToXml;
    inputPayload = other.inputPayload;
    outputPayload = other.outputPayload;
    return *this;
}

// Defined here because the header only declares CommandPath, and deleting it needs the complete
// type.
CommandResult::~CommandResult()
{
    // The path goes first: its destructor stops any engine it owns, which finishes the queued
    // entries while the protocol result and the command still exist.
    commandPath.reset();
    protocolResult.reset();
    command.reset();
}

const std::unique_ptr<Command>& CommandResult::getCommand() const
{
    return command;
}

const Status& CommandResult::getStatus() const
{
    return status;
}

const Payload& CommandResult::getInputPayload() const
{
    return inputPayload;
}

const Payload& CommandResult::getOutputPayload() const
{
    return outputPayload;
}

const std::unique_ptr<ProtocolResult>& CommandResult::getProtocolResult() const
{
    return protocolResult;
}

const boost::posix_time::time_duration& CommandResult::getDuration() const
{
    return duration;
}

boost::posix_time::ptime CommandResult::getStartTime() const
{
    return startTime;
}

boost::posix_time::ptime CommandResult::getEndTime() const
{
    return endTime;
}

const std::unique_ptr<CommandPath>& CommandResult::getCommandPath() const
{
    return commandPath;
}

bool CommandResult::getQuietToXml() const
{
    return quietToXml;
}

void CommandResult::setCommand(const Command& newCommand)
{
    // The clone exists before the old command is deleted, so passing in the command this result
    // already holds works. The two setters below rely on the same order.
    command.reset(newCommand.clone());
}

void CommandResult::setProtocolResult(const ProtocolResult& newProtocolResult)
{
    protocolResult.reset(newProtocolResult.clone());
}

void CommandResult::setCommandPath(const CommandPath& newCommandPath)
{
    // Later changes to the caller's path, such as a new timeout, do not reach this stored clone.
    commandPath.reset(newCommandPath.clone());
}

void CommandResult::setStatus(const Status& newStatus)
{
    status = newStatus;
}

void CommandResult::setInputPayload(const Payload& payload)
{
    inputPayload = payload;
}

void CommandResult::setOutputPayload(const Payload& payload)
{
    outputPayload = payload;
}

void CommandResult::setDuration(const boost::posix_time::time_duration& newDuration)
{
    duration = newDuration;
}

void CommandResult::setStartTime(const boost::posix_time::ptime& time)
{
    startTime = time;
}

void CommandResult::setEndTime(const boost::posix_time::ptime& time)
{
    endTime = time;
}

void CommandResult::setQuietToXml(bool quiet)
{
    quietToXml = quiet;
}

std::string CommandResult::toString() const
{
    std::ostringstream out;
    // Missing objects leave out their lines, whereas the payload and status lines are always
    // written. A default-constructed result therefore prints two payload sections, the status and
    // a zero duration. Start time, end time and the quiet flag are not part of the text.
    if (command)
    {
        out << command->toString() << "\n";
    }
    writePayload(out, "Input", inputPayload);
    if (protocolResult)
    {
        out << protocolResult->toString() << "\n";
    }
    writePayload(out, "Output", outputPayload);
    out << "Status Code: " << status.getCode() << "\n";
    out << "Status Category: " << status.getCategory() << "\n";
    out << "Status Message: " << status.getMessage() << "\n";
    // The stream operator for this type comes from the posix_time_io header included above.
    out << "Duration: " << duration << "\n";
    if (commandPath)
    {
        out << "Command Path Name: " << commandPath->getName() << "\n";
        out << "Command Path Timeout (seconds): " << commandPath->getTimeout() << "\n";
    }
    return out.str();
}

} // namespace core
} // namespace qvk
