#include "qvk/core/Files.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <mutex>
#include <pthread.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace qvk
{
namespace core
{
namespace files
{

bool fileExists(const std::string& path)
{
    std::ifstream in(path.c_str(), std::ios::in);
    if (!in.is_open())
    {
        return false;
    }
    in.close();
    return true;
}

bool getFileSize(const std::string& path, std::uint64_t& size)
{
    FILE* file = fopen64(path.c_str(), "r");
    if (file == nullptr)
    {
        return false;
    }
    fseeko64(file, 0, SEEK_END);
    size = static_cast<std::uint64_t>(ftello64(file));
    fclose(file);
    return true;
}

std::string readFile(const std::string& path)
{
    std::string result;
    std::ifstream in(path.c_str(), std::ios::in);
    if (!in.is_open())
    {
        return result;
    }
    std::ostringstream content;
    content << in.rdbuf();
    result = content.str();
    return result;
}

Payload readBinaryFile(const std::string& path)
{
    Payload result;
    std::ifstream in(path.c_str(), std::ios::in | std::ios::binary | std::ios::ate);
    if (!in.is_open())
    {
        return result;
    }
    const std::streamoff end = in.tellg();
    if (end < 0 || static_cast<std::uint64_t>(end) > std::numeric_limits<std::uint32_t>::max())
    {
        return result;
    }
    const std::uint32_t size = static_cast<std::uint32_t>(end);
    in.seekg(0, std::ios::beg);
    result = Payload(size);
    if (size > 0 && result.getData() == nullptr)
    {
        return Payload();
    }
    in.read(reinterpret_cast<char*>(result.getData()), static_cast<std::streamsize>(size));
    if (in.fail())
    {
        result = Payload();
    }
    return result;
}

namespace
{

bool writeAll(int fd, const char* bytes, std::size_t count)
{
    while (count > 0)
    {
        const ssize_t done = ::write(fd, bytes, count);
        if (done < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        bytes += done;
        count -= static_cast<std::size_t>(done);
    }
    return true;
}

// Opens, writes and closes; a failure at any step, the close included, is a failed write.
bool writeWithFlags(const std::string& path, const char* bytes, std::size_t count, int flags)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0)
    {
        return false;
    }
    const bool written = writeAll(fd, bytes, count);
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

bool appendBytes(const std::string& path, const char* bytes, std::size_t count)
{
    return writeWithFlags(path, bytes, count, O_APPEND);
}

// Without a way to reserve blocks: the size limit and the free space must allow the growth.
bool roomWithoutReserving(int fd, const struct stat& info, std::size_t count)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && count > limit.rlim_cur)
    {
        return false;
    }
    const std::uint64_t allocated = static_cast<std::uint64_t>(info.st_blocks) * 512u;
    if (count <= allocated)
    {
        return true;
    }
    struct statvfs volume;
    if (::fstatvfs(fd, &volume) != 0 || volume.f_frsize == 0)
    {
        return false;
    }
    const std::uint64_t growth = count - allocated;
    return growth / volume.f_frsize < static_cast<std::uint64_t>(volume.f_bavail);
}

// Makes sure the file can hold count bytes before any old byte is overwritten. A failure
// leaves the content as it was (a reservation that grew the file is cut back).
bool reserve(int fd, std::size_t count)
{
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        return false;
    }
    if (count == 0)
    {
        return true;
    }
    if (count > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
    {
        return false;
    }
    const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(count));
    if (reserved == 0)
    {
        return true;
    }
    struct stat after;
    if (::fstat(fd, &after) == 0 && after.st_size > info.st_size)
    {
        static_cast<void>(::ftruncate(fd, info.st_size));
    }
    // The file system cannot reserve (the C library's emulation reads, hence EBADF on a
    // descriptor open for writing only).
    const bool unsupported = reserved == EOPNOTSUPP || reserved == EINVAL || reserved == EBADF;
    return unsupported && roomWithoutReserving(fd, info, count);
}

// For a regular file that cannot be replaced: the new content is reserved first, then written
// over the old bytes, the file cut to its new length and synced. Only a failure after the
// reservation (an I/O error) can leave the file changed.
bool overwriteInPlace(const std::string& path, const char* bytes, std::size_t count)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    bool written = reserve(fd, count) && writeAll(fd, bytes, count) &&
                   ::ftruncate(fd, static_cast<off_t>(count)) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    return written;
}

