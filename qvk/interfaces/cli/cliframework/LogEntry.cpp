/*
 * Builds log entries; one made without arguments has level 3 and no text.
 */
#include "qvk/interfaces/cli/cliframework/LogEntry.h"

namespace cli
{
namespace framework
{

LogEntry::LogEntry() : level(3), line(0) {}

LogEntry::LogEntry(int level, const std::string& message) : level(level), message(message), line(0) {}

} // namespace framework
} // namespace cli
