/*
 * Routes log records through Boost.Log, to standard error at first and, once initialize has run,
 * to the streams attached to a shared backend. openRecord asks the core whether a record is
 * wanted, and writeRecord fills and pushes it. initialize replaces the early sink, creates the
 * console and string streams and leaves logging off, so enableLogging and a stream switch must
 * follow before records reach a stream. The switches attach streams to the backend or detach them,
 * and a flag for each stream tells which state it is in.
 */
#include "qvk/core/GlobalLogging.h"

#include <boost/core/null_deleter.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/expressions/formatters/date_time.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/log/support/date_time.hpp>
#include <boost/log/utility/setup/common_attributes.hpp>
#include <boost/make_shared.hpp>

#include <atomic>
#include <iostream>
#include <utility>

namespace logging = boost::log;
namespace sinks = boost::log::sinks;
namespace expr = boost::log::expressions;

namespace qvk
{
namespace core
{
namespace global_logging
{

std::int32_t severityLevel = 0;
// Null until initialize has run; the stream switches test it before touching a stream.
boost::shared_ptr<sinks::text_ostream_backend> backend;
boost::shared_ptr<std::ostream> consoleLog;
boost::shared_ptr<std::stringstream> stringLog;
std::string fileLogName = "qvk.log";
boost::shared_ptr<std::ofstream> fileLog;
// Used with fileLogName at the next enableFileLog; changing either does not affect a file already
// open.
bool fileLogAppend = true;
bool consoleEnabled = false;
bool stringEnabled = false;
bool fileEnabled = false;

namespace
{

using TextSink = sinks::synchronous_sink<sinks::text_ostream_backend>;

boost::shared_ptr<sinks::text_ostream_backend> makeBackend()
{
    auto made = boost::make_shared<sinks::text_ostream_backend>();
    made->auto_flush(true);
    // Every record is one line, whatever its text ends with.
    made->set_auto_newline_mode(sinks::auto_newline_mode::always_insert);
    return made;
}

// Set once the early sink has been made, and once initialize has run.
std::atomic<bool> earlySinkMade{false};
std::atomic<bool> initialized{false};

// Until initialize runs, records go to standard error: standard output carries
// only the command's result. Made with the first record, so that a run that logs
// nothing never sets up the logging core.
struct EarlySink
{
    boost::shared_ptr<TextSink> sink;

