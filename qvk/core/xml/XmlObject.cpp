/*
 * Implements the object element, which writes its own tags and relies on the group templates to
 * write, search and copy its properties, lists and nested objects. It also edits properties by
 * name: addProperty appends one, removeProperty drops one from this object, and removeProperties
 * applies a set of names to the object and its nested objects.
 */
#include "qvk/core/xml/XmlObject.h"

#include "qvk/core/xml/XmlConstants.h"
#include "qvk/core/xml/XmlGroup.h"

namespace qvk
{
namespace core
{
namespace xml
{

XmlObject::XmlObject() : XmlElement(_type) {}

XmlObject::XmlObject(const std::string& nameValue, const std::string& description, const std::string& value)
    : XmlElement(_type)
{
    // The three entries are set even when the arguments are empty, so an object built this way is
    // not isEmpty().
    attributes[tags::Name] = nameValue;
    attributes[tags::Description] = description;
    attributes[tags::Value] = value;
}

XmlObject::~XmlObject()
{
    group::destroyChildren(*this);
}

std::string& XmlObject::toXml(std::string& out) const
{
    out += '<';
    out += _type;
    writeAttributes(out);
    out += '>';
    // Children are grouped by kind, so the order in which different kinds were added is not kept
    // in the text.
    group::writeChildren(*this, out);
    out += "</";
    out += _type;
    out += '>';
    return out;
}

std::vector<std::unique_ptr<XmlElement>> XmlObject::find(const std::string& type, const std::string& key,
                                                         const std::string& value, std::uint8_t depth) const
{
    std::vector<std::unique_ptr<XmlElement>> found;
    // Must precede the subtraction below, which would turn 0 into 255.
    if (depth == 0)
    {
        return found;
    }
    found = XmlElement::find(type, key, value, depth);
    group::findInChildren(*this, type, key, value, static_cast<std::uint8_t>(depth - 1), found);
    return found;
}

std::unique_ptr<XmlElement> XmlObject::clone() const
{
    return copy();
}

std::unique_ptr<XmlObject> XmlObject::copy() const
{
    auto object = std::make_unique<XmlObject>();
    copyAttributesTo(*object);
    group::copyChildren(*this, *object);
    return object;
}

bool XmlObject::isEmpty() const
{
    return attributes.empty() && group::hasNoChildren(*this);
}

void XmlObject::addProperty(const std::string& nameValue, const std::string& description,
                            const std::string& value)
{
    // No check for an existing name: adding the same name twice keeps both, and removeProperty
    // then takes out only the earlier one.
    auto property = std::make_unique<XmlProperty>();
    property->attributes[tags::Name] = nameValue;
    property->attributes[tags::Description] = description;
    property->attributes[tags::Value] = value;
    properties.push_back(std::move(property));
}

bool XmlObject::removeProperty(const std::string& nameValue)
{
    for (auto it = properties.begin(); it != properties.end(); ++it)
    {
        // A property without a name attribute reads as "", so an empty nameValue removes the first
        // unnamed one.
        if ((*it)->getAttribute(tags::Name) == nameValue)
        {
            (*it)->clearAttributes();
            // erase() invalidates the iterator, so the loop must be left at once.
            properties.erase(it);
            return true;
        }
    }
    return false;
}

void XmlObject::removeProperties(const std::vector<std::string>& names)
{
    for (const auto& nameValue : names)
    {
        for (auto it = properties.begin(); it != properties.end(); ++it)
        {
            // Looks the name up in place, where getAttribute would return a copy of it for every
            // property tested. A missing name still counts as "".
            const auto name = (*it)->attributes.find(tags::Name);
            if (name != (*it)->attributes.end() ? name->second == nameValue : nameValue.empty())
            {
                properties.erase(it);
                // Ends the search for this entry of names only. A name listed twice removes two
                // properties: A, A applied to A, B, A leaves B.
                break;
            }
        }
    }
    for (auto& object : objects)
    {
        // Each nested object gets the full list again, so a name already removed here is also
        // removed once in each of them.
        object->removeProperties(names);
    }
}

} // namespace xml
} // namespace core
} // namespace qvk
