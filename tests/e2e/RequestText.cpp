/*
 * Builds the request XML a test expects by joining string fragments, and parses captured requests
 * to read values back out of them. requestText assembles the whole document from the property
 * builders here plus the device and property blocks its caller supplies, for instance from
 * deviceList and wantedProperties. Tests compare the result with the captured text as a whole, so
 * attribute order and spacing count. The builders escape nothing: a value holding markup
 * characters must come in already escaped.
 */
#include "e2e/RequestText.h"

#include "e2e/ZemtaRunner.h"

#include <boost/property_tree/xml_parser.hpp>

#include <sstream>

namespace pt = boost::property_tree;

namespace e2e
{

pt::ptree parseXml(const std::string& text)
{
    std::istringstream stream(text);
    pt::ptree tree;
    pt::read_xml(stream, tree);
    return tree;
}

bool wellFormedXml(const std::string& text)
{
    try
    {
        parseXml(text);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

std::string rootPropertyValue(const std::string& request, const std::string& name)
{
    // Malformed text, or a root other than Object, throws instead of giving an empty string. The
    // first match wins, and nested properties are not searched.
    const pt::ptree tree = parseXml(request);
    for (const auto& [tag, child] : tree.get_child("Object"))
    {
        if (tag == "Property" && child.get<std::string>("<xmlattr>.name", "") == name)
        {
            return child.get<std::string>("<xmlattr>.value", "");
        }
    }
    return "";
}

std::string scanProperty()
{
    return "<Property category=\"attribute\" displayName=\"Scan\" name=\"Scan\" size=\"0\" type=\"boolean\" "
           "value=\"true\"/>";
}

std::string supportedProductsProperty(const std::string& joinedNames)
{
    // The size is one more than the length of the joined list: A~B gives 4, an empty list gives 1.
    return "<Property category=\"attribute\" displayName=\"Supported Products\" name=\"SupportedProducts\" "
           "size=\"" +
           std::to_string(joinedNames.size() + 1) + "\" type=\"vectorOfStrings\" value=\"" + joinedNames +
           "\"/>";
}

std::string moduleDirsProperty()
{
    return "<Property category=\"attribute\" displayName=\"Additional Module Directories\" "
           "name=\"AdditionalModuleDirs\" size=\"0\" type=\"vectorOfStrings\" value=\"" +
           homeDir() + "FirmwareModules\"/>";
}

std::string deviceList(const std::string& kind, const std::string& value)
{
    return "<List name=\"Devices\"><Object name=\"Device\"><Property category=\"attribute\" name=\"" + kind +
           "\" type=\"string\" value=\"" + value + "\"/></Object></List>";
}

std::string wantedProperties(const std::vector<std::string>& names)
{
    std::string text = "<Object name=\"Properties\">";
    for (const std::string& name : names)
    {
        text += "<Property category=\"attribute\" displayName=\"\" name=\"" + name +
                "\" size=\"0\" type=\"string\" value=\"\"/>";
    }
    return text + "</Object>";
}

std::string requestText(const std::string& job, const std::string& type, const std::string& rootExtras,
                        const std::string& supportedProducts, const std::string& devices,
                        const std::string& properties)
{
    // The order of the pieces is part of the expected text: root properties, then devices, then
    // wanted properties.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"" + job + "\" type=\"" + type + "\">" +
           scanProperty() + rootExtras + supportedProductsProperty(supportedProducts) + moduleDirsProperty() +
           devices + properties + "</Object>";
}

} // namespace e2e
