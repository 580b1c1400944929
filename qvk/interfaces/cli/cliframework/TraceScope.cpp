/*
 * Logs entry to and exit from a scope while level 3 is enabled, checking the level separately at
 * each end.
 */
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include "qvk/interfaces/cli/cliframework/Logger.h"

namespace cli
{
namespace framework
{
namespace
{
const int TRACE_LEVEL = 3;
}

// A null name is stored as "", because joining a null pointer to a std::string is undefined.
TraceScope::TraceScope(const char* file, const char* name, const int& line) : name(name ? name : "")
{
    if (logger.isEnabled(TRACE_LEVEL))
    {
        logger.log(std::string("Entering ") + this->name, file ? file : "", line);
    }
}

TraceScope::~TraceScope()
{
    if (logger.isEnabled(TRACE_LEVEL))
    {
        logger.log(std::string("Exiting ") + name);
    }
}

} // namespace framework
} // namespace cli
