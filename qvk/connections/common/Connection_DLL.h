#pragma once

#include <string>

#include "qvk/connections/Connection.h"

namespace qvk
{
namespace connections
{
namespace common
{
namespace dll
{

// A connection to a shared library: its path, its handle while open, and the
// lookup of an exported function.
class Connection : public qvk::core::Connection
{
public:
    explicit Connection(const std::string& libraryPath);
    ~Connection() override;

    // The address of an exported function, or null.
    virtual void* loadFunction(const std::string& name) = 0;

    using qvk::core::Connection::operator=;

    // Takes the other connection's path; the handle is not copied.
    virtual Connection& operator=(const Connection& other);

    std::string getPath() const { return path; }
    void* getHandle() const { return handle; }

protected:
    void* handle;
    std::string path;
};

} // namespace dll
} // namespace common
} // namespace connections
} // namespace qvk
