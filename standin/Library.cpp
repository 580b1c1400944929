/*
 * Implements the library's entry points as a send and receive exchange over an in-memory job
 * table. send() computes the answer at once and stores it under a new handle; receive() is then
 * called with a null buffer to learn the size and again with a buffer to fetch the answer, which
 * removes the job. load() must come before send(), and unload() drops the jobs still waiting.
 * Loaded flag, jobs and log file name live in one LibraryState guarded by its mutex. Each entry
 * point reads the settings and logs its call before doing its work, and the configured faults bend
 * its results.
 */
#include "standin/Library.h"

#include "standin/Jobs.h"
#include "standin/Settings.h"
#include "standin/Statuses.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>

namespace zemta
{
namespace standin
{
namespace library
{
namespace
{

// Extra bytes the oversize faults report beyond the answer, and the most that OversizedFilled
// writes after it.
constexpr uint32_t SIZE_PADDING = 64;
constexpr uint32_t ABSURD_SIZE = 0xFFFFFFFFu;

struct Job
{
    std::string answer;
};

// Handles start at 1, so 0 can stand for no job. unload() does not reset nextHandle, so a handle
// from before an unload is not given to a new job after the next load.
struct LibraryState
{
    std::mutex mutex;
    bool loaded = false;
    uint64_t nextHandle = 1;
    std::map<uint64_t, Job> jobs;
    std::string logFile;
};

// Built on the first call, which the language makes safe against several threads arriving at once.
// Callers must take the mutex before touching the fields.
LibraryState& library()
{
    static LibraryState state;
    return state;
}

// The length decides, not a terminator, so the result may contain null characters; callers that
// use it as a path check for them. A null pointer gives an empty text whatever the length.
std::string text(const char* data, uint32_t length)
{
    return data == nullptr ? std::string() : std::string(data, length);
}

// An empty path turns the file off. The file is opened for each line and failures are ignored, so
// logging does not change the result of a call.
void appendLine(const std::string& path, const std::string& line)
{
    if (path.empty())
    {
        return;
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line << '\n';
}

void logCall(const Settings& settings, const std::string& line)
{
    appendLine(settings.callsPath, line);
}

// Written whole: a temporary file beside the target, then renamed over it.
void writeWhole(const std::string& path, const std::string& content)
{
    if (path.empty())
    {
        return;
    }
    // The process id keeps two processes writing the same target from sharing a temporary file.
    std::string temporary = path + ".tmp." + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        out.flush();
        // Tested after the flush, so that a failed write is noticed while the old target is still
        // intact. The enclosing block closes the file before the rename.
        if (!out)
        {
            out.close();
            std::remove(temporary.c_str());
            return;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
    }
}

bool isRegularFile(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A log file name is taken when it names a file (not a folder) in a folder that exists.
bool acceptableLogFile(const std::string& name)
{
    // A null character is refused because the system calls take C strings and would see only the
    // part before it.
    if (name.empty() || name.back() == '/' || name.find('\0') != std::string::npos || isFolder(name))
    {
        return false;
    }
    std::size_t slash = name.rfind('/');
    // "a.log" is checked against ".", "/a.log" against "/" and "logs/a.log" against "logs". The
    // file itself need not exist yet.
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : name.substr(0, slash));
    return isFolder(folder);
}

// Appends the time from its creation to its end to the times file, when one is named.
class TimeSpent
{
public:
    TimeSpent(const Settings& settings, const char* entryPoint)
        : path_(settings.timesPath), entryPoint_(entryPoint), start_(std::chrono::steady_clock::now())
    {
    }
    TimeSpent(const TimeSpent&) = delete;
    TimeSpent& operator=(const TimeSpent&) = delete;
    ~TimeSpent()
    {
        if (path_.empty())
        {
            return;
        }
        const auto spent = std::chrono::steady_clock::now() - start_;
        // An exception leaving a destructor would end the process, so a failed timing line is
        // dropped. A line reads like "SendXMLMessage 120000", in nanoseconds.
        try
        {
            appendLine(path_, std::string(entryPoint_) + " " +
                                  std::to_string(
                                      std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count()));
        }
        catch (...)
        {
        }
    }

private:
    // A reference, so the Settings object must outlive the timer; callers declare it first for
    // that reason.
    const std::string& path_;
    const char* entryPoint_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace

uint64_t getVersion(uint64_t reported)
{
    logCall(readSettings(), "GetVer");
    return reported;
}

// The value is logged and has no other effect. Loading again while loaded changes nothing and
// keeps the waiting jobs.
int32_t load(int32_t value)
{
    logCall(readSettings(), "Load " + std::to_string(value));
    LibraryState& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.loaded = true;
    return resultCode(StatusId::Success);
}

int32_t unload()
{
    logCall(readSettings(), "Unload");
    LibraryState& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.loaded = false;
    state.jobs.clear();
    state.logFile.clear();
    return resultCode(StatusId::Success);
}

int32_t enableLogger(const char* fileName, uint32_t length, int32_t first, int32_t second)
{
    Settings settings = readSettings();
    std::string name = text(fileName, length);
    logCall(settings, "EnableLogger " + name + " " + std::to_string(length) + " " + std::to_string(first) +
                          " " + std::to_string(second));
    // A refused name leaves the log file of an earlier call in use.
    if (settings.has(Fault::LoggerReject) || !acceptableLogFile(name))
    {
        return resultCode(StatusId::InvalidInput);
    }
    LibraryState& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.logFile = name;
    return resultCode(StatusId::Success);
}

// The path is checked but not kept. LsiAccept is tested first, so it wins over LsiReject and over
// a missing file.
bool setLsiPath(const char* path, uint32_t length)
{
    Settings settings = readSettings();
    std::string name = text(path, length);
    logCall(settings, "SetLSIPath " + name);
    if (settings.has(Fault::LsiAccept))
    {
        return true;
    }
    if (settings.has(Fault::LsiReject))
    {
        return false;
    }
    return name.find('\0') == std::string::npos && isRegularFile(name);
}

int32_t send(const char* request, uint32_t length, uint64_t* jobHandle)
{
    const Settings settings = readSettings();
    // Created before the lock is taken, so the time includes waiting for the mutex, and the line
    // is written after the lock is released.
    TimeSpent timer(settings, "SendXMLMessage");
    logCall(settings, "SendXMLMessage " + std::to_string(length));
    if (jobHandle == nullptr)
    {
        return resultCode(StatusId::InvalidInput);
    }
    *jobHandle = 0;
    std::string requestText = text(request, length);
    // Recorded before the checks below, so the request is kept even when the library is not loaded
    // or the send fails.
    writeWhole(settings.recordPath, requestText);
    LibraryState& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.loaded)
    {
        return resultCode(StatusId::NotInitialized);
    }
    if (settings.has(Fault::SendFail))
    {
        return resultCode(StatusId::InvalidInput);
    }
    // Runs under the lock, so two threads cannot interleave their reading and rewriting of the
    // state file.
    std::string answer = answerRequest(requestText, settings);
    writeWhole(settings.answerPath, answer);
    if (!state.logFile.empty())
    {
        appendLine(state.logFile, "SendXMLMessage: " + std::to_string(length) + " bytes, answer " +
                                      std::to_string(answer.size()) + " bytes");
    }
    uint64_t handle = state.nextHandle++;
    state.jobs[handle] = Job{std::move(answer)};
    *jobHandle = handle;
    return resultCode(StatusId::Success);
}

int32_t receive(uint64_t jobHandle, uint8_t* buffer, uint32_t* size)
{
    const Settings settings = readSettings();
    TimeSpent timer(settings, "ReceiveXMLMessage");
    logCall(settings, "ReceiveXMLMessage " + std::to_string(jobHandle) + " " + (buffer ? "buffer" : "null") +
                          " " + (size ? std::to_string(*size) : std::string("null")));
    if (size == nullptr)
    {
        return resultCode(StatusId::InvalidInput);
    }
    LibraryState& state = library();
    std::lock_guard<std::mutex> lock(state.mutex);
    auto job = state.jobs.find(jobHandle);
    if (job == state.jobs.end())
    {
        return resultCode(StatusId::InvalidJobIdentifier);
    }
    // Hits the size query as well as the fetch, whereas FetchFail below leaves the size query
    // working. Both keep the job.
    if (settings.has(Fault::ReceiveFail))
    {
        return resultCode(StatusId::JobNotFound);
    }
    const std::string& answer = job->second.answer;
    uint32_t length = static_cast<uint32_t>(answer.size());
    // The size query. Its normal result is InvalidBufferSize with the needed length in size, so
    // callers must not take that code as a failure here.
    if (buffer == nullptr)
    {
        if (settings.has(Fault::SizeZero))
        {
            *size = length;
            return resultCode(StatusId::Success);
        }
        // For an answer of 100 bytes, Undersized reports 99 and the oversize faults 164. A fetch
        // with 99 bytes is then refused below and told the true 100.
        if (settings.has(Fault::AbsurdSize))
        {
            *size = ABSURD_SIZE;
        }
        else if (settings.has(Fault::Undersized) && length > 0)
        {
            *size = length - 1;
        }
        else if (settings.has(Fault::Oversized) || settings.has(Fault::OversizedPadded) ||
                 settings.has(Fault::OversizedFilled))
        {
            *size = length + SIZE_PADDING;
        }
        else
        {
            *size = length;
        }
        return resultCode(StatusId::InvalidBufferSize);
    }
    if (settings.has(Fault::FetchFail))
    {
        return resultCode(StatusId::BlockedByRunningJob);
    }
    // The job stays in the table, so the caller can retry with a larger buffer. Under AbsurdSize
    // no buffer is large enough.
    if (settings.has(Fault::AbsurdSize) || *size < length)
    {
        *size = settings.has(Fault::AbsurdSize) ? ABSURD_SIZE : length;
        return resultCode(StatusId::InvalidBufferSize);
    }
    if (length > 0)
    {
        std::memcpy(buffer, answer.data(), length);
    }
    if (settings.has(Fault::OversizedFilled))
    {
        // The check above guarantees that size is at least length, so the subtraction cannot wrap,
        // and the minimum keeps the fill inside the caller's buffer. With 100 bytes in a buffer of
        // 120, 20 are filled.
        std::memset(buffer + length, 'X', std::min<uint32_t>(*size - length, SIZE_PADDING));
    }
    // OversizedPadded leaves size as the caller gave it, so the answer looks longer than the bytes
    // copied.
    if (!settings.has(Fault::OversizedPadded))
    {
        *size = length;
    }
    // Must follow the copy, since answer refers into this entry. Fetching the same handle again
    // gives InvalidJobIdentifier.
    state.jobs.erase(job);
    return resultCode(StatusId::Success);
}

} // namespace library
} // namespace standin
} // namespace zemta
