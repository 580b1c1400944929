// Logs "Entering <name>" when created and "Exiting <name>" when destroyed.
#pragma once

#include <string>

namespace cli
{
namespace framework
{

class TraceScope
{
public:
    TraceScope(const char* file, const char* name, const int& line);
    ~TraceScope();
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    const char* name; // the function's own name, of static storage
};

} // namespace framework
} // namespace cli

// Traces the enclosing function for the rest of its scope.
#define CLI_FRAMEWORK_TRACE()                                                                                \
    ::cli::framework::TraceScope cliFrameworkTraceScope_(__FILE__, __func__, __LINE__)
