#pragma once

// Operations shared by the two element kinds that hold properties, lists and
// objects (XmlObject and XmlMessage). Internal to the XML element classes.

#include "qvk/core/xml/XmlElement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qvk
{
namespace core
{
namespace xml
{
namespace group
{

// Properties first, then lists, then objects, whatever the order of insertion.
template <class Group> void writeChildren(const Group& group, std::string& out)
{
    for (const auto& property : group.properties)
    {
        property->toXml(out);
    }
    for (const auto& list : group.lists)
    {
        list->toXml(out);
    }
    for (const auto& object : group.objects)
    {
        object->toXml(out);
    }
}

template <class Vector>
void appendFound(const Vector& elements, const std::string& type, const std::string& key,
                 const std::string& value, std::uint8_t depth,
                 std::vector<std::unique_ptr<XmlElement>>& found)
{
    for (const auto& element : elements)
    {
        auto below = element->find(type, key, value, depth);
        for (auto& match : below)
        {
            found.push_back(std::move(match));
        }
    }
}

// Children are searched as objects, then lists, then properties.
template <class Group>
void findInChildren(const Group& group, const std::string& type, const std::string& key,
                    const std::string& value, std::uint8_t depth,
                    std::vector<std::unique_ptr<XmlElement>>& found)
{
    appendFound(group.objects, type, key, value, depth, found);
    appendFound(group.lists, type, key, value, depth, found);
    appendFound(group.properties, type, key, value, depth, found);
}

template <class Group> void copyChildren(const Group& from, Group& to)
{
    for (const auto& property : from.properties)
    {
        to.properties.push_back(property->copy());
    }
    for (const auto& list : from.lists)
    {
        to.lists.push_back(list->copy());
    }
    for (const auto& object : from.objects)
    {
        to.objects.push_back(object->copy());
    }
}

template <class Group> void destroyChildren(Group& group)
{
    group.objects.clear();
    group.properties.clear();
    group.lists.clear();
}

template <class Group> bool hasNoChildren(const Group& group)
{
    return group.lists.empty() && group.properties.empty() && group.objects.empty();
}

// The element's text: its tag with its attributes, its children, the closing tag.
template <class Group> std::string& toXml(const Group& group, std::string& out)
{
    out += '<';
    out += Group::_type;
    group.writeAttributes(out);
    out += '>';
    writeChildren(group, out);
    out += "</";
    out += Group::_type;
    out += '>';
    return out;
}

// Clones of the matching elements down to depth levels, this element first.
template <class Group>
std::vector<std::unique_ptr<XmlElement>> find(const Group& group, const std::string& type,
                                              const std::string& key, const std::string& value,
                                              std::uint8_t depth)
{
    std::vector<std::unique_ptr<XmlElement>> found;
    if (depth == 0)
    {
        return found;
    }
    found = group.XmlElement::find(type, key, value, depth);
    findInChildren(group, type, key, value, static_cast<std::uint8_t>(depth - 1), found);
    return found;
}

template <class Group> std::unique_ptr<Group> copy(const Group& group)
{
    auto copied = std::make_unique<Group>();
    group.copyAttributesTo(*copied);
    copyChildren(group, *copied);
    return copied;
}

template <class Group> bool isEmpty(const Group& group)
{
    return group.attributes.empty() && hasNoChildren(group);
}

} // namespace group
} // namespace xml
} // namespace core
} // namespace qvk
