// XML forms of devices, their command sets, command paths and partitions, and of
// a device manager's device list.

#include "qvk/core/xml/XmlConverter.h"

#include "qvk/core/device/CommandPath.h"
#include "qvk/core/device/Device.h"
#include "qvk/core/device/DeviceManager.h"
#include "qvk/core/device/Partition.h"

namespace qvk
{
namespace core
{

namespace
{

const char* const SET_NAME = "name";
const char* const SET_PATH_NAME = "commandPathName";

// Starts an empty list that carries only its category; the callers add the children.
std::unique_ptr<xml::XmlList> listOf(const std::string& category)
{
    auto list = std::make_unique<xml::XmlList>();
    list->attributes[xml::tags::Category] = category;
    return list;
}

std::unique_ptr<xml::XmlProperty> namedValue(const std::string& name, const std::string& value)
{
    auto property = std::make_unique<xml::XmlProperty>();
    property->attributes[xml::tags::Name] = name;
    property->attributes[xml::tags::Value] = value;
    return property;
}

} // namespace

// A partition has no fields besides its attributes, so its XML form is the converted attribute
// list under another category.
std::unique_ptr<xml::XmlList> XmlConverter::toXml(const std::vector<Partition>& partitions)
{
    auto list = listOf(xml::categories::PartitionList);
    for (const auto& partition : partitions)
    {
        auto object = toXml(partition.getAttributes());
        // Must follow the conversion, so that the partition category replaces one set for a plain
        // attribute list.
        object->attributes[xml::tags::Category] = xml::categories::Partition;
        list->children.push_back(std::move(object));
    }
    return list;
}

// Maps a command set name to the name of the command path that serves it. An entry {"A", "B"}
// becomes an object with name "A" and commandPathName "B". The map iterates in key order, so the
// output is sorted by set name.
std::unique_ptr<xml::XmlList> XmlConverter::toXml(const std::map<std::string, std::string>& commandSets)
{
    auto list = listOf(xml::categories::CommandSetList);
    for (const auto& entry : commandSets)
    {
        auto object = std::make_unique<xml::XmlObject>();
        object->attributes[xml::tags::Category] = xml::categories::CommandSet;
        object->properties.push_back(namedValue(SET_NAME, entry.first));
        object->properties.push_back(namedValue(SET_PATH_NAME, entry.second));
        list->children.push_back(std::move(object));
    }
    return list;
}

std::unique_ptr<xml::XmlList>
XmlConverter::toXml(const std::map<std::string, std::shared_ptr<CommandPath>>& paths)
{
    auto list = listOf(xml::categories::CommandPathList);
    for (const auto& entry : paths)
    {
        // Null paths are skipped, since the conversion takes a reference. The map key is not
        // written either; the name in the XML comes from the path object itself.
        if (entry.second)
        {
            list->children.push_back(toXml(*entry.second));
        }
    }
    return list;
}

// The argument type selects the overload for each part. All three lists are added even when empty,
// so their positions stay fixed: command sets, command paths, partitions. The device's attributes
// follow as a child object, not as a list.
std::unique_ptr<xml::XmlObject> XmlConverter::toXml(const Device& device)
{
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::Device;
    object->lists.push_back(toXml(device.getCommandSets()));
    object->lists.push_back(toXml(device.getCommandPaths()));
    object->lists.push_back(toXml(device.getPartitions()));
    object->objects.push_back(toXml(device.getAttributes()));
    return object;
}

std::unique_ptr<xml::XmlList> XmlConverter::toXml(const DeviceManager& manager)
{
    auto list = listOf(xml::categories::DeviceList);
    for (const auto& device : manager.getDevices())
    {
        // Null entries are skipped, so the list can be shorter than the manager's: 3 entries with
        // one null give 2 children, and child positions then no longer match device positions.
        if (device)
        {
            list->children.push_back(toXml(*device));
        }
    }
    return list;
}

} // namespace core
} // namespace qvk