// Removes the temporary file of a replacing write when SIGINT, SIGTERM or SIGHUP ends the
// process. One replacing write at a time keeps its path here; the handler only reads it.
namespace pending
{

const int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t SIGNAL_COUNT = sizeof(SIGNALS) / sizeof(SIGNALS[0]);

std::mutex writerLock;
struct sigaction previous[SIGNAL_COUNT];
bool handled[SIGNAL_COUNT];
char path[PATH_MAX];
std::atomic<bool> ready(false);
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the flag");

void removeAndRaise(int signal)
{
    const int error = errno;
    if (ready.load())
    {
        ::unlink(path);
    }
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
    {
        if (SIGNALS[i] == signal)
        {
            ::sigaction(signal, &previous[i], nullptr);
        }
    }
    // Delivered with the previous action once the handler returns.
    ::raise(signal);
    errno = error;
}

sigset_t signalSet()
{
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : SIGNALS)
    {
        ::sigaddset(&set, signal);
    }
    return set;
}

// Holds the writer lock and the handlers from before the temporary file is made until it has
// been renamed or removed. Signals that were ignored stay ignored.
class Guard
{
public:
    Guard() : lock_(writerLock)
    {
        const sigset_t set = signalSet();
        ::pthread_sigmask(SIG_BLOCK, &set, &mask_);
        struct sigaction action = {};
        action.sa_handler = removeAndRaise;
        action.sa_mask = set;
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
        {
            handled[i] = ::sigaction(SIGNALS[i], nullptr, &previous[i]) == 0 && previous[i].sa_handler != SIG_IGN;
            if (handled[i])
            {
                handled[i] = ::sigaction(SIGNALS[i], &action, nullptr) == 0;
            }
        }
    }

    ~Guard()
    {
        const sigset_t set = signalSet();
        ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
        ready.store(false);
        for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
        {
            if (handled[i])
            {
                ::sigaction(SIGNALS[i], &previous[i], nullptr);
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    }

    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    // Makes the temporary file with the signals blocked, so that it is never left unknown.
    int makeTemporary(std::string& temp)
    {
        const int fd = ::mkstemp(&temp[0]);
        if (fd >= 0 && temp.size() < sizeof(path))
        {
            std::memcpy(path, temp.c_str(), temp.size() + 1);
            ready.store(true);
        }
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
        return fd;
    }

private:
    std::lock_guard<std::mutex> lock_;
    sigset_t mask_;
};

} // namespace pending

std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path a write lands on: symbolic links in the last component are followed, dangling ones
// too, so that a link is written through and never replaced. False for a loop of links.
bool followLinks(const std::string& path, std::string& target)
{
    const int MAX_LINKS = 40;
    target = path;
    for (int followed = 0; followed < MAX_LINKS; ++followed)
    {
        struct stat info;
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        {
            return true;
        }
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), &link[0], link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size())
        {
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        target = link[0] == '/' ? link : folderOf(target) + link;
    }
    return false;
}

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, which is
// synced and then renamed over the target, so a failed write leaves the old content.
bool replaceBytes(const std::string& path, const char* bytes, std::size_t count)
{
    std::string target;
    if (!followLinks(path, target))
    {
        return false;
    }
    struct stat existing;
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
    {
        // Devices, pipes and the like are written in place.
        return writeWithFlags(target, bytes, count, O_TRUNC);
    }

    const std::string folder = folderOf(target);
    std::string temp = folder + "." + target.substr(folder.size()) + ".XXXXXX";
    pending::Guard guard;
    const int fd = guard.makeTemporary(temp);
    if (fd < 0)
    {
        // A folder that takes no new file may still hold a writable file: write it in place.
        return exists && overwriteInPlace(target, bytes, count);
    }
    mode_t mode = 0;
    if (exists)
    {
        mode = existing.st_mode & 07777;
    }
    else
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes, count) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0)
    {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace

bool writeFile(const std::string& path, const std::string& text, bool append)
{
    if (append)
    {
        return appendBytes(path, text.data(), text.size());
    }
    return replaceBytes(path, text.data(), text.size());
}

bool writeFile(const std::string& path, const Payload& data, bool append)
{
    // Checked before opening, so that a payload without data neither creates nor truncates the file.
    if (data.getData() == nullptr)
    {
        return false;
    }
    const char* bytes = reinterpret_cast<const char*>(data.getData());
    if (append)
    {
        return appendBytes(path, bytes, data.getSize());
    }
    return replaceBytes(path, bytes, data.getSize());
}

} // namespace files
} // namespace core
} // namespace qvk
