/*
 * Ties a shared connection to an optional engine owned by the path. Connection calls are
 * forwarded, or answered with a fixed status when there is no connection, while each engine change
 * made here passes through replaceEngine(), so the old engine is stopped before it is deleted.
 */
#include "qvk/core/device/CommandPath.h"

#include <utility>

#include "qvk/core/GlobalLogging.h"
#include "qvk/core/statuses/CoreStatuses.h"

namespace qvk
{
namespace core
{

CommandPath::CommandPath(const std::shared_ptr<Connection>& connection, const std::string& name)
    : connection(connection), name(name)
{
}

CommandPath::CommandPath(const CommandPath& other)
    : connection(other.connection), name(other.name), timeout(other.timeout)
{
    // The clone is not started, so the copy has no threads until its first add.
    if (other.engine)
    {
        engine.reset(other.engine->clone());
    }
}

CommandPath::~CommandPath()
{
    try
    {
        replaceEngine(nullptr);
    }
    catch (...)
    {
        // Logging can throw as well, and an exception leaving a destructor would end the program.
        try
        {
            QVK_LOG(4, "The command path's engine could not be stopped cleanly.");
        }
        catch (...)
        {
        }
    }
}

void CommandPath::assign(const CommandPath& other)
{
    if (&other == this)
    {
        return;
    }
    name = other.name;
    timeout = other.timeout;
    connection = other.connection;
    // When the other path has no engine, this path keeps its own. The clone is made before the old
    // engine is stopped, so a clone that throws leaves that engine running.
    if (other.engine)
    {
        replaceEngine(std::unique_ptr<AsyncEngine>(other.engine->clone()));
    }
}

void CommandPath::replaceEngine(std::unique_ptr<AsyncEngine> replacement)
{
    if (engine)
    {
        // Must come before the assignment below, which deletes the engine: stopping lets queued
        // entries be sent and completed while the concrete engine is still whole.
        engine->stop();
    }
    engine = std::move(replacement);
}

std::string CommandPath::getName() const
{
    return name;
}

std::int32_t CommandPath::getTimeout() const
{
    return timeout;
}

void CommandPath::setTimeout(std::int32_t seconds)
{
    timeout = seconds;
}

std::unique_ptr<AsyncEngine>& CommandPath::getEngine()
{
    return engine;
}

std::shared_ptr<Connection>& CommandPath::getConnection()
{
    return connection;
}

Status CommandPath::open()
{
    if (!connection)
    {
        return statuses::noMatchingConnection();
    }
    return connection->open();
}

Status CommandPath::close()
{
    if (!connection)
    {
        return statuses::noConnectionToClose();
    }
    return connection->close();
}

bool CommandPath::isOpen() const
{
    return connection && connection->isOpen();
}

Status CommandPath::hasPartitions()
{
    if (!connection)
    {
        return statuses::deviceHasNoPartitions();
    }
    return connection->hasPartitions();
}

} // namespace core
} // namespace qvk