    EarlySink()
    {
        earlySinkMade = true;
        // Supplies the TimeStamp attribute that the formatter below prints.
        logging::add_common_attributes();
        auto early = makeBackend();
        // std::cerr is not owned here, so the null deleter keeps the shared pointer from deleting
        // it.
        early->add_stream(boost::shared_ptr<std::ostream>(&std::cerr, boost::null_deleter()));
        sink = boost::make_shared<TextSink>(early);
        sink->set_formatter(expr::stream << "["
                                         << expr::format_date_time<boost::posix_time::ptime>(
                                                "TimeStamp", "%Y-%m-%d %H:%M:%S.%f")
                                         << "] [" << logging::trivial::severity << "] " << expr::smessage);
        logging::core::get()->add_sink(sink);
    }
};

// The function-local static builds the sink on the first call, once even when several threads log
// at the same time.
EarlySink& earlySink()
{
    static EarlySink early;
    return early;
}

} // namespace

void initialize()
{
    // Set first, so that openRecord no longer asks for the early sink.
    initialized = true;
    // Tested before calling earlySink, which would otherwise build a sink just to remove it.
    // Without the removal, later records would also go to standard error through the early sink.
    if (earlySinkMade)
    {
        EarlySink& early = earlySink();
        if (early.sink)
        {
            logging::core::get()->remove_sink(early.sink);
            early.sink.reset();
        }
    }

    disableLogging();
    logging::core::get()->set_filter(logging::trivial::severity >= logging::trivial::trace);
    // Needed here too, as the early sink that adds them may not have been made.
    logging::add_common_attributes();

    backend = makeBackend();
    consoleLog = boost::shared_ptr<std::ostream>(&std::clog, boost::null_deleter());
    stringLog = boost::make_shared<std::stringstream>();

    auto sink = boost::make_shared<TextSink>(backend);
    sink->set_formatter(
        expr::stream << expr::format_date_time<boost::posix_time::ptime>("TimeStamp", "%H:%M:%S:%f") << " ["
                     << logging::trivial::severity << "] " << expr::smessage);
    logging::core::get()->add_sink(sink);
}

void enableLogging()
{
    logging::core::get()->set_logging_enabled(true);
}

void disableLogging()
{
    logging::core::get()->set_logging_enabled(false);
}

void enableConsoleLog()
{
    if (!backend)
    {
        return;
    }
    backend->add_stream(consoleLog);
    consoleEnabled = true;
}

void disableConsoleLog()
{
    if (!backend)
    {
        return;
    }
    backend->remove_stream(consoleLog);
    consoleEnabled = false;
}

void enableStringLog()
{
    if (!backend)
    {
        return;
    }
    backend->add_stream(stringLog);
    stringEnabled = true;
}

void disableStringLog()
{
    if (!backend)
    {
        return;
    }
    backend->remove_stream(stringLog);
    stringEnabled = false;
}

void clearStringLog()
{
    if (!stringLog)
    {
        return;
    }
    stringLog->str(std::string());
    // Emptying the text keeps the state flags; an end-of-file flag left by a reader would make
    // later writes fail.
    stringLog->clear();
}

boost::shared_ptr<std::ostream> getStringLog()
{
    return stringLog;
}

void enableFileLog()
{
    if (!backend || fileLogName.empty())
    {
        return;
    }
    // A stream from an earlier call is detached and closed before a new one takes its place, so
    // that the backend does not keep both.
    if (fileLog)
    {
        disableFileLog();
    }
    const std::ios::openmode mode = std::ios::out | (fileLogAppend ? std::ios::app : std::ios::trunc);
    fileLog = boost::make_shared<std::ofstream>(fileLogName, mode);
    backend->add_stream(fileLog);
    fileEnabled = true;
}

void disableFileLog()
{
    if (!fileLog)
    {
        return;
    }
    if (backend)
    {
        backend->remove_stream(fileLog);
    }
    fileLog->close();
    fileEnabled = false;
}

void setFileLog(const std::string& fileName, bool append)
{
    // An open log is closed and reopened under the new name; otherwise the settings wait for
    // enableFileLog. An empty name given while the log is on leaves it off, as enableFileLog then
    // returns at once.
    if (fileEnabled)
    {
        disableFileLog();
        fileLogName = fileName;
        fileLogAppend = append;
        enableFileLog();
    }
    else
    {
        fileLogName = fileName;
        fileLogAppend = append;
    }
}

// The filter belongs to the core, so one level holds for all streams. Level 4 refuses debug (1)
// and info (2) records in openRecord and lets error (4) and fatal (5) through. Call it after
// initialize, which sets the filter back to trace.
void setSeverityLevel(std::int32_t level)
{
    severityLevel = level;
    auto core = logging::core::get();
    core->reset_filter();
    core->set_filter(logging::trivial::severity >= static_cast<logging::trivial::severity_level>(level));
}

std::int32_t getSeverityLevel()
{
    return severityLevel;
}

bool isConsoleEnabled()
{
    return consoleEnabled;
}

bool isStringEnabled()
{
    return stringEnabled;
}

bool isFileEnabled()
{
    return fileEnabled;
}

std::string getFileName(const std::string& path)
{
    return boost::filesystem::path(path).filename().string();
}

std::string getFunctionName(const std::string& name)
{
    // The last colon ends the qualifier: in "Payload::at" it is at index 8, and the text from
    // index 9 is "at".
    const std::string::size_type colon = name.rfind(':');
    if (colon == std::string::npos)
    {
        return name;
    }
    return name.substr(colon + 1);
}

namespace detail
{

// Before initialize the early sink must exist when the record is opened, or Boost.Log would use
// its default sink.
logging::record openRecord(int severity)
{
    if (!initialized)
    {
        earlySink();
    }
    return logging::trivial::logger::get().open_record(
        logging::keywords::severity = static_cast<logging::trivial::severity_level>(severity));
}

void writeRecord(logging::record& record, int severity, const std::string& text)
{
    // A fatal text can come with a refused record, which cannot take the text; then just the copy
    // below is written.
    if (record)
    {
        logging::record_ostream stream(record);
        stream << text;
        // The stream buffers its text, so it must be flushed into the record before the record is
        // moved away.
        stream.flush();
        logging::trivial::logger::get().push_record(std::move(record));
    }
    if (severity == static_cast<int>(logging::trivial::fatal))
    {
        std::cerr << "[fatal] " << text;
    }
}

} // namespace detail

} // namespace global_logging
} // namespace core
} // namespace qvk
