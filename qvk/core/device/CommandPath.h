#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qvk/connections/Connection.h"
#include "qvk/core/Payload.h"
#include "qvk/core/Status.h"
#include "qvk/core/device/AsyncEngine.h"
#include "qvk/core/device/Command.h"
#include "qvk/core/device/CommandResult.h"

namespace qvk
{
namespace core
{

class Device;

// A device's route to the connection over which commands of one or more command
// sets reach it. A path may own an asynchronous engine, which it stops before it
// lets it go; the connection is shared and never closed by the path.
class CommandPath
{
public:
    static constexpr std::int32_t DEFAULT_TIMEOUT_SECONDS = 5;

    CommandPath(const std::shared_ptr<Connection>& connection, const std::string& name);
    // Stops and deletes the engine; lets no exception out. May run on one of that
    // engine's own threads (a completion callback that lets the path go).
    virtual ~CommandPath();

    CommandPath& operator=(const CommandPath&) = delete;

    // A new path of the same kind, owned by the caller, made as assign makes its copy.
    virtual CommandPath* clone() const = 0;
    virtual CommandResult execute(Command& command, Payload& input, Device& device) = 0;
    virtual bool checkDevice(Device& device) = 0;
    // Takes name, timeout and a share of the connection of other and, when other has an
    // engine, a clone of it in place of this path's own (stopped and deleted first),
    // also from one of the replaced engine's own threads.
    virtual void assign(const CommandPath& other);

    std::string getName() const;
    std::int32_t getTimeout() const;
    void setTimeout(std::int32_t seconds);
    // The path owns what is put here.
    std::unique_ptr<AsyncEngine>& getEngine();
    std::shared_ptr<Connection>& getConnection();

    // Forwarded to the connection. Without one: open gives the core status
    // "A matching connection is not available...", close "There was no connection
    // to close.", hasPartitions "Device has no partitions." and isOpen false.
    Status open();
    Status close();
    bool isOpen() const;
    Status hasPartitions();

protected:
    // The copy that assign makes: shared connection, same name and timeout, engine cloned.
    CommandPath(const CommandPath& other);

private:
    void replaceEngine(std::unique_ptr<AsyncEngine> replacement);

    std::shared_ptr<Connection> connection;
    std::string name;
    std::unique_ptr<AsyncEngine> engine;
    std::int32_t timeout = DEFAULT_TIMEOUT_SECONDS;
};

} // namespace core
} // namespace qvk
