/*
 * Turns the text of a request into a Request record. The text is screened for zero bytes and deep
 * nesting, then parsed into a property tree, whose single root Object is copied into plain fields.
 * Children of an unexpected shape are skipped instead of refused, and a missing attribute reads as
 * empty text. The record is written after the root has been accepted, so a failed parse leaves it
 * untouched. Lists are appended to, so the caller should pass a fresh Request.
 */
#include "standin/Request.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <vector>

namespace zemta
{
namespace standin
{
namespace
{

using boost::property_tree::ptree;

// Elements open at one time: the 32nd still passes, the 33rd is refused.
constexpr int MAX_DEPTH = 32;

// Element nesting of the text, counted without parsing, so that a deeply nested text never
// reaches the recursive parser.
bool nestingWithin(const std::string& text, int limit)
{
    // Start tags add one, end tags take one away. "<a><b/></a>" goes to 1, stays there for the
    // self-closing b and returns to 0.
    int depth = 0;
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos)
    {
        ++i;
        if (i >= text.size())
        {
            return true;
        }
        char next = text[i];
        bool closing = next == '/';
        bool special = next == '?' || next == '!';
        // Holds the open quote character, so that the '>' in a="x>y" does not end the tag.
        char quote = 0;
        std::size_t end = i;
        for (; end < text.size(); ++end)
        {
            char c = text[end];
            if (quote)
            {
                if (c == quote)
                {
                    quote = 0;
                }
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
            }
            else if (c == '>')
            {
                break;
            }
        }
        if (end >= text.size())
        {
            return true; // unterminated: the parser rejects it
        }
        // end is at least 1 here because i was moved past the '<', so end - 1 stays inside the
        // text.
        bool selfClosing = text[end - 1] == '/';
        if (closing)
        {
            --depth;
        }
        else if (!special && !selfClosing)
        {
            if (++depth > limit)
            {
                return false;
            }
        }
        i = end + 1;
    }
    return true;
}

// What read_xml with trim_whitespace reads, parsed from a copy of the text instead of a stream.
void readXml(const std::string& text, ptree& document)
{
    namespace rapidxml = boost::property_tree::detail::rapidxml;
    // The parser works in place: it writes into the buffer and needs a closing zero, hence the
    // copy. Its nodes point into the buffer, so the buffer must outlive parsed.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    rapidxml::xml_document<char> parsed;
    // Comments are kept as nodes, which is why parseRequest meets "<xmlcomment>" entries and has
    // to skip them.
    parsed.parse<rapidxml::parse_normalize_whitespace | rapidxml::parse_trim_whitespace |
                 rapidxml::parse_comment_nodes>(buffer.data());
    for (rapidxml::xml_node<char>* child = parsed.first_node(); child != nullptr;
         child = child->next_sibling())
    {
        boost::property_tree::xml_parser::read_xml_node(child, document,
                                                        boost::property_tree::xml_parser::trim_whitespace);
    }
}

// The tree splits its paths at dots, so the name must not contain one.
std::string attribute(const ptree& node, const char* name)
{
    return node.get<std::string>(std::string("<xmlattr>.") + name, "");
}

// Tells a missing attribute from an empty one, which attribute() reports alike.
bool hasAttribute(const ptree& node, const char* name)
{
    return static_cast<bool>(node.get_child_optional(std::string("<xmlattr>.") + name));
}

RequestProperty readProperty(const ptree& node)
{
    RequestProperty property;
    property.name = attribute(node, "name");
    property.type = attribute(node, "type");
    property.hasValue = hasAttribute(node, "value");
    property.value = attribute(node, "value");
    return property;
}

} // namespace

const RequestProperty* Request::rootProperty(const std::string& name) const
{
    for (const RequestProperty& property : rootProperties)
    {
        if (property.name == name)
        {
            return &property;
        }
    }
    return nullptr;
}

ParseOutcome parseRequest(const std::string& text, Request& request)
{
    if (text.empty())
    {
        return ParseOutcome::Empty;
    }
    // The parser stops at the first zero byte, so whatever follows one would be dropped without
    // notice. The depth check has to come before readXml, which recurses into the elements.
    if (text.find('\0') != std::string::npos || !nestingWithin(text, MAX_DEPTH))
    {
        return ParseOutcome::NotXml;
    }
    ptree document;
    try
    {
        readXml(text, document);
    }
    catch (const std::exception&)
    {
        return ParseOutcome::NotXml;
    }

    const ptree* root = nullptr;
    for (const auto& [name, child] : document)
    {
        if (name == "<xmlcomment>")
        {
            continue;
        }
        // A second root element is refused even when it is an Object too.
        if (name != "Object" || root != nullptr)
        {
            return ParseOutcome::NotRequest;
        }
        root = &child;
    }
    if (root == nullptr)
    {
        return ParseOutcome::NotRequest;
    }

    request.job = attribute(*root, "name");
    request.type = attribute(*root, "type");
    for (const auto& [name, child] : *root)
    {
        if (name == "Property")
        {
            request.rootProperties.push_back(readProperty(child));
        }
        else if (name == "List" && attribute(child, "name") == "Devices")
        {
            request.hasDevices = true;
            for (const auto& [deviceName, device] : child)
            {
                if (deviceName != "Object")
                {
                    continue;
                }
                DeviceIdentifier identifier;
                for (const auto& [propertyName, property] : device)
                {
                    if (propertyName == "Property")
                    {
                        // The first Property names the device and the rest are passed over. A
                        // device without one is still added, with an empty kind, so that the list
                        // keeps one entry per Object.
                        identifier.kind = attribute(property, "name");
                        identifier.value = attribute(property, "value");
                        break;
                    }
                }
                request.devices.push_back(identifier);
            }
        }
        else if (name == "Object" && attribute(child, "name") == "Properties")
        {
            request.hasProperties = true;
            for (const auto& [propertyName, property] : child)
            {
                if (propertyName == "Property")
                {
                    request.properties.push_back(readProperty(property));
                }
            }
        }
    }
    return ParseOutcome::Parsed;
}

} // namespace standin
} // namespace zemta
