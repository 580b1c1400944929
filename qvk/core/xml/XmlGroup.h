#pragma once

// Operations shared by the two element kinds that hold properties, lists and
// objects (XmlObject and XmlMessage). Internal to the XML element classes.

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

} // namespace group
} // namespace xml
} // namespace core
} // namespace qvk
