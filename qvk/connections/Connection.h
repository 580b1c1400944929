#pragma once

#include <memory>

#include "qvk/core/Status.h"

namespace qvk
{
namespace core
{

// The kit's handle on something outside the process that commands go through.
class Connection
{
public:
    Connection();
    virtual ~Connection();

    Connection(const Connection&) = delete;

    virtual Status open() = 0;
    virtual Status close() = 0;
    virtual bool isOpen() const = 0;

    // "Device has no partitions." unless a connection knows better.
    virtual Status hasPartitions();

    // A new, closed connection to the same target.
    virtual std::unique_ptr<Connection> clone() const = 0;

    // Hook for derived assignments; copies nothing.
    virtual Connection& operator=(const Connection& other);
};

} // namespace core
} // namespace qvk
