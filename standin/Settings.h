// The stand-in's own settings, read from its environment variables on every call.
#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace zemta
{
namespace standin
{

// ZEMTA_STANDIN_STATE   path of the drive state file (default: zemta_standin_state.txt in the
//                       folder that holds the library)
// ZEMTA_STANDIN_DRIVES  number of simulated drives, 0 to 128 (default 2); even indexes are NVMe,
//                       odd ones SATA
// ZEMTA_STANDIN_LOG_SIZE bytes of each Nlog, EventLog and AssertLog payload, 1 to 536870912
//                       (default: each log's own size)
// ZEMTA_STANDIN_FAULT   comma-separated fault names (see Fault)
// ZEMTA_STANDIN_RECORD  file that receives the text of the last request
// ZEMTA_STANDIN_CALLS   file to which every entry-point call appends one line
// ZEMTA_STANDIN_ANSWER  file that receives the text of the last answer
// ZEMTA_STANDIN_TIMES   file to which every SendXMLMessage and ReceiveXMLMessage call appends the
//                       nanoseconds it spent, "<entry point> <ns>"
enum class Fault
{
    SendFail,             // SendXMLMessage starts no job and returns 6
    ReceiveFail,          // every ReceiveXMLMessage call returns 4
    FetchFail,            // the size query works, the fetch returns 9
    SizeZero,             // the size query returns 0
    Undersized,           // the size query reports one byte less than the answer
    Oversized,            // the size query reports 64 bytes more; the fetch reports the real length
    OversizedPadded,      // the size query reports 64 bytes more; the fetch keeps that size
    OversizedFilled,      // the size query reports 64 bytes more; the fetch fills them with text
                          // that is no XML and reports the real length
    AbsurdSize,           // the size query reports 4294967295; the fetch returns 8 again
    EmptyAnswer,          // the answer has no bytes
    NotXml,               // the answer is plain text
    StatusError,          // the top status object reports a failure
    StatusErrorNoMessage, // the top status object has Code 0x10 and no message
    StatusZeroText,       // the top status object's Code is "00"
    NoStatus,             // the answer carries no status object
    TwoStatuses,          // a second, failing status object beside the first
    InnerStatusError,     // a failing status object inside the output object
    InnerStatusZeroText,  // a status object with Code "00" inside the output object
    NoOutput,             // the answer carries no output object
    LoggerReject,         // EnableLogger refuses every file name
    LsiReject,            // SetLSIPath refuses every path
    LsiAccept             // SetLSIPath accepts every path
};

struct Settings
{
    std::string statePath;
    int driveCount = 2;
    std::set<Fault> faults;
    std::string recordPath;
    std::string callsPath;
    std::string answerPath;
    std::string timesPath;
    std::size_t logSize = 0; // 0: each log's own size

    bool has(Fault fault) const { return faults.count(fault) != 0; }
};

Settings readSettings();

// Parses a comma-separated fault list; unknown names are ignored.
std::set<Fault> parseFaults(const std::string& text);

// The folder that holds the loaded library, with a trailing "/", or "" when unknown.
std::string libraryFolder();

} // namespace standin
} // namespace zemta
