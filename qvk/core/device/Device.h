#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qvk/core/Attribute.h"
#include "qvk/core/AttributeList.h"
#include "qvk/core/Payload.h"
#include "qvk/core/Status.h"
#include "qvk/core/device/Command.h"
#include "qvk/core/device/CommandHistory.h"
#include "qvk/core/device/CommandPath.h"
#include "qvk/core/device/CommandResult.h"
#include "qvk/core/device/Partition.h"
#include "qvk/core/device/ProductIdentifier.h"
#include "qvk/core/device/ProtocolIdentifier.h"

namespace qvk
{
namespace core
{

// One storage device: its attributes, the command paths that reach it and which
// path serves which command set, its identifiers, child devices, partitions and
// a bounded history of the commands run on it. Copies share command paths and
// identifiers but never children. No lock of its own: callers serialise access.
class Device
{
public:
    using CommandPaths = std::map<std::string, std::shared_ptr<CommandPath>>;
    using CommandSets = std::map<std::string, std::string>;
    using Timeouts = std::map<std::shared_ptr<CommandPath>, std::int32_t>;

    Device();
    Device(const Device& other);
    Device& operator=(const Device& other);
    ~Device();

    AttributeList& getAttributes();
    const AttributeList& getAttributes() const;
    // An empty handle put in here is skipped wherever the device walks its paths.
    CommandPaths& getCommandPaths();
    const CommandPaths& getCommandPaths() const;
    CommandSets& getCommandSets();
    const CommandSets& getCommandSets() const;
    std::vector<std::shared_ptr<ProtocolIdentifier>>& getProtocolIdentifiers();
    std::vector<std::shared_ptr<ProductIdentifier>>& getProductIdentifiers();
    std::vector<std::shared_ptr<Device>>& getChildren();
    const std::vector<std::shared_ptr<Device>>& getChildren() const;
    std::vector<Partition>& getPartitions();
    const std::vector<Partition>& getPartitions() const;
    CommandHistory& getCommandHistory();
    const CommandHistory& getCommandHistory() const;

    void setAttributes(const AttributeList& list);
    // Stored under the exact name, replacing an entry of exactly that name.
    void setAttribute(const Attribute& attribute);
    bool hasAttribute(const Attribute& attribute) const;
    // A copy of the entry of that name; the given attribute itself when there is none.
    Attribute getAttribute(const Attribute& attribute) const;
    void removeAttribute(const Attribute& attribute);

    // Stored under the path's name, replacing a path of that name; an empty handle is ignored.
    void addCommandPath(const std::shared_ptr<CommandPath>& path);
    std::shared_ptr<CommandPath> getCommandPath(const std::string& name) const;
    void setCommandSet(const std::string& commandSet, const std::string& commandPathName);
    void removeCommandSet(const std::string& commandSet);
    bool supportsCommandSet(const std::string& commandSet) const;
    // True when the device has a command path and every path accepts the device.
    bool checkCommandPaths();

    void setTimeout(std::int32_t seconds);
    void setCommandSetTimeout(std::int32_t seconds, const std::string& commandSet);
    // -1 when no path serves the set.
    std::int32_t getCommandSetTimeout(const std::string& commandSet) const;
    Timeouts getTimeouts() const;
    static void setTimeouts(const Timeouts& timeouts);

    void addProtocolIdentifier(const ProtocolIdentifier& identifier);
    void addProductIdentifier(const ProductIdentifier& identifier);
    void addChild(const Device& child);
    void addPartition(const Partition& partition);
    // "Device has one or more partitions." or "Device has no partitions.".
    Status hasPartitions();
    void setCommandHistorySize(std::int32_t size);

    // Runs the command on the path that serves its command set and records the
    // result; a command no path serves is not run and gets "Device does not
    // support this command set.".
    CommandResult execute(Command& command, Payload& input);
    CommandResult execute(Command& command);

    // Recomputes "DeviceStatus" and "PhysicalSize" after the identifiers and the
    // children have had their say. Always the default status.
    Status refreshStatus();

private:
    std::shared_ptr<CommandPath> resolve(const std::string& commandSet) const;

    AttributeList attributes;
    CommandPaths commandPaths;
    CommandSets commandSets;
    std::vector<std::shared_ptr<ProtocolIdentifier>> protocols;
    std::vector<std::shared_ptr<ProductIdentifier>> products;
    std::vector<std::shared_ptr<Device>> children;
    std::vector<Partition> partitions;
    CommandHistory history;
};

} // namespace core
} // namespace qvk
