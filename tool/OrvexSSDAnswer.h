// Reading the elements of an Interface answer: what the answer conversion and the dumps share.
#pragma once

#include "qvk/core/Strings.h"
#include "qvk/core/xml/XmlConstants.h"
#include "qvk/core/xml/XmlElement.h"
#include "qvk/core/xml/XmlMessage.h"
#include "qvk/core/xml/XmlObject.h"

#include <memory>
#include <string>
#include <vector>

namespace zemta
{
namespace orvexssd
{
namespace answer
{

// The attribute's value where it is stored; an empty text when it is absent.
inline const std::string& attributeValue(const qvk::core::xml::XmlElement& element, const std::string& key)
{
    static const std::string none;
    const auto found = element.attributes.find(key);
    return found == element.attributes.end() ? none : found->second;
}

// Whether the element's category is the given one, without regard to case.
inline bool hasCategory(const qvk::core::xml::XmlElement& element, const std::string& category)
{
    return qvk::core::strings::equals(attributeValue(element, qvk::core::xml::tags::Category), category,
                                      true);
}

// The first child object of the answer root whose category is "output"; null when there is none.
inline const qvk::core::xml::XmlObject* findOutputObject(const qvk::core::xml::XmlElement& root)
{
    const std::vector<std::unique_ptr<qvk::core::xml::XmlObject>>* objects = nullptr;
    if (const auto* object = dynamic_cast<const qvk::core::xml::XmlObject*>(&root))
    {
        objects = &object->objects;
    }
    else if (const auto* message = dynamic_cast<const qvk::core::xml::XmlMessage*>(&root))
    {
        objects = &message->objects;
    }
    if (objects == nullptr)
    {
        return nullptr;
    }
    for (const auto& object : *objects)
    {
        if (hasCategory(*object, qvk::core::xml::categories::Output))
        {
            return object.get();
        }
    }
    return nullptr;
}

} // namespace answer
} // namespace orvexssd
} // namespace zemta
