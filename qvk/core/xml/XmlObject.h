#pragma once

#include "qvk/core/xml/XmlElement.h"
#include "qvk/core/xml/XmlList.h"
#include "qvk/core/xml/XmlProperty.h"

namespace qvk
{
namespace core
{
namespace xml
{

// An element holding properties, lists and nested objects, each kind kept in
// its own vector in insertion order.
class XmlObject : public XmlElement
{
public:
    inline static const std::string _type{"Object"};

    XmlObject();
    XmlObject(const std::string& nameValue, const std::string& description, const std::string& value);
    ~XmlObject() override;

    std::string& toXml(std::string& out) const override;
    std::vector<std::unique_ptr<XmlElement>> find(const std::string& type, const std::string& key,
                                                  const std::string& value,
                                                  std::uint8_t depth) const override;
    std::unique_ptr<XmlElement> clone() const override;
    bool isEmpty() const override;

    std::unique_ptr<XmlObject> copy() const;

    void addProperty(const std::string& nameValue, const std::string& description, const std::string& value);

    // Removes the first own property whose "name" is exactly nameValue.
    bool removeProperty(const std::string& nameValue);

    // For each name, removes the first own property of that name, then does the
    // same in every nested object (lists are not visited).
    void removeProperties(const std::vector<std::string>& names);

    std::vector<std::unique_ptr<XmlList>> lists;
    std::vector<std::unique_ptr<XmlProperty>> properties;
    std::vector<std::unique_ptr<XmlObject>> objects;
};

} // namespace xml
} // namespace core
} // namespace qvk
