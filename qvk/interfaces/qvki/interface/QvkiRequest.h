#pragma once

#include <memory>
#include <string>

#include "qvk/core/Attribute.h"
#include "qvk/core/xml/XmlObject.h"

namespace qvk
{
namespace interfaces
{
namespace qvki
{

// A request for a job: a root object named after the job with the request
// type, the Scan flag when scan is set, and the drive named by identifier
// under "Devices"/"Device" unless identifier is empty. The identifier kind
// ("Index", "Path" or "SerialNumber") follows from the text; a device path that
// begins with "PHYSICALDRIVE" gets the "\\.\" prefix, which identifier receives too.
std::unique_ptr<core::xml::XmlObject>
createRequest(const std::string& jobName, const std::string& requestType, bool scan, std::string& identifier);

// The same frame with the identifier property named identifierKind.
std::unique_ptr<core::xml::XmlObject> createRequest(const std::string& jobName,
                                                    const std::string& requestType, bool scan,
                                                    const std::string& identifier,
                                                    const std::string& identifierKind);

// Appends a "Devices" list holding one "Device"; nothing when identifier is empty.
void addDeviceList(core::xml::XmlObject& request, const std::string& identifier,
                   const std::string& identifierKind);

// Adds the attribute to the request's "Properties" object, creating it when absent.
void addProperty(core::xml::XmlObject& request, const core::Attribute& attribute);

// Appends the attribute, its value text replaced by value, to the root's own properties.
void addPropertyValue(core::xml::XmlObject& request, const core::Attribute& attribute,
                      const std::string& value);

} // namespace qvki
} // namespace interfaces
} // namespace qvk
