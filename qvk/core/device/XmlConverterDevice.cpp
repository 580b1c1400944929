// XML forms of the device layer's command paths, command records and histories.

#include "qvk/core/xml/XmlConverter.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include "qvk/core/Strings.h"
#include "qvk/core/device/CommandHistory.h"
#include "qvk/core/device/CommandPath.h"
#include "qvk/core/device/CommandResult.h"

namespace qvk
{
namespace core
{

namespace
{

const char* const PATH_NAME = "name";
const char* const PATH_TIMEOUT = "timeout";
const char* const INPUT_PAYLOAD = "inputPayload";
const char* const OUTPUT_PAYLOAD = "outputPayload";
const char* const QUIET_TO_XML = "quietToXml";
const char* const START_TIME = "startTime";
const char* const END_TIME = "endTime";
const char* const DURATION = "duration";

// The key is the attribute that identifies the property, either Name or Category, and keyValue is
// what it holds. With key Name, keyValue "timeout" and value "5", the result has Name="timeout"
// and Value="5".
std::unique_ptr<xml::XmlProperty> property(const std::string& key, const std::string& keyValue,
                                           const std::string& value)
{
    auto made = std::make_unique<xml::XmlProperty>();
    made->attributes[key] = keyValue;
    made->attributes[xml::tags::Value] = value;
    return made;
}

std::unique_ptr<xml::XmlProperty> payloadProperty(const Payload& payload, const char* category)
{
    auto made = XmlConverter::toXml(payload);
    // Set after the conversion so that it replaces a category already there; this is what tells
    // the input payload from the output payload.
    made->attributes[xml::tags::Category] = category;
    return made;
}

} // namespace

std::unique_ptr<xml::XmlObject> XmlConverter::toXml(const CommandPath& path)
{
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::CommandPath;
    object->properties.push_back(property(xml::tags::Name, PATH_NAME, path.getName()));
    object->properties.push_back(
        property(xml::tags::Name, PATH_TIMEOUT, strings::toString(path.getTimeout())));
    return object;
}

// Collects the optional parts, the status and the timing of one result into a single object. Child
// objects are appended in the order command, protocol result, status, command path, and absent
// ones leave no placeholder. Look them up by category, not by position: the status is third when
// command and protocol result are both written, but first when neither is.
std::unique_ptr<xml::XmlObject> XmlConverter::toXml(const CommandResult& result)
{
    auto object = std::make_unique<xml::XmlObject>();
    if (result.getCommand())
    {
        // A command whose toXml returns null is left out, just like a missing command, so no null
        // child enters the list.
        if (auto commandXml = result.getCommand()->toXml())
        {
            object->objects.push_back(std::move(commandXml));
        }
    }
    if (result.getProtocolResult())
    {
        if (auto protocolXml = result.getProtocolResult()->toXml())
        {
            object->objects.push_back(std::move(protocolXml));
        }
    }
    object->attributes[xml::tags::Category] = xml::categories::CommandResult;
    object->objects.push_back(toXml(result.getStatus()));
    // Quiet mode drops only the two payloads. The flag itself is still written below, so a reader
    // can tell omitted payloads from empty ones.
    if (!result.getQuietToXml())
    {
        object->properties.push_back(payloadProperty(result.getInputPayload(), INPUT_PAYLOAD));
        object->properties.push_back(payloadProperty(result.getOutputPayload(), OUTPUT_PAYLOAD));
    }
    // These properties are identified by their Category attribute, whereas those of a command path
    // use Name.
    const std::string& category = xml::tags::Category;
    object->properties.push_back(property(category, QUIET_TO_XML, strings::toString(result.getQuietToXml())));
    object->properties.push_back(
        property(category, START_TIME, boost::posix_time::to_iso_extended_string(result.getStartTime())));
    object->properties.push_back(
        property(category, END_TIME, boost::posix_time::to_iso_extended_string(result.getEndTime())));
    object->properties.push_back(
        property(category, DURATION, boost::posix_time::to_simple_string(result.getDuration())));
    if (result.getCommandPath())
    {
        object->objects.push_back(toXml(*result.getCommandPath()));
    }
    return object;
}

std::unique_ptr<xml::XmlList> XmlConverter::toXml(const CommandHistory& history)
{
    // The loop below empties the history it walks, so it works on a copy and the caller's const
    // history keeps its entries.
    CommandHistory copy(history);
    auto list = std::make_unique<xml::XmlList>();
    list->attributes[xml::tags::Category] = xml::categories::CommandHistory;
    // Read before the loop, which brings the copy's size down to 0. A history of 3 entries gives
    // Size "3" and then 3 children, in the order they leave the front.
    list->attributes[xml::tags::Size] = strings::toString(copy.size());
    list->attributes[xml::tags::MaxSize] = strings::toString(copy.getMaxSize());
    while (copy.size() > 0)
    {
        // The front entry has to be converted before pop removes it.
        list->children.push_back(toXml(copy.front()));
        copy.pop();
    }
    return list;
}

} // namespace core
} // namespace qvk
