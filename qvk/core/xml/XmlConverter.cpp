#include "qvk/core/xml/XmlConverter.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "qvk/core/GlobalLogging.h"

namespace qvk
{
namespace core
{

namespace
{

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isElementNameChar(char c)
{
    return c != '\0' && !isSpace(c) && c != '/' && c != '>' && c != '?';
}

bool isAttributeNameChar(char c)
{
    return c != '\0' && !isSpace(c) && std::strchr("/<>=?!", c) == nullptr;
}

void skipSpace(const char*& p)
{
    while (isSpace(*p))
    {
        ++p;
    }
}

// Moves p behind the next occurrence of end; false when there is none.
bool skipPast(const char*& p, const char* end)
{
    const char* found = std::strstr(p, end);
    if (found == nullptr)
    {
        return false;
    }
    p = found + std::strlen(end);
    return true;
}

// A document type declaration ends at the first '>' outside brackets.
bool skipDoctype(const char*& p)
{
    while (*p != '>')
    {
        if (*p == '\0')
        {
            return false;
        }
        if (*p == '[')
        {
            ++p;
            int brackets = 1;
            while (brackets > 0)
            {
                if (*p == '\0')
                {
                    return false;
                }
                if (*p == '[')
                {
                    ++brackets;
                }
                else if (*p == ']')
                {
                    --brackets;
                }
                ++p;
            }
        }
        else
        {
            ++p;
        }
    }
    ++p;
    return true;
}

// Reads the rest of a start tag after its '<'. Returns 1 for a tag that opens
// an element, 0 for an empty-element tag, -1 for a tag the parser rejects.
int skipStartTag(const char*& p)
{
    const char* nameStart = p;
    while (isElementNameChar(*p))
    {
        ++p;
    }
    if (p == nameStart)
    {
        return -1;
    }
    skipSpace(p);
    while (isAttributeNameChar(*p))
    {
        while (isAttributeNameChar(*p))
        {
            ++p;
        }
        skipSpace(p);
        if (*p != '=')
        {
            return -1;
        }
        ++p;
        skipSpace(p);
        const char quote = *p;
        if (quote != '"' && quote != '\'')
        {
            return -1;
        }
        ++p;
        const char* close = std::strchr(p, quote);
        if (close == nullptr)
        {
            return -1;
        }
        p = close + 1;
        skipSpace(p);
    }
    if (*p == '>')
    {
        ++p;
        return 1;
    }
    if (*p == '/' && p[1] == '>')
    {
        p += 2;
        return 0;
    }
    return -1;
}

template <class Group> void fileGroupChildren(const boost::property_tree::ptree& node, Group& group)
{
    for (const auto& child : node)
    {
        auto element = XmlConverter::toElement(child.second, child.first);
        if (!element)
        {
            continue;
        }
        if (element->name == xml::XmlProperty::_type)
        {
            group.properties.emplace_back(static_cast<xml::XmlProperty*>(element.release()));
        }
        else if (element->name == xml::XmlList::_type)
        {
            group.lists.emplace_back(static_cast<xml::XmlList*>(element.release()));
        }
        else if (element->name == xml::XmlObject::_type)
        {
            group.objects.emplace_back(static_cast<xml::XmlObject*>(element.release()));
        }
    }
}

} // namespace

std::size_t XmlConverter::nestingDepth(const std::string& text)
{
    // Follows the parser's own reading of tags, comments, CDATA sections,
    // processing instructions and document type declarations, so that the
    // count is never lower than the depth the parser recurses to. The parser
    // stops at the first NUL, and so does this scan.
    const char* p = text.c_str();
    std::size_t depth = 0;
    std::size_t deepest = 0;
    while ((p = std::strchr(p, '<')) != nullptr)
    {
        ++p;
        if (*p == '/')
        {
            const char* close = std::strchr(p, '>');
            if (depth == 0 || close == nullptr)
            {
                break;
            }
            --depth;
            p = close + 1;
        }
        else if (*p == '?')
        {
            ++p;
            if (!skipPast(p, "?>"))
            {
                break;
            }
        }
        else if (*p == '!')
        {
            bool closed = false;
            if (p[1] == '-' && p[2] == '-')
            {
                p += 3;
                closed = skipPast(p, "-->");
            }
            else if (std::strncmp(p + 1, "[CDATA[", 7) == 0)
            {
                p += 8;
                closed = skipPast(p, "]]>");
            }
            else if (std::strncmp(p + 1, "DOCTYPE", 7) == 0 && isSpace(p[8]))
            {
                p += 9;
                closed = skipDoctype(p);
            }
            else
            {
                ++p;
                closed = skipPast(p, ">");
            }
            if (!closed)
            {
                break;
            }
        }
        else
        {
            const int kind = skipStartTag(p);
            if (kind < 0)
            {
                break;
            }
            deepest = std::max(deepest, depth + 1);
            if (kind == 1)
            {
                ++depth;
            }
        }
    }
    return deepest;
}

std::unique_ptr<xml::XmlElement> XmlConverter::toXml(const std::string& text)
{
    try
    {
        if (nestingDepth(text) > maxNestingDepth)
        {
            throw std::runtime_error("elements nested too deeply");
        }
        std::istringstream stream(text);
        boost::property_tree::ptree tree;
        boost::property_tree::read_xml(stream, tree, boost::property_tree::xml_parser::trim_whitespace);
        if (tree.empty())
        {
            return nullptr;
        }
        const auto& first = tree.front();
        return toElement(first.second, first.first);
    }
    catch (const std::exception&)
    {
        QVK_LOG(boost::log::trivial::error, "Unable to convert the given xml string to an XmlElement");
        QVK_LOG(boost::log::trivial::error, text);
        return nullptr;
    }
}

std::unique_ptr<xml::XmlElement> XmlConverter::toElement(const boost::property_tree::ptree& node,
                                                         const std::string& nodeName)
{
    if (nodeName == xml::XmlMessage::_type)
    {
        auto message = std::make_unique<xml::XmlMessage>();
        readAttributes(node, *message);
        readChildren(node, *message);
        return message;
    }
    if (nodeName == xml::XmlObject::_type)
    {
        auto object = std::make_unique<xml::XmlObject>();
        readAttributes(node, *object);
        readChildren(node, *object);
        return object;
    }
    if (nodeName == xml::XmlList::_type)
    {
        auto list = std::make_unique<xml::XmlList>();
        readAttributes(node, *list);
        readChildren(node, *list);
        return list;
    }
    if (nodeName == xml::XmlProperty::_type)
    {
        auto property = std::make_unique<xml::XmlProperty>();
        readAttributes(node, *property);
        return property;
    }
    return nullptr;
}

void XmlConverter::readAttributes(const boost::property_tree::ptree& node, xml::XmlElement& element)
{
    element.setAttributes(node);
}

void XmlConverter::readChildren(const boost::property_tree::ptree& node, xml::XmlObject& object)
{
    fileGroupChildren(node, object);
}

void XmlConverter::readChildren(const boost::property_tree::ptree& node, xml::XmlMessage& message)
{
    fileGroupChildren(node, message);
}

void XmlConverter::readChildren(const boost::property_tree::ptree& node, xml::XmlList& list)
{
    for (const auto& child : node)
    {
        auto element = toElement(child.second, child.first);
        if (element && element->name == xml::XmlObject::_type)
        {
            list.children.push_back(std::move(element));
        }
    }
}

} // namespace core
} // namespace qvk
