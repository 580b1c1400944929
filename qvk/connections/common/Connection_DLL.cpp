/*
 * Keeps the state common to shared-library connections: construction stores the path with a null
 * handle, and assignment takes the other path but leaves the target's own handle alone.
 */
#include "qvk/connections/common/Connection_DLL.h"

namespace qvk
{
namespace connections
{
namespace common
{
namespace dll
{

Connection::Connection(const std::string& libraryPath) : handle(nullptr), path(libraryPath) {}

Connection::~Connection() = default;

Connection& Connection::operator=(const Connection& other)
{
    if (this != &other)
    {
        path = other.getPath();
    }
    qvk::core::Connection::operator=(other);
    return *this;
}

} // namespace dll
} // namespace common
} // namespace connections
} // namespace qvk
