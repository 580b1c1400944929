// A request document of the Interface protocol, read into plain records.
#pragma once

#include <string>
#include <vector>

namespace zemta
{
namespace standin
{

struct RequestProperty
{
    std::string name;
    std::string type;
    std::string value;
    bool hasValue = false;
};

struct DeviceIdentifier
{
    std::string kind; // "Index", "Path", "SerialNumber" or whatever the request named
    std::string value;
};

struct Request
{
    std::string job;
    std::string type;
    std::vector<RequestProperty> rootProperties;
    bool hasDevices = false;
    std::vector<DeviceIdentifier> devices; // one per Device object; an empty kind when it held none
    bool hasProperties = false;
    std::vector<RequestProperty> properties;

    // The first root property of that name (exact), or null.
    const RequestProperty* rootProperty(const std::string& name) const;
};

enum class ParseOutcome
{
    Parsed,
    Empty,     // no text at all
    NotXml,    // not a well-formed document, or nested too deeply
    NotRequest // well-formed, but its root is not one Object element
};

ParseOutcome parseRequest(const std::string& text, Request& request);

} // namespace standin
} // namespace zemta
