// The request documents the tool is expected to send, and reading the ones it sent.
#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <vector>

namespace e2e
{

// Parses XML text; throws when it is not well-formed.
boost::property_tree::ptree parseXml(const std::string& text);
bool wellFormedXml(const std::string& text);

// The value of the root property of that name in a request ("" when absent).
std::string rootPropertyValue(const std::string& request, const std::string& name);

// Builders of the expected request text.
std::string scanProperty();
std::string supportedProductsProperty(const std::string& joinedNames);
std::string moduleDirsProperty();
std::string deviceList(const std::string& kind, const std::string& value);
std::string wantedProperties(const std::vector<std::string>& names);
std::string requestText(const std::string& job, const std::string& type, const std::string& rootExtras,
                        const std::string& supportedProducts, const std::string& devices,
                        const std::string& properties);

} // namespace e2e
