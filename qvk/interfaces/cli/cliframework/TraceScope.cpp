#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include "qvk/interfaces/cli/cliframework/Logger.h"

namespace cli
{
namespace framework
{

TraceScope::TraceScope(const char* file, const char* name, const int& line) : name(name ? name : "")
{
    logger.log("Entering " + this->name, file ? file : "", line);
}

TraceScope::~TraceScope()
{
    logger.log("Exiting " + name);
}

} // namespace framework
} // namespace cli
