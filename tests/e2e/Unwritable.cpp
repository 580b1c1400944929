/*
 * Takes write access away from a path while the object lives. The constructor first tries the
 * immutable inode flag and, where that fails for a user other than root, clears the write
 * permission bits. It records which way worked, and the destructor picks its undo step from that
 * record.
 */
#include "e2e/Unwritable.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace e2e
{

Unwritable::Unwritable(const std::string& path) : path(path)
{
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0)
    {
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        {
            // Built in a local copy, so the member keeps the flags as read and the destructor can
            // write those back.
            int immutable = flags | FS_IMMUTABLE_FL;
            madeImmutable = ::ioctl(fd, FS_IOC_SETFLAGS, &immutable) == 0;
        }
        ::close(fd);
    }
    if (!madeImmutable && ::geteuid() != 0)
    {
        fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        madeReadOnly = true;
    }
}

Unwritable::~Unwritable()
{
    if (madeImmutable)
    {
        int fd = ::open(path.c_str(), O_RDONLY);
        if (fd >= 0)
        {
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            ::close(fd);
        }
    }
    if (madeReadOnly)
    {
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    }
}

} // namespace e2e
