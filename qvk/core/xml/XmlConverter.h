#pragma once

#include <memory>
#include <string>

#include <boost/property_tree/ptree_fwd.hpp>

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

// Conversions between XML text, the element tree and the kit's values.
class XmlConverter
{
public:
    // Parses text into an element tree; null when the text yields no element
    // or does not parse.
    static std::unique_ptr<xml::XmlElement> toXml(const std::string& text);

    // One element from a parsed node; null when the node name is none of the
    // four element names.
    static std::unique_ptr<xml::XmlElement> toElement(const boost::property_tree::ptree& node,
                                                      const std::string& nodeName);
    static void readAttributes(const boost::property_tree::ptree& node, xml::XmlElement& element);
    static void readChildren(const boost::property_tree::ptree& node, xml::XmlObject& object);
    static void readChildren(const boost::property_tree::ptree& node, xml::XmlMessage& message);
    static void readChildren(const boost::property_tree::ptree& node, xml::XmlList& list);

    // Deepest element nesting that the text can reach; texts nested deeper
    // than maxNestingDepth are refused before they are parsed.
    static std::size_t nestingDepth(const std::string& text);
    static constexpr std::size_t maxNestingDepth = 256;
};

} // namespace core
} // namespace qvk
