#pragma once

#include <memory>
#include <string>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "qvk/core/Payload.h"
#include "qvk/core/Status.h"
#include "qvk/core/device/Command.h"
#include "qvk/core/device/ProtocolResult.h"

namespace qvk
{
namespace core
{

class CommandPath;

// The record a command leaves: the command, its outcome, the bytes sent and
// received, when it ran and the command path that carried it. Copies hold their
// own clones of command, protocol result and path; payload buffers are shared.
class CommandResult
{
public:
    CommandResult();
    CommandResult(const CommandResult& other);
    CommandResult& operator=(const CommandResult& other);
    ~CommandResult();

    const std::unique_ptr<Command>& getCommand() const;
    const Status& getStatus() const;
    const Payload& getInputPayload() const;
    const Payload& getOutputPayload() const;
    const std::unique_ptr<ProtocolResult>& getProtocolResult() const;
    const boost::posix_time::time_duration& getDuration() const;
    boost::posix_time::ptime getStartTime() const;
    boost::posix_time::ptime getEndTime() const;
    const std::unique_ptr<CommandPath>& getCommandPath() const;
    bool getQuietToXml() const;

    // Each stores a clone of the given object in place of the one held before.
    void setCommand(const Command& command);
    void setProtocolResult(const ProtocolResult& protocolResult);
    void setCommandPath(const CommandPath& commandPath);

    void setStatus(const Status& status);
    void setInputPayload(const Payload& payload);
    void setOutputPayload(const Payload& payload);
    void setDuration(const boost::posix_time::time_duration& duration);
    void setStartTime(const boost::posix_time::ptime& time);
    void setEndTime(const boost::posix_time::ptime& time);
    void setQuietToXml(bool quiet);

    // Command text, both payloads as hexadecimal dumps, protocol result, status,
    // duration and command path, one item per line.
    std::string toString() const;

private:
    std::unique_ptr<Command> command;
    Status status;
    Payload inputPayload;
    Payload outputPayload;
    std::unique_ptr<ProtocolResult> protocolResult;
    boost::posix_time::time_duration duration;
    boost::posix_time::ptime startTime;
    boost::posix_time::ptime endTime;
    std::unique_ptr<CommandPath> commandPath;
    bool quietToXml = false;
};

} // namespace core
} // namespace qvk
