/*
 * Keeps the state of one storage device and runs commands on it. A command set is resolved in two
 * steps, from set to path name in one map and from name to handle in the other, on each use, so
 * the two maps may be filled in either order. Execution and the per-set timeouts go through that
 * lookup, and an executed command ends up in the history whether or not a path served it. A status
 * refresh lets the identifiers and child devices work first and derives the summary attributes
 * from what they leave behind.
 */
#include "qvk/core/device/Device.h"

#include "qvk/core/device/AttributeValues.h"
#include "qvk/core/statuses/CoreStatuses.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace core
{

namespace
{
const std::uint32_t DEFAULT_SECTOR_SIZE = 512;
const char* const HEALTHY = "Healthy";
} // namespace

Device::Device() = default;

// The members start out default-made and the assignment fills them, so both ways of copying follow
// one rule for what is shared and what is duplicated.
Device::Device(const Device& other)
{
    *this = other;
}

Device& Device::operator=(const Device& other)
{
    // Without this test a self-assignment would replace the device's children with fresh copies,
    // and handles to them held elsewhere would no longer belong to this device.
    if (this == &other)
    {
        return *this;
    }
    attributes = other.attributes;
    // Copies the handles, not the paths, so a timeout set through one device is also in force for
    // its copy.
    commandPaths = other.commandPaths;
    commandSets = other.commandSets;
    protocols = other.protocols;
    products = other.products;
    partitions = other.partitions;
    history = other.history;
    // Copies of the source's children are made before the own ones are let go,
    // so that a source held only through this device's children stays alive.
    std::vector<std::shared_ptr<Device>> copies;
    copies.reserve(other.children.size());
    for (const auto& child : other.children)
    {
        // Recurses through the copy constructor, so the whole tree below is duplicated. Each child
        // handle has to be set, as it is dereferenced untested.
        copies.push_back(std::make_shared<Device>(*child));
    }
    children.swap(copies);
    return *this;
}

Device::~Device() = default;

AttributeList& Device::getAttributes()
{
    return attributes;
}

const AttributeList& Device::getAttributes() const
{
    return attributes;
}

Device::CommandPaths& Device::getCommandPaths()
{
    return commandPaths;
}

const Device::CommandPaths& Device::getCommandPaths() const
{
    return commandPaths;
}

Device::CommandSets& Device::getCommandSets()
{
    return commandSets;
}

const Device::CommandSets& Device::getCommandSets() const
{
    return commandSets;
}

std::vector<std::shared_ptr<ProtocolIdentifier>>& Device::getProtocolIdentifiers()
{
    return protocols;
}

std::vector<std::shared_ptr<ProductIdentifier>>& Device::getProductIdentifiers()
{
    return products;
}

std::vector<std::shared_ptr<Device>>& Device::getChildren()
{
    return children;
}

const std::vector<std::shared_ptr<Device>>& Device::getChildren() const
{
    return children;
}

std::vector<Partition>& Device::getPartitions()
{
    return partitions;
}

const std::vector<Partition>& Device::getPartitions() const
{
    return partitions;
}

CommandHistory& Device::getCommandHistory()
{
    return history;
}

const CommandHistory& Device::getCommandHistory() const
{
    return history;
}

void Device::setAttributes(const AttributeList& list)
{
    attributes = list;
}

void Device::setAttribute(const Attribute& attribute)
{
    attributes.set(attribute);
}

bool Device::hasAttribute(const Attribute& attribute) const
{
    return attributes.contains(attribute);
}

Attribute Device::getAttribute(const Attribute& attribute) const
{
    const auto found = attributes.find(attribute.getName());
    return found == attributes.end() ? attribute : found->second;
}

void Device::removeAttribute(const Attribute& attribute)
{
    attributes.remove(attribute);
}

void Device::addCommandPath(const std::shared_ptr<CommandPath>& path)
{
    if (path)
    {
        commandPaths[path->getName()] = path;
    }
}

std::shared_ptr<CommandPath> Device::getCommandPath(const std::string& name) const
{
    const auto found = commandPaths.find(name);
    return found == commandPaths.end() ? std::shared_ptr<CommandPath>() : found->second;
}

void Device::setCommandSet(const std::string& commandSet, const std::string& commandPathName)
{
    commandSets[commandSet] = commandPathName;
}

void Device::removeCommandSet(const std::string& commandSet)
{
    commandSets.erase(commandSet);
}

bool Device::supportsCommandSet(const std::string& commandSet) const
{
    // Tests the mapping alone: a set mapped to a path name that is not stored counts as supported
    // here, yet execute answers that it is not supported.
    return commandSets.find(commandSet) != commandSets.end();
}

bool Device::checkCommandPaths()
{
    bool anyPath = false;
    for (const auto& entry : commandPaths)
    {
        if (!entry.second)
        {
            continue;
        }
        // Set after the handle test, so a map holding nothing but empty handles gives false, just
        // like an empty map.
        anyPath = true;
        if (!entry.second->checkDevice(*this))
        {
            return false;
        }
    }
    return anyPath;
}

void Device::setTimeout(std::int32_t seconds)
{
    for (const auto& entry : commandPaths)
    {
        if (entry.second)
        {
            entry.second->setTimeout(seconds);
        }
    }
}

// The timeout belongs to the path, not to the set: when two sets map to the same path, setting it
// for one changes it for the other. An unserved set is ignored.
void Device::setCommandSetTimeout(std::int32_t seconds, const std::string& commandSet)
{
    const auto path = resolve(commandSet);
    if (path)
    {
        path->setTimeout(seconds);
    }
}

std::int32_t Device::getCommandSetTimeout(const std::string& commandSet) const
{
    const auto path = resolve(commandSet);
    return path ? path->getTimeout() : -1;
}

Device::Timeouts Device::getTimeouts() const
{
    Timeouts timeouts;
    for (const auto& entry : commandPaths)
    {
        if (entry.second)
        {
            // Keyed by handle rather than by name, so setTimeouts can restore the values without a
            // device, even after a path has left the map.
            timeouts[entry.second] = entry.second->getTimeout();
        }
    }
    return timeouts;
}

void Device::setTimeouts(const Timeouts& timeouts)
{
    for (const auto& entry : timeouts)
    {
        if (entry.first)
        {
            entry.first->setTimeout(entry.second);
        }
    }
}

void Device::addProtocolIdentifier(const ProtocolIdentifier& identifier)
{
    protocols.push_back(std::shared_ptr<ProtocolIdentifier>(identifier.clone()));
}

void Device::addProductIdentifier(const ProductIdentifier& identifier)
{
    products.push_back(std::shared_ptr<ProductIdentifier>(identifier.clone()));
}

void Device::addChild(const Device& child)
{
    children.push_back(std::make_shared<Device>(child));
}

void Device::addPartition(const Partition& partition)
{
    partitions.push_back(partition);
}

Status Device::hasPartitions()
{
    // Partitions recorded on the device settle the question without asking a path.
    if (!partitions.empty())
    {
        return statuses::deviceHasPartitions();
    }
    const Status hasSome = statuses::deviceHasPartitions();
    for (const auto& entry : commandPaths)
    {
        if (!entry.second)
        {
            continue;
        }
        const Status answer = entry.second->hasPartitions();
        // Any other answer, a failure included, is passed over and the next path is asked; if none
        // confirms partitions, the result is that there are none.
        if (answer == hasSome)
        {
            return answer;
        }
    }
    return statuses::deviceHasNoPartitions();
}

void Device::setCommandHistorySize(std::int32_t size)
{
    history.setMaxSize(size);
}

CommandResult Device::execute(Command& command, Payload& input)
{
    CommandResult result;
    // This handle keeps the path alive during the call, even if the command's run changes the
    // device's path map.
    const auto path = resolve(command.getCommandSet());
    if (path)
    {
        result = path->execute(command, input, *this);
        // The assignment above replaces the whole result, so the path and the quiet flag have to
        // be set after it.
        result.setCommandPath(*path);
        result.setQuietToXml(attribute_values::readFlag(attributes, properties::CommandResultQuietXml()));
    }
    else
    {
        result.setCommand(command);
        result.setInputPayload(input);
        result.setStatus(statuses::commandSetNotSupported());
    }
    history.add(result);
    return result;
}

CommandResult Device::execute(Command& command)
{
    Payload input;
    return execute(command, input);
}

Status Device::refreshStatus()
{
    // Written before the identifiers run, so that one which learns the real sector size can
    // replace the default.
    setAttribute(Attribute(properties::SectorSize(), DEFAULT_SECTOR_SIZE));
    for (const auto& identifier : protocols)
    {
        identifier->identify(*this);
    }
    for (const auto& child : children)
    {
        child->refreshStatus();
    }
    // Product identifiers come last and can therefore build on what the protocol identifiers and
    // the refreshed children have set.
    for (const auto& identifier : products)
    {
        identifier->identify(*this);
    }

    // Read after all identifiers have run, so an error text set by any of them becomes the status.
    const std::string error = attribute_values::readText(attributes, properties::ErrorString());
    setAttribute(Attribute(properties::DeviceStatus(), error.empty() ? std::string(HEALTHY) : error));

    if (hasAttribute(properties::MaximumLBA()))
    {
        // The highest block address counts from 0, hence the added 1: a maximum of 999 with
        // 512-byte sectors gives 1000 * 512 = 512000 bytes.
        const std::uint64_t blocks =
            attribute_values::readUint64(attributes, properties::MaximumLBA(), 0) + 1;
        const std::uint64_t sectorSize =
            attribute_values::readUint64(attributes, properties::SectorSize(), 0);
        setAttribute(Attribute(properties::PhysicalSize(), blocks * sectorSize));
    }
    return Status();
}

// Gives an empty handle both when the set is unmapped and when its path name is not stored, so
// callers need one test for the two cases.
std::shared_ptr<CommandPath> Device::resolve(const std::string& commandSet) const
{
    const auto set = commandSets.find(commandSet);
    if (set == commandSets.end())
    {
        return nullptr;
    }
    return getCommandPath(set->second);
}

} // namespace core
} // namespace qvk
