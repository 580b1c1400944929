/*
 * Keeps an element's attributes in a map sorted by name and gives the four element kinds their
 * shared means to fill, search, copy, write and wipe it. Values come in from a parsed Boost
 * property tree through setAttributes and go out through writeAttributes, which escapes them on
 * the way. toXmlString starts the document text, then the element's virtual toXml appends the
 * element and its children to the same string.
 */
#include "qvk/core/xml/XmlElement.h"

#include <boost/property_tree/ptree.hpp>

#include "qvk/core/Memory.h"

namespace qvk
{
namespace core
{
namespace xml
{

namespace
{
const char* const XML_DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
// Boost's XML reader gathers the attributes of a node in a child of this name, one entry per
// attribute.
const char* const ATTRIBUTE_NODE = "<xmlattr>";
} // namespace

XmlElement::XmlElement(const std::string& elementName) : name(elementName) {}

XmlElement::~XmlElement()
{
    // Derived destructors run first, so child elements are already gone when this element's own
    // values are wiped. Copies made by clone() or find() are wiped in the same way when they are
    // destroyed.
    clearAttributes();
}

std::string XmlElement::getAttribute(const std::string& key) const
{
    auto it = attributes.find(key);
    return it == attributes.end() ? std::string() : it->second;
}

void XmlElement::setAttributes(const boost::property_tree::ptree& node)
{
    auto attributeNode = node.find(ATTRIBUTE_NODE);
    if (attributeNode == node.not_found())
    {
        return;
    }
    // Adds to the attributes already present: a name found in both is overwritten, other earlier
    // ones stay.
    for (const auto& entry : attributeNode->second)
    {
        attributes[entry.first] = entry.second.data();
    }
}

void XmlElement::setAttributes(boost::property_tree::ptree&& node)
{
    auto attributeNode = node.find(ATTRIBUTE_NODE);
    if (attributeNode == node.not_found())
    {
        return;
    }
    for (auto& entry : attributeNode->second)
    {
        // Answers list their attributes in name order: the end is then the right place.
        attributes.insert_or_assign(attributes.end(), entry.first, std::move(entry.second.data()));
    }
}

void XmlElement::clearAttributes()
{
    for (auto& entry : attributes)
    {
        // The wipe has to come before clear(), which frees the strings. Names are not wiped, only
        // values.
        Memory::clearString(entry.second);
    }
    attributes.clear();
}

std::vector<std::unique_ptr<XmlElement>> XmlElement::find(const std::string& type, const std::string& key,
                                                          const std::string& value, std::uint8_t) const
{
    std::vector<std::unique_ptr<XmlElement>> found;
    // The depth is ignored, so a kind without its own find, such as XmlProperty, is tested even
    // when its parent passes down 0.
    if (matches(type, key, value))
    {
        found.push_back(clone());
    }
    return found;
}

bool XmlElement::matches(const std::string& type, const std::string& key, const std::string& value) const
{
    // An empty type accepts every element kind.
    if (!type.empty() && type != name)
    {
        return false;
    }
    // An absent attribute reads as "", so a non-empty key with an empty value also matches
    // elements that lack the attribute.
    return key.empty() || getAttribute(key) == value;
}

void XmlElement::writeAttributes(std::string& out) const
{
    // The map order makes the output independent of the order in which attributes were set.
    for (const auto& entry : attributes)
    {
        out += ' ';
        out += entry.first;
        out += "=\"";
        escapeAttributeValue(entry.second, out);
        out += '"';
    }
}

void XmlElement::copyAttributesTo(XmlElement& other) const
{
    other.attributes = attributes;
}

void escapeAttributeValue(const std::string& value, std::string& out)
{
    // One pass over the input, so the ampersands of the entities just written are not escaped
    // again: a<b&c becomes a&lt;b&amp;c.
    for (char c : value)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
            break;
        }
    }
}

std::string toXmlString(const XmlElement& element)
{
    // The declaration is added here and not in toXml, because toXml also runs for nested elements
    // and a document may carry it only once.
    std::string text(XML_DECLARATION);
    element.toXml(text);
    return text;
}

} // namespace xml

namespace strings
{
std::string toString(const xml::XmlElement& element)
{
    return xml::toXmlString(element);
}
} // namespace strings

} // namespace core
} // namespace qvk
