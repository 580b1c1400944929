// Log sink that writes "<level>: <message>\n" to an output stream it does not own.
#pragma once

#include "qvk/interfaces/cli/cliframework/LogChannelBase.h"

#include <ostream>

namespace cli
{
namespace framework
{

class StreamChannel : public LogChannelBase
{
public:
    explicit StreamChannel(std::ostream& stream);
    ~StreamChannel() override = default;
    void write(LogEntry& entry) override;

private:
    std::ostream& stream;
};

} // namespace framework
} // namespace cli
