/*
 * Formats one log entry per write() call without flushing; the stream must outlive the channel,
 * which keeps only a reference.
 */
#include "qvk/interfaces/cli/cliframework/StreamChannel.h"

namespace cli
{
namespace framework
{

StreamChannel::StreamChannel(std::ostream& stream) : stream(stream) {}

void StreamChannel::write(LogEntry& entry)
{
    stream << entry.getLevel() << ": " << entry.getMessage() << "\n";
}

} // namespace framework
} // namespace cli
