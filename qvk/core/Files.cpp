#include "qvk/core/Files.h"

#include "qvk/core/Os.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <mutex>
#include <pthread.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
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

// The error of the call that just failed; EIO when it left none.
int failedCall()
{
    return errno != 0 ? errno : EIO;
}

// 0 when every byte was written, else the error; written (when given) counts the bytes written.
int writeAll(int fd, const char* bytes, std::size_t count, std::size_t* written = nullptr)
{
    std::size_t ignored = 0;
    std::size_t& done = written != nullptr ? *written : ignored;
    done = 0;
    while (count > 0)
    {
        const ssize_t taken = ::write(fd, bytes, count);
        if (taken < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return failedCall();
        }
        if (taken == 0)
        {
            // Nothing taken and no error: trying again would never end.
            return EIO;
        }
        bytes += taken;
        count -= static_cast<std::size_t>(taken);
        done += static_cast<std::size_t>(taken);
    }
    return 0;
}

// Closes the descriptor: the earlier error when there was one, else the close's.
int closeAfter(int fd, int error)
{
    const int closed = ::close(fd) == 0 ? 0 : failedCall();
    return error != 0 ? error : closed;
}

// Opens, writes and closes; a failure at any step, the close included, is a failed write.
int writeWithFlags(const std::string& path, const char* bytes, std::size_t count, int flags)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (fd < 0)
    {
        return failedCall();
    }
    return closeAfter(fd, writeAll(fd, bytes, count));
}

// The data blocks plus the blocks a file system that maps them through blocks of block numbers
// may need: at each of three levels one per block of numbers, and one more for the level's top.
std::uint64_t withMappingBlocks(std::uint64_t blocks, std::uint64_t blockSize)
{
    const std::uint64_t numbersPerBlock = std::max<std::uint64_t>(blockSize / 4, 1);
    std::uint64_t total = blocks;
    for (int level = 0; level < 3 && blocks > 0; ++level)
    {
        blocks = (blocks + numbersPerBlock - 1) / numbersPerBlock;
        total += blocks + 1;
    }
    return total;
}

// Without a way to reserve blocks: the size limit and the free space must allow the growth.
int roomWithoutReserving(int fd, const struct stat& info, std::size_t count)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && count > limit.rlim_cur)
    {
        return EFBIG;
    }
    const std::uint64_t allocated = static_cast<std::uint64_t>(info.st_blocks) * 512u;
    if (count <= allocated)
    {
        return 0;
    }
    struct statvfs volume;
    if (::fstatvfs(fd, &volume) != 0)
    {
        return failedCall();
    }
    if (volume.f_frsize == 0)
    {
        return ENOSPC;
    }
    const std::uint64_t growth = count - allocated;
    const std::uint64_t blocks = (growth + volume.f_frsize - 1) / volume.f_frsize;
    return withMappingBlocks(blocks, volume.f_frsize) < static_cast<std::uint64_t>(volume.f_bavail) ? 0 : ENOSPC;
}

// Makes sure the file can hold count bytes before any old byte is overwritten. A failure leaves
// the content as it was: a reservation that grew the file is cut back (restoreError: why it could
// not be).
int reserve(int fd, const struct stat& info, std::size_t count, int& restoreError)
{
    if (count == 0)
    {
        return 0;
    }
    if (count > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
    {
        return EFBIG;
    }
    const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(count));
    if (reserved == 0)
    {
        return 0;
    }
    int cutBack = 0;
    struct stat after;
    if (::fstat(fd, &after) == 0 && after.st_size > info.st_size && ::ftruncate(fd, info.st_size) != 0)
    {
        cutBack = failedCall();
    }
    // The file system cannot reserve (EBADF: the C library's emulation could not read).
    const bool unsupported = reserved == EOPNOTSUPP || reserved == EINVAL || reserved == EBADF;
    const int error = unsupported ? roomWithoutReserving(fd, info, count) : reserved;
    if (error != 0)
    {
        restoreError = cutBack;
    }
    return error;
}

