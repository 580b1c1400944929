/*
 * Makes chosen file calls fail on demand in tests. The __wrap_ functions stand in for the system
 * calls under the GNU linker's --wrap naming, ask intercept whether this call is to fail, and
 * otherwise hand over to the __real_ function. A Fault object arms the table entry of one call and
 * disarms it when it ends. That entry is shared by every Fault for the same call, so only one may
 * be in force at a time.
 */
#include "support/FileCallFaults.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

namespace filefaults
{
namespace
{

struct Armed
{
    bool on = false;
    int error = 0;
    int signal = 0;
    // Counts the calls that get past the skipped ones, including those that go through after the
    // failures are used up.
    int hits = 0;
    int failuresLeft = -1; // -1: every call fails
    // Read only by the write wrapper; grows serves only posix_fallocate, and reported only
    // pathconf.
    std::size_t passing = 0;
    bool grows = false;
    int passesLeft = 0;
    long reported = 0;
};

// Pathconf has to stay the last enumerator, or the table becomes too short for the calls after it.
constexpr int CALL_COUNT = static_cast<int>(Call::Pathconf) + 1;
Armed armed[CALL_COUNT];

Armed& armedFor(Call call)
{
    return armed[static_cast<int>(call)];
}

// True when the call is to fail (errno set); raises an armed signal first.
bool intercept(Call call)
{
    // The order of the checks matters. With skipping(2) and times(1), calls 1 and 2 pass
    // uncounted, call 3 fails and call 4 passes again, leaving hits at 2.
    Armed& fault = armedFor(call);
    if (!fault.on)
    {
        return false;
    }
    if (fault.passesLeft > 0)
    {
        --fault.passesLeft;
        return false;
    }
    ++fault.hits;
    if (fault.signal != 0)
    {
        // If the signal's handler returns, the real call still goes ahead; times and the error
        // have no effect when a signal is armed.
        std::raise(fault.signal);
        return false;
    }
    if (fault.failuresLeft == 0)
    {
        return false;
    }
    if (fault.failuresLeft > 0)
    {
        --fault.failuresLeft;
    }
    errno = fault.error;
    return true;
}

} // namespace

const char* name(Call call)
{
    switch (call)
    {
    case Call::Mkstemp:
        return "mkstemp";
    case Call::Write:
        return "write";
    case Call::Fsync:
        return "fsync";
    case Call::Ftruncate:
        return "ftruncate";
    case Call::Fallocate:
        return "posix_fallocate";
    case Call::Fstatvfs:
        return "fstatvfs";
    case Call::Close:
        return "close";
    case Call::Rename:
        return "rename";
    case Call::Fsetxattr:
        return "fsetxattr";
    case Call::Pathconf:
        return "pathconf";
    }
    return "?";
}

Fault::Fault(Call call, int error, int signal) : call_(call)
{
    Armed& fault = armedFor(call);
    // Clears what an earlier Fault for the same call left behind, hits included.
    fault = Armed();
    fault.on = true;
    fault.error = error;
    fault.signal = signal;
}

Fault& Fault::times(int count)
{
    // With 0 no call fails, but they are still counted; a negative count makes every call fail.
    armedFor(call_).failuresLeft = count;
    return *this;
}

Fault& Fault::skipping(int count)
{
    armedFor(call_).passesLeft = count;
    return *this;
}

Fault& Fault::reports(long value)
{
    armedFor(call_).reported = value;
    return *this;
}

Fault& Fault::after(std::size_t bytes)
{
    armedFor(call_).passing = bytes;
    return *this;
}

Fault& Fault::growing()
{
    armedFor(call_).grows = true;
    return *this;
}

Fault::~Fault()
{
    // The other fields stay as they are until the next Fault for this call resets them.
    armedFor(call_).on = false;
}

int Fault::hits() const
{
    return armedFor(call_).hits;
}

} // namespace filefaults

using filefaults::Call;
using filefaults::intercept;

extern "C"
{
// The linker matches these names literally, so they need C linkage.
int __real_mkstemp(char* pattern);
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_fsync(int fd);
int __real_ftruncate(int fd, off_t length);
int __real_posix_fallocate(int fd, off_t offset, off_t length);
int __real_fstatvfs(int fd, struct statvfs* volume);
int __real_close(int fd);
int __real_rename(const char* from, const char* to);
int __real_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags);
long __real_pathconf(const char* path, int name);

int __wrap_mkstemp(char* pattern)
{
    return intercept(Call::Mkstemp) ? -1 : __real_mkstemp(pattern);
}

ssize_t __wrap_write(int fd, const void* bytes, size_t count)
{
    filefaults::Armed& fault = filefaults::armedFor(Call::Write);
    if (fault.on && fault.passing > 0)
    {
        // With after(10), a first write of 6 bytes passes whole, a second of 6 is cut to 4, and
        // the third reaches intercept. Bytes let through here count neither as hits nor as skipped
        // calls.
        const size_t passed = count < fault.passing ? count : fault.passing;
        const ssize_t done = __real_write(fd, bytes, passed);
        if (done > 0)
        {
            fault.passing -= static_cast<size_t>(done);
        }
        return done;
    }
    return intercept(Call::Write) ? -1 : __real_write(fd, bytes, count);
}

int __wrap_fsync(int fd)
{
    return intercept(Call::Fsync) ? -1 : __real_fsync(fd);
}

int __wrap_ftruncate(int fd, off_t length)
{
    return intercept(Call::Ftruncate) ? -1 : __real_ftruncate(fd, length);
}

int __wrap_posix_fallocate(int fd, off_t offset, off_t length)
{
    // Reports its error as the result; errno is left alone.
    const int saved = errno;
    if (intercept(Call::Fallocate))
    {
        const int error = errno;
        if (filefaults::armedFor(Call::Fallocate).grows)
        {
            // The file really gets its space although the caller is told of an error.
            __real_posix_fallocate(fd, offset, length);
        }
        errno = saved;
        return error;
    }
    return __real_posix_fallocate(fd, offset, length);
}

int __wrap_fstatvfs(int fd, struct statvfs* volume)
{
    // Here a fault does not make the call fail: the real figures are fetched and the free blocks
    // set to zero, so the volume looks full.
    const bool full = intercept(Call::Fstatvfs);
    const int result = __real_fstatvfs(fd, volume);
    if (full && result == 0)
    {
        volume->f_bfree = 0;
        volume->f_bavail = 0;
    }
    return result;
}

int __wrap_close(int fd)
{
    if (intercept(Call::Close))
    {
        const int error = errno;
        // The descriptor is closed even though failure is reported, so none leaks; errno is put
        // back because the real close may change it.
        __real_close(fd);
        errno = error;
        return -1;
    }
    return __real_close(fd);
}

int __wrap_rename(const char* from, const char* to)
{
    return intercept(Call::Rename) ? -1 : __real_rename(from, to);
}

int __wrap_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    return intercept(Call::Fsetxattr) ? -1 : __real_fsetxattr(fd, name, value, size, flags);
}

long __wrap_pathconf(const char* path, int name)
{
    // Returns the chosen value with errno set to the fault's error, so -1 with error 0 reads as
    // "no limit".
    return intercept(Call::Pathconf) ? filefaults::armedFor(Call::Pathconf).reported : __real_pathconf(path, name);
}
}
