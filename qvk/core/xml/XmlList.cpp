/*
 * Implements the list element by walking its children in order and calling their virtual methods,
 * so a list can mix element kinds. Writing appends each child between the list's tags, searching
 * collects clones from the list and then from each child, and copying rebuilds the whole subtree.
 */
#include "qvk/core/xml/XmlList.h"

namespace qvk
{
namespace core
{
namespace xml
{

XmlList::XmlList() : XmlElement(_type) {}

XmlList::~XmlList()
{
    children.clear();
}

std::string& XmlList::toXml(std::string& out) const
{
    out += '<';
    out += _type;
    writeAttributes(out);
    out += '>';
    for (const auto& child : children)
    {
        child->toXml(out);
    }
    out += "</";
    out += _type;
    out += '>';
    return out;
}

std::vector<std::unique_ptr<XmlElement>> XmlList::find(const std::string& type, const std::string& key,
                                                       const std::string& value, std::uint8_t depth) const
{
    std::vector<std::unique_ptr<XmlElement>> found;
    // Ends the descent, and keeps depth - 1 below from wrapping from 0 to 255.
    if (depth == 0)
    {
        return found;
    }
    found = XmlElement::find(type, key, value, depth);
    for (const auto& child : children)
    {
        // With depth 1 the children receive 0: nested lists, objects and messages then return
        // nothing, but properties are still tested.
        auto below = child->find(type, key, value, static_cast<std::uint8_t>(depth - 1));
        for (auto& element : below)
        {
            found.push_back(std::move(element));
        }
    }
    return found;
}

std::unique_ptr<XmlElement> XmlList::clone() const
{
    return copy();
}

std::unique_ptr<XmlList> XmlList::copy() const
{
    auto list = std::make_unique<XmlList>();
    copyAttributesTo(*list);
    list->children.reserve(children.size());
    for (const auto& child : children)
    {
        // The virtual clone() keeps each child's own kind; copy() is not part of the base
        // interface.
        list->children.push_back(child->clone());
    }
    return list;
}

bool XmlList::isEmpty() const
{
    return attributes.empty() && children.empty();
}

} // namespace xml
} // namespace core
} // namespace qvk
