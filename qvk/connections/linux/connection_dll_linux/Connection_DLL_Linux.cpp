/*
 * Loads a shared library through the dlopen family and looks up functions in it. The handle is the
 * whole state: open sets it, close resets it to null, and isOpen and loadFunction test it, so open
 * must succeed before a lookup can. Failures come back as a SYSTEM status carrying errno, while
 * the loader's own text goes to the log.
 */
#include "qvk/connections/linux/connection_dll_linux/Connection_DLL_Linux.h"

#include <cerrno>

#include <dlfcn.h>

#include "qvk/core/GlobalLogging.h"
#include "qvk/core/statuses/CoreStatuses.h"

namespace qvk
{
namespace connections
{
namespace dll
{

namespace
{

const char* const SYSTEM_ERROR = "System error.";

qvk::core::Status systemFailure(int error)
{
    return qvk::core::Status(qvk::core::StatusCategory::SYSTEM, error, SYSTEM_ERROR);
}

} // namespace

Connection::Connection(const std::string& libraryPath) : common::dll::Connection(libraryPath) {}

Connection::~Connection()
{
    // The qualified name fixes the call to this class's close, which releases a handle that is
    // still open.
    Connection::close();
}

qvk::core::Status Connection::open()
{
    if (isOpen())
    {
        QVK_LOG(boost::log::trivial::debug, "Connection already opened for " << path);
        return qvk::core::statuses::completedSuccessfully();
    }
    // RTLD_NODELETE means that addresses handed out by loadFunction still point at mapped code
    // after close.
    handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE);
    if (handle == nullptr)
    {
        // Saved first, because dlerror and the logging may change errno.
        const int error = errno;
        const char* loaderText = dlerror();
        QVK_LOG(boost::log::trivial::error,
                "Unable to load " << path << ". System error: " << (loaderText != nullptr ? loaderText : ""));
        return systemFailure(error);
    }
    QVK_LOG(boost::log::trivial::debug, "Opened connection to " << path);
    return qvk::core::statuses::completedSuccessfully();
}

qvk::core::Status Connection::close()
{
    if (handle == nullptr)
    {
        return qvk::core::statuses::completedSuccessfully();
    }
    qvk::core::Status result = qvk::core::statuses::completedSuccessfully();
    if (dlclose(handle) != 0)
    {
        result = systemFailure(errno);
    }
    // Dropped even when dlclose failed, so a second close returns success without passing the same
    // handle again.
    handle = nullptr;
    return result;
}

bool Connection::isOpen() const
{
    if (handle != nullptr)
    {
        return true;
    }
    QVK_LOG(boost::log::trivial::debug, "Handle is NULL. Connection must be closed.");
    return false;
}

std::unique_ptr<qvk::core::Connection> Connection::clone() const
{
    // The constructor supplies the path and a null handle, so the copy starts closed; the
    // assignment below alters neither.
    auto copy = std::make_unique<Connection>(path);
    *copy = *this;
    return copy;
}

void* Connection::loadFunction(const std::string& name)
{
    if (handle == nullptr)
    {
        // dlsym with a null handle would search the whole process instead.
        QVK_LOG(boost::log::trivial::error, "Failed to load " << name << ". OS error: no library is open");
        return nullptr;
    }
    // Clears any earlier error. A symbol's address may legitimately be null, so the dlerror call
    // after dlsym, not the address, tells whether the lookup failed.
    dlerror();
    void* address = dlsym(handle, name.c_str());
    const char* error = dlerror();
    if (error != nullptr)
    {
        QVK_LOG(boost::log::trivial::error, "Failed to load " << name << ". OS error: " << error);
        return nullptr;
    }
    return address;
}

Connection& Connection::operator=(const Connection& other)
{
    qvk::core::Connection::operator=(other);
    return *this;
}

} // namespace dll
} // namespace connections
} // namespace qvk
