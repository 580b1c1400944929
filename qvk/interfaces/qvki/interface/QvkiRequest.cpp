/*
 * Builds the XML object tree of a job request. Both createRequest forms start from the same root
 * and differ in how the drive's identifier kind is found: one derives it from the text, the other
 * takes it from the caller. The add functions then extend a request in place, and what they create
 * is owned by the request.
 */
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"

#include "qvk/core/AttributeTypes.h"
#include "qvk/core/Strings.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/features/FeatureProperties.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"

namespace qvk
{
namespace interfaces
{
namespace qvki
{

namespace
{

namespace cx = qvk::core::xml;

const char* const PHYSICAL_DRIVE = "PHYSICALDRIVE";
const char* const DEVICE_PATH_PREFIX = "\\\\.\\";
const char* const SCAN_VALUE = "true";

std::unique_ptr<cx::XmlObject> createRoot(const std::string& jobName, const std::string& requestType,
                                          bool scan)
{
    auto root = std::make_unique<cx::XmlObject>();
    root->attributes[cx::tags::Name] = jobName;
    root->attributes[cx::tags::Type] = requestType;
    if (scan)
    {
        addPropertyValue(*root, qvk::features::properties::Scan(), SCAN_VALUE);
    }
    return root;
}

// The order of the tests decides the kind: "3" is an Index, "PHYSICALDRIVE3" a Path, and what
// matches neither is a SerialNumber. A serial number made up of digits would therefore be taken as
// an index; the createRequest form with an explicit kind avoids that.
std::string identifierKindOf(std::string& identifier)
{
    if (core::strings::isDigits(identifier))
    {
        return cx::identifiers::Index;
    }
    if (core::strings::contains(identifier, PHYSICAL_DRIVE, true))
    {
        // A path that already carries the prefix contains the word but does not start with it, so
        // the prefix is not added twice.
        if (core::strings::startsWith(identifier, PHYSICAL_DRIVE, true))
        {
            identifier = DEVICE_PATH_PREFIX + identifier;
        }
        return cx::identifiers::Path;
    }
    return cx::identifiers::SerialNumber;
}

} // namespace

std::unique_ptr<cx::XmlObject> createRequest(const std::string& jobName, const std::string& requestType,
                                             bool scan, std::string& identifier)
{
    auto root = createRoot(jobName, requestType, scan);
    if (!identifier.empty())
    {
        // This call may rewrite identifier, so the device list and the caller both see the
        // prefixed path.
        const std::string kind = identifierKindOf(identifier);
        addDeviceList(*root, identifier, kind);
    }
    return root;
}

std::unique_ptr<cx::XmlObject> createRequest(const std::string& jobName, const std::string& requestType,
                                             bool scan, const std::string& identifier,
                                             const std::string& identifierKind)
{
    auto root = createRoot(jobName, requestType, scan);
    addDeviceList(*root, identifier, identifierKind);
    return root;
}

void addDeviceList(cx::XmlObject& request, const std::string& identifier, const std::string& identifierKind)
{
    if (identifier.empty())
    {
        return;
    }
    auto property = std::make_unique<cx::XmlProperty>();
    property->attributes[cx::tags::Name] = identifierKind;
    property->attributes[cx::tags::Value] = identifier;
    property->attributes[cx::tags::Category] = cx::categories::Attribute;
    property->attributes[cx::tags::Type] = core::types::string();

    auto device = std::make_unique<cx::XmlObject>();
    device->attributes[cx::tags::Name] = cx::identifiers::Device;
    device->properties.push_back(std::move(property));

    // Each call adds a list of its own, so a second call leaves two "Devices" lists in the
    // request.
    auto devices = std::make_unique<cx::XmlList>();
    devices->attributes[cx::tags::Name] = cx::identifiers::Devices;
    devices->children.push_back(std::move(device));
    request.lists.push_back(std::move(devices));
}

void addProperty(cx::XmlObject& request, const core::Attribute& attribute)
{
    auto property = core::XmlConverter::toXml(attribute);
    for (auto& object : request.objects)
    {
        if (object->getAttribute(cx::tags::Name) == xml::tags::names::Properties)
        {
            object->properties.push_back(std::move(property));
            // The property has been moved away, so the search must end at the first match.
            return;
        }
    }
    auto properties = std::make_unique<cx::XmlObject>();
    properties->attributes[cx::tags::Name] = xml::tags::names::Properties;
    properties->properties.push_back(std::move(property));
    request.objects.push_back(std::move(properties));
}

void addPropertyValue(cx::XmlObject& request, const core::Attribute& attribute, const std::string& value)
{
    auto property = core::XmlConverter::toXml(attribute);
    // Set after the conversion, so this text replaces whatever value the attribute brought along.
    property->attributes[cx::tags::Value] = value;
    request.properties.push_back(std::move(property));
}

} // namespace qvki
} // namespace interfaces
} // namespace qvk
