/*
 * Gives connections their default behaviour: a hasPartitions answer of "no partitions" and a base
 * assignment that leaves the target unchanged.
 */
#include "qvk/connections/Connection.h"

#include "qvk/core/statuses/CoreStatuses.h"

namespace qvk
{
namespace core
{

Connection::Connection() = default;

Connection::~Connection() = default;

Status Connection::hasPartitions()
{
    return statuses::deviceHasNoPartitions();
}

Connection& Connection::operator=(const Connection&)
{
    return *this;
}

} // namespace core
} // namespace qvk
