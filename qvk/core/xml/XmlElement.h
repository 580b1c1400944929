#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/property_tree/ptree_fwd.hpp>

namespace qvk
{
namespace core
{
namespace xml
{

// Base of the four element kinds of the kit's XML tree. An element carries
// attributes and child elements only, never character data.
class XmlElement
{
public:
    virtual ~XmlElement();

    XmlElement(const XmlElement&) = delete;
    XmlElement& operator=(const XmlElement&) = delete;

    std::string getName() const { return name; }

    // The value of an attribute; "" when it is absent.
    std::string getAttribute(const std::string& key) const;

    // Copies the "<xmlattr>" entries of a parsed node (the last of a repeated name wins).
    void setAttributes(const boost::property_tree::ptree& node);
    // The same, moving the values out of the node.
    void setAttributes(boost::property_tree::ptree&& node);

    // Wipes every attribute value, then removes all attributes.
    void clearAttributes();

    // Appends this element's text to out and returns out.
    virtual std::string& toXml(std::string& out) const = 0;

    // Clones of the matching elements of the subtree, in pre-order. The base
    // version tests this element only.
    virtual std::vector<std::unique_ptr<XmlElement>> find(const std::string& type, const std::string& key,
                                                          const std::string& value, std::uint8_t depth) const;

    virtual std::unique_ptr<XmlElement> clone() const = 0;

    virtual bool isEmpty() const = 0;

    const std::string name;
    std::map<std::string, std::string> attributes;

protected:
    explicit XmlElement(const std::string& elementName);

    bool matches(const std::string& type, const std::string& key, const std::string& value) const;
    void writeAttributes(std::string& out) const;
    void copyAttributesTo(XmlElement& other) const;
};

using XmlElementPtr = std::unique_ptr<XmlElement>;
using XmlElements = std::vector<XmlElementPtr>;

// Appends value to out with &, <, >, " and ' replaced by their entities.
void escapeAttributeValue(const std::string& value, std::string& out);

// The XML declaration followed by the element's text, all on one line.
std::string toXmlString(const XmlElement& element);

} // namespace xml

namespace strings
{
// The document text of a tree (same as xml::toXmlString).
std::string toString(const xml::XmlElement& element);
} // namespace strings

} // namespace core
} // namespace qvk