// The content of the file open at fd, from its start; 0, or why it cannot be read or held.
int readContent(int fd, std::uint64_t size, std::string& content)
{
    try
    {
        content.resize(static_cast<std::size_t>(size));
    }
    catch (const std::exception&)
    {
        return ENOMEM;
    }
    std::size_t done = 0;
    while (done < content.size())
    {
        const ssize_t got = ::pread(fd, &content[done], content.size() - done, static_cast<off_t>(done));
        if (got < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return failedCall();
        }
        if (got == 0)
        {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    content.resize(done);
    return 0;
}

// Gives a file written in place its old bytes back: the first overwritten ones (old holds them,
// from the start) and its old length, where they changed; then syncs it. 0, or why that failed.
int restore(int fd, const std::string& old, std::size_t overwritten, off_t oldSize)
{
    struct stat now;
    const bool resized = ::fstat(fd, &now) != 0 || now.st_size != oldSize;
    if (overwritten == 0 && !resized)
    {
        return 0;
    }
    if (overwritten > 0)
    {
        if (::lseek(fd, 0, SEEK_SET) != 0)
        {
            return failedCall();
        }
        const int error = writeAll(fd, old.data(), std::min(overwritten, old.size()));
        if (error != 0)
        {
            return error;
        }
    }
    if (resized && ::ftruncate(fd, oldSize) != 0)
    {
        return failedCall();
    }
    return ::fsync(fd) == 0 ? 0 : failedCall();
}

// SIGINT, SIGTERM and SIGHUP during a write: a replacing write's temporary file is removed before
// the signal acts, and a write in place holds the signal back until the file is whole again. One
// write at a time keeps its state here; the handler only reads it and sets the held flags.
namespace pending
{

const int SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t SIGNAL_COUNT = sizeof(SIGNALS) / sizeof(SIGNALS[0]);

std::mutex writerLock;
struct sigaction previous[SIGNAL_COUNT];
bool handled[SIGNAL_COUNT];
char path[PATH_MAX];
std::atomic<bool> ready(false);
std::atomic<bool> holding(false);
volatile std::sig_atomic_t held[SIGNAL_COUNT];
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the flags");

void onSignal(int signal)
{
    const int error = errno;
    for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
    {
        if (SIGNALS[i] != signal)
        {
            continue;
        }
        if (holding.load())
        {
            held[i] = 1;
            errno = error;
            return;
        }
        if (ready.load())
        {
            ::unlink(path);
        }
        ::sigaction(signal, &previous[i], nullptr);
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

// Holds the writer lock and the handlers for the whole write: from before its temporary file is
// made until that has been renamed or removed, or until a write in place is over. Signals that
// were ignored stay ignored.
class Guard
{
public:
    Guard() : lock_(writerLock)
    {
        const sigset_t set = signalSet();
        ::pthread_sigmask(SIG_BLOCK, &set, &mask_);
        struct sigaction action = {};
        action.sa_handler = onSignal;
        action.sa_mask = set;
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
        {
            held[i] = 0;
            handled[i] = ::sigaction(SIGNALS[i], nullptr, &previous[i]) == 0 && previous[i].sa_handler != SIG_IGN;
            if (handled[i])
            {
                handled[i] = ::sigaction(SIGNALS[i], &action, nullptr) == 0;
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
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
        const sigset_t set = signalSet();
        ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
        const int fd = ::mkstemp(&temp[0]);
        const int error = errno;
        if (fd >= 0 && temp.size() < sizeof(path))
        {
            std::memcpy(path, temp.c_str(), temp.size() + 1);
            ready.store(true);
        }
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
        errno = error;
        return fd;
    }

    // Removes the temporary file; the handler forgets it.
    void removeTemporary(const std::string& temp)
    {
        ::unlink(temp.c_str());
        ready.store(false);
    }

private:
    std::lock_guard<std::mutex> lock_;
    sigset_t mask_;
};

// While it lives, the signals a guard handles are held back; at its end each one that came acts,
// with the action it had before the write.
class Hold
{
public:
    Hold() { holding.store(true); }

    ~Hold()
    {
        holding.store(false);
        for (std::size_t i = 0; i < SIGNAL_COUNT; ++i)
        {
            if (held[i] != 0)
            {
                held[i] = 0;
                ::raise(SIGNALS[i]);
            }
        }
    }

    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

} // namespace pending

// For a regular file that is not replaced; called under a guard. Only the old bytes that the new
// content overwrites are read and held first, and a file that cannot be read is not touched.
// From the first change until the file is whole again, SIGINT, SIGTERM and SIGHUP are held back:
// the new length is reserved, the new content written over the old bytes and synced, and only
// then the file is cut to its new length and synced again. A failure before the cut writes the
// held bytes back and restores the old length; after the cut the file holds the whole new content,
// and the write still fails.
int overwriteInPlace(const std::string& path, const char* bytes, std::size_t count, WriteFailure& failure)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
    {
        return failedCall();
    }
    struct stat info;
    if (::fstat(fd, &info) != 0)
    {
        return closeAfter(fd, failedCall());
    }
    if (!S_ISREG(info.st_mode))
    {
        return closeAfter(fd, EINVAL);
    }
    std::string old;
    int error = readContent(fd, std::min<std::uint64_t>(count, static_cast<std::uint64_t>(info.st_size)), old);
    if (error != 0)
    {
        return closeAfter(fd, error);
    }
    pending::Hold hold;
    error = reserve(fd, info, count, failure.restoreError);
    if (error == 0)
    {
        // The reads and the reservation leave the offset at the start. overwritten: how many of
        // the old bytes, from the start, may have changed.
        std::size_t overwritten = 0;
        error = writeAll(fd, bytes, count, &overwritten);
        if (error == 0 && ::fsync(fd) != 0)
        {
            error = failedCall();
        }
        if (error == 0 && ::ftruncate(fd, static_cast<off_t>(count)) != 0)
        {
            error = failedCall();
        }
        if (error != 0)
        {
            failure.restoreError = restore(fd, old, overwritten, info.st_size);
        }
        else if (::fsync(fd) != 0)
        {
            error = failedCall();
        }
    }
    return closeAfter(fd, error);
}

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

// "." + name + ".XXXXXX" in the folder, the copy of the name shortened so that the temporary
// name stays within the longest name the folder takes, and within 255 bytes whatever it reports.
std::string temporaryPattern(const std::string& folder, const std::string& name)
{
    const std::size_t ADDED = 8; // the leading "." and ".XXXXXX"
    long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (longest <= 0 || longest > NAME_MAX)
    {
        longest = NAME_MAX;
    }
    const std::size_t room =
        static_cast<std::size_t>(longest) > ADDED ? static_cast<std::size_t>(longest) - ADDED : 1;
    return folder + "." + name.substr(0, room) + ".XXXXXX";
}

// The new file takes the old one's owner and group, as far as the caller may give them.
void keepOwner(int fd, const struct stat& existing)
{
    if (::fchown(fd, existing.st_uid, existing.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0)
    {
        // The caller's own owner and group stand.
    }
}

const char ACCESS_ACL[] = "system.posix_acl_access";

// The access ACL of the file at path, as its extended attribute holds it ("" when it has none);
// false when it cannot be read.
bool readAccessAcl(const std::string& path, std::string& acl)
{
    acl.clear();
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        const ssize_t size = ::getxattr(path.c_str(), ACCESS_ACL, nullptr, 0);
        if (size < 0)
        {
            return errno == ENODATA || errno == ENOTSUP;
        }
        acl.resize(static_cast<std::size_t>(size));
        const ssize_t got = size == 0 ? 0 : ::getxattr(path.c_str(), ACCESS_ACL, &acl[0], acl.size());
        if (got >= 0)
        {
            acl.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
        {
            return false;
        }
    }
    return false;
}

// Gives the new file exactly the old one's access ACL: that one, or none beside the mode where the
// old file had none (the folder's default ACL may have given the new file one). False when it
// cannot be given.
bool keepAccessAcl(int fd, const std::string& acl)
{
    if (!acl.empty())
    {
        return ::fsetxattr(fd, ACCESS_ACL, acl.data(), acl.size(), 0) == 0;
    }
    return ::fremovexattr(fd, ACCESS_ACL) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, which takes
// the old file's owner, group and access ACL, then the bytes, then its mode, is synced and renamed
// over the target, so a failed write leaves the old content. A file that would not stay the same
// to its users that way (more than one name, an ACL the new file cannot take) or whose folder
// takes no new file is written in place.
int replaceBytes(const std::string& path, const char* bytes, std::size_t count, WriteFailure& failure)
{
    // The file the name leads to, links followed by the system; a dangling link leads to none.
    struct stat existing;
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
    {
        // Devices, pipes, terminals and the like are written through the name as given: a link
        // such as /dev/stdout may lead to one that no path names.
        return writeWithFlags(path, bytes, count, O_TRUNC);
    }
    std::string target;
    if (!followLinks(path, target))
    {
        return ELOOP;
    }
    // A file the caller may not write is left as opening it for writing would leave it.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    {
        return failedCall();
    }

    pending::Guard guard;
    std::string acl;
    if (exists && (existing.st_nlink > 1 || !readAccessAcl(target, acl)))
    {
        return overwriteInPlace(target, bytes, count, failure);
    }
    const std::string folder = folderOf(target);
    std::string temp = temporaryPattern(folder, target.substr(folder.size()));
    const int fd = guard.makeTemporary(temp);
    if (fd < 0)
    {
        // A folder that takes no new file may still hold a writable file: write it in place.
        return exists ? overwriteInPlace(target, bytes, count, failure) : failedCall();
    }
    mode_t mode = 0;
    if (exists)
    {
        keepOwner(fd, existing);
        if (!keepAccessAcl(fd, acl))
        {
            ::close(fd);
            guard.removeTemporary(temp);
            return overwriteInPlace(target, bytes, count, failure);
        }
        mode = existing.st_mode & 07777;
    }
    else
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int error = writeAll(fd, bytes, count);
    // The mode after the owner, which clears the set-user and set-group bits, and after the
    // bytes, whose write by an ordinary caller clears them too.
    if (error == 0 && ::fchmod(fd, mode) != 0)
    {
        error = failedCall();
    }
    if (error == 0 && ::fsync(fd) != 0)
    {
        error = failedCall();
    }
    error = closeAfter(fd, error);
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
    {
        error = failedCall();
    }
    if (error != 0)
    {
        guard.removeTemporary(temp);
    }
    return error;
}

int writeBytes(const std::string& path, const char* bytes, std::size_t count, bool append, WriteFailure& failure)
{
    return append ? writeWithFlags(path, bytes, count, O_APPEND) : replaceBytes(path, bytes, count, failure);
}

} // namespace

bool writeFile(const std::string& path, const std::string& text, bool append)
{
    WriteFailure ignored;
    return writeFile(path, text, append, ignored);
}

bool writeFile(const std::string& path, const Payload& data, bool append)
{
    WriteFailure ignored;
    return writeFile(path, data, append, ignored);
}

bool writeFile(const std::string& path, const std::string& text, bool append, WriteFailure& failure)
{
    failure = WriteFailure();
    failure.error = writeBytes(path, text.data(), text.size(), append, failure);
    return failure.error == 0;
}

bool writeFile(const std::string& path, const Payload& data, bool append, WriteFailure& failure)
{
    failure = WriteFailure();
    // Checked before opening, so that a payload without data neither creates nor truncates the file.
    if (data.getData() == nullptr)
    {
        failure.error = EINVAL;
        return false;
    }
    failure.error =
        writeBytes(path, reinterpret_cast<const char*>(data.getData()), data.getSize(), append, failure);
    return failure.error == 0;
}

std::string describeFailure(const WriteFailure& failure, const std::string& path)
{
    std::string text = ": " + os::getErrorText(failure.error != 0 ? failure.error : EIO);
    if (failure.restoreError != 0)
    {
        text += "; the old content of " + path + " could not be put back: " + os::getErrorText(failure.restoreError);
    }
    return text;
}

} // namespace files
} // namespace core
} // namespace qvk
