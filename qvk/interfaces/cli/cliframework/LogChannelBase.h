// Exchangeable sink of the framework logger.
#pragma once

#include "qvk/interfaces/cli/cliframework/LogEntry.h"

namespace cli
{
namespace framework
{

class LogChannelBase
{
public:
    virtual ~LogChannelBase() = default;
    virtual void write(LogEntry& entry) = 0;
};

} // namespace framework
} // namespace cli
