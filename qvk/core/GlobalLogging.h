#pragma once

#include <boost/log/core/record.hpp>
#include <boost/log/sinks/text_ostream_backend.hpp>
#include <boost/log/trivial.hpp>
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace qvk
{
namespace core
{
namespace global_logging
{

extern std::int32_t severityLevel;
extern boost::shared_ptr<boost::log::sinks::text_ostream_backend> backend;
extern boost::shared_ptr<std::ostream> consoleLog;
extern boost::shared_ptr<std::stringstream> stringLog;
extern std::string fileLogName;
extern boost::shared_ptr<std::ofstream> fileLog;
extern bool fileLogAppend;
extern bool consoleEnabled;
extern bool stringEnabled;
extern bool fileEnabled;

// Installs the kit's sink (no stream attached) and leaves logging disabled.
// Records made before this call are written to standard error.
void initialize();

void enableLogging();
void disableLogging();

// The stream switches work on the sink made by initialize; before it they do nothing.
void enableConsoleLog();
void disableConsoleLog();
void enableStringLog();
void disableStringLog();
void clearStringLog();
boost::shared_ptr<std::ostream> getStringLog();
void enableFileLog();
void disableFileLog();
void setFileLog(const std::string& fileName, bool append);

void setSeverityLevel(std::int32_t level);
std::int32_t getSeverityLevel();

bool isConsoleEnabled();
bool isStringEnabled();
bool isFileEnabled();

// Last component of a path ("." for a path ending in "/").
std::string getFileName(const std::string& path);
// Text after the last ':' of a name; the whole name when it holds none.
std::string getFunctionName(const std::string& name);

namespace detail
{
// Opens a record on the kit's logger; the result converts to false when it is refused.
boost::log::record openRecord(int severity);
// Pushes an open record with the given text; a fatal text also goes to standard error.
void writeRecord(boost::log::record& record, int severity, const std::string& text);
} // namespace detail

} // namespace global_logging
} // namespace core
} // namespace qvk

// The kit's log statement with an explicit line number. `message` is a chain of
// stream insertions, e.g. QVK_LOG(4, "size " << size). Severity: 1 debug, 2 info,
// 4 error, 5 fatal (fatal records are copied to standard error).
#define QVK_LOG_AT(severity, line, message)                                                                  \
    do                                                                                                       \
    {                                                                                                        \
        const int qvkLogSeverity_ = static_cast<int>(severity);                                              \
        ::boost::log::record qvkLogRecord_ =                                                                 \
            ::qvk::core::global_logging::detail::openRecord(qvkLogSeverity_);                                \
        if (qvkLogRecord_ || qvkLogSeverity_ == static_cast<int>(::boost::log::trivial::fatal))              \
        {                                                                                                    \
            ::std::ostringstream qvkLogText_;                                                                \
            qvkLogText_ << ::qvk::core::global_logging::getFileName(__FILE__) << "(" << (line) << ") "       \
                        << ::qvk::core::global_logging::getFunctionName(__func__) << ": " << message;        \
            ::qvk::core::global_logging::detail::writeRecord(qvkLogRecord_, qvkLogSeverity_,                 \
                                                             qvkLogText_.str());                             \
        }                                                                                                    \
    } while (false)

#define QVK_LOG(severity, message) QVK_LOG_AT(severity, __LINE__, message)
