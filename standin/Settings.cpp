/*
 * Reads the settings from environment variables and keeps a default wherever a number is malformed
 * or out of range. Numbers are tested for digits and length before they are converted, so the
 * conversions cannot throw. Fault names are looked up in a table, and file paths are taken over
 * unchecked. Nothing is cached, so a changed variable takes effect at the next readSettings call.
 */
#include "standin/Settings.h"

#include "standin/Drives.h"

#include <dlfcn.h>

#include <cstdlib>
#include <utility>

namespace zemta
{
namespace standin
{
namespace
{

constexpr const char* STATE_FILE_NAME = "zemta_standin_state.txt";
// Largest payload of a log dump: its hexadecimal text must leave the answer below 4 GiB.
constexpr std::size_t MAX_LOG_SIZE = 512u * 1024u * 1024u;

// Maps the names accepted in the fault list to their values. A new Fault cannot be requested by
// name until it has a row here.
const std::pair<const char*, Fault> FAULT_NAMES[] = {
    {"send_fail", Fault::SendFail},
    {"receive_fail", Fault::ReceiveFail},
    {"fetch_fail", Fault::FetchFail},
    {"size_zero", Fault::SizeZero},
    {"undersized", Fault::Undersized},
    {"oversized", Fault::Oversized},
    {"oversized_padded", Fault::OversizedPadded},
    {"oversized_filled", Fault::OversizedFilled},
    {"absurd_size", Fault::AbsurdSize},
    {"empty_answer", Fault::EmptyAnswer},
    {"not_xml", Fault::NotXml},
    {"status_error", Fault::StatusError},
    {"status_error_no_message", Fault::StatusErrorNoMessage},
    {"status_zero_text", Fault::StatusZeroText},
    {"no_status", Fault::NoStatus},
    {"two_statuses", Fault::TwoStatuses},
    {"inner_status_error", Fault::InnerStatusError},
    {"inner_status_zero_text", Fault::InnerStatusZeroText},
    {"no_output", Fault::NoOutput},
    {"logger_reject", Fault::LoggerReject},
    {"lsi_reject", Fault::LsiReject},
    {"lsi_accept", Fault::LsiAccept},
};

std::string environment(const char* name)
{
    // getenv gives null for an unset variable, from which no string may be built; unset and empty
    // therefore look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Decimal digits only, at most maxDigits of them.
bool isNumber(const std::string& text, std::size_t maxDigits)
{
    return !text.empty() && text.size() <= maxDigits &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

std::set<Fault> parseFaults(const std::string& text)
{
    std::set<Fault> faults;
    std::size_t start = 0;
    while (start <= text.size())
    {
        // Cuts out one name per round. For "not_xml,size_zero" the rounds start at 0 and 8; the
        // last one sets start beyond the text, which ends the loop. Empty names, as in "a,,b",
        // match no row.
        std::size_t end = text.find(',', start);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        std::string name = text.substr(start, end - start);
        for (const auto& [faultName, fault] : FAULT_NAMES)
        {
            // Compares exactly, without trimming, so a name with a space before it is ignored.
            if (name == faultName)
            {
                faults.insert(fault);
            }
        }
        start = end + 1;
    }
    return faults;
}

std::string libraryFolder()
{
    // Asks the dynamic loader which loaded file contains this very function, so the answer is that
    // file's path and not the working directory.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || info.dli_fname == nullptr)
    {
        return "";
    }
    std::string path = info.dli_fname;
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
    {
        return "";
    }
    // Keeps the slash, so that a file name can be appended directly: "/opt/x/lib.so" gives
    // "/opt/x/".
    return path.substr(0, slash + 1);
}

Settings readSettings()
{
    Settings settings;
    settings.statePath = environment("ZEMTA_STANDIN_STATE");
    if (settings.statePath.empty())
    {
        std::string folder = libraryFolder();
        if (!folder.empty())
        {
            settings.statePath = folder + STATE_FILE_NAME;
        }
    }
    std::string drives = environment("ZEMTA_STANDIN_DRIVES");
    // Three digits always fit an int. A count above MAX_DRIVE_COUNT leaves the default in place
    // instead of being cut down to the limit.
    if (isNumber(drives, 3))
    {
        int count = std::stoi(drives);
        if (count <= MAX_DRIVE_COUNT)
        {
            settings.driveCount = count;
        }
    }
    std::string logSize = environment("ZEMTA_STANDIN_LOG_SIZE");
    // Nine digits are enough for MAX_LOG_SIZE, 536870912, and cannot overflow the conversion. A
    // size of 0 or one above the limit keeps the default.
    if (isNumber(logSize, 9))
    {
        std::size_t size = std::stoul(logSize);
        if (size > 0 && size <= MAX_LOG_SIZE)
        {
            settings.logSize = size;
        }
    }
    settings.faults = parseFaults(environment("ZEMTA_STANDIN_FAULT"));
    settings.recordPath = environment("ZEMTA_STANDIN_RECORD");
    settings.callsPath = environment("ZEMTA_STANDIN_CALLS");
    settings.answerPath = environment("ZEMTA_STANDIN_ANSWER");
    settings.timesPath = environment("ZEMTA_STANDIN_TIMES");
    return settings;
}

} // namespace standin
} // namespace zemta
