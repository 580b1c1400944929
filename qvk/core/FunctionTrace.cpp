/*
 * Writes one debug record when an object is constructed and one when it is destroyed, so a local
 * variable brackets its scope, early returns and exceptions included.
 */
#include "qvk/core/FunctionTrace.h"

#include "qvk/core/GlobalLogging.h"

namespace qvk
{
namespace core
{
namespace global_logging
{

namespace
{
constexpr int TRACE_SEVERITY = static_cast<int>(boost::log::trivial::debug);
}

FunctionTrace::FunctionTrace(const std::string& fileName, std::int32_t line, const std::string& functionName)
    : fileName(fileName), functionName(functionName)
{
    boost::log::record record = detail::openRecord(TRACE_SEVERITY);
    if (record)
    {
        detail::writeRecord(record, TRACE_SEVERITY,
                            this->fileName + "(" + std::to_string(line) + ") " + this->functionName +
                                ": Entering");
    }
}

// Opens a new record instead of keeping the first one, so a level changed in between counts here.
// The line is not stored: "a.cpp(12) run: Entering" is followed by "a.cpp run: Exiting".
FunctionTrace::~FunctionTrace()
{
    try
    {
        boost::log::record record = detail::openRecord(TRACE_SEVERITY);
        if (record)
        {
            detail::writeRecord(record, TRACE_SEVERITY, fileName + " " + functionName + ": Exiting");
        }
    }
    catch (...)
    {
        // A trace must never take the program down while a scope unwinds.
    }
}

} // namespace global_logging
} // namespace core
} // namespace qvk
