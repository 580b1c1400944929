#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

#include "qvk/core/Attribute.h"
#include "qvk/core/AttributeList.h"
#include "qvk/core/Payload.h"
#include "qvk/core/Status.h"
#include "qvk/core/xml/XmlConstants.h"
#include "qvk/core/xml/XmlElement.h"
#include "qvk/core/xml/XmlList.h"
#include "qvk/core/xml/XmlMessage.h"
#include "qvk/core/xml/XmlObject.h"
#include "qvk/core/xml/XmlProperty.h"

namespace qvk
{
namespace core
{

class CommandHistory;
class CommandPath;
class CommandResult;
class Device;
class DeviceManager;
class Partition;

// Conversions between XML text, the element tree and the kit's values.
class XmlConverter
{
public:
    // Parses text into an element tree; null when the text yields no element
    // or does not parse.
    static std::unique_ptr<xml::XmlElement> toXml(const std::string& text);
    // The same for a text that is not needed afterwards: it is freed as soon as the parser
    // has read it, so that a large answer is not held twice while its tree is built.
    static std::unique_ptr<xml::XmlElement> toXml(std::string&& text);

    // An Attribute as a property of category "attribute".
    static std::unique_ptr<xml::XmlProperty> toXml(const Attribute& attribute);
    // Bytes as a property of category "payload".
    static std::unique_ptr<xml::XmlProperty> toXml(const std::uint8_t* bytes, std::uint32_t length);
    static std::unique_ptr<xml::XmlProperty> toXml(const Payload& payload);
    // A Status as an object of category "status" with Category, Code and Message.
    static std::unique_ptr<xml::XmlObject> toXml(const Status& status);
    // Every entry of the list, in its walk order, under an object of category "attributeList".
    static std::unique_ptr<xml::XmlObject> toXml(const AttributeList& attributeList);

    // A command path as an object of category "commandPath" with its name and timeout.
    static std::unique_ptr<xml::XmlObject> toXml(const CommandPath& path);
    // A command record as an object of category "commandResult".
    static std::unique_ptr<xml::XmlObject> toXml(const CommandResult& result);
    // The records of a history, oldest first, under a list of category "commandHistory".
    static std::unique_ptr<xml::XmlList> toXml(const CommandHistory& history);
    // A device's partitions as a list of category "partitionList", one object of
    // category "partition" per partition.
    static std::unique_ptr<xml::XmlList> toXml(const std::vector<Partition>& partitions);
    // Command set to serving path name, as a list of category "commandSetList".
    static std::unique_ptr<xml::XmlList> toXml(const std::map<std::string, std::string>& commandSets);
    // Command paths by name, as a list of category "commandPathList".
    static std::unique_ptr<xml::XmlList>
    toXml(const std::map<std::string, std::shared_ptr<CommandPath>>& paths);
    // A device as an object of category "device": its command sets, command paths and
    // partitions, then its attributes.
    static std::unique_ptr<xml::XmlObject> toXml(const Device& device);
    // The manager's devices, in order, under a list of category "deviceList".
    static std::unique_ptr<xml::XmlList> toXml(const DeviceManager& manager);
    // The Attribute a property of category "attribute" carries; null when it
    // carries none or its type is not read.
    static std::unique_ptr<Attribute> toAttribute(const xml::XmlProperty& property);
    // The attributes of an object's own properties (a later exact name replaces an earlier one).
    static std::unique_ptr<AttributeList> toAttributeList(const xml::XmlObject& object);
    // One list per object child of the list; other children give an empty list.
    static std::vector<std::unique_ptr<AttributeList>> toAttributeLists(const xml::XmlList& list);

    // One element from a parsed node; null when the node name is none of the
    // four element names. The node's attribute values are moved into the elements.
    static std::unique_ptr<xml::XmlElement> toElement(boost::property_tree::ptree&& node,
                                                      const std::string& nodeName);
    static void readAttributes(boost::property_tree::ptree&& node, xml::XmlElement& element);
    static void readChildren(boost::property_tree::ptree&& node, xml::XmlObject& object);
    static void readChildren(boost::property_tree::ptree&& node, xml::XmlMessage& message);
    static void readChildren(boost::property_tree::ptree&& node, xml::XmlList& list);

    // Deepest element nesting that the text can reach; texts nested deeper
    // than maxNestingDepth are refused before they are parsed.
    static std::size_t nestingDepth(const std::string& text);
    static constexpr std::size_t maxNestingDepth = 256;
};

} // namespace core
} // namespace qvk
