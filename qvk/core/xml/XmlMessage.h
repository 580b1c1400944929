#pragma once

#include "qvk/core/xml/XmlElement.h"
#include "qvk/core/xml/XmlList.h"
#include "qvk/core/xml/XmlObject.h"
#include "qvk/core/xml/XmlProperty.h"

namespace qvk
{
namespace core
{
namespace xml
{

// A message: holds properties, lists and objects like an XmlObject, under the
// tag "Message".
class XmlMessage : public XmlElement
{
public:
    inline static const std::string _type{"Message"};

    XmlMessage();
    ~XmlMessage() override;

    std::string& toXml(std::string& out) const override;
    std::vector<std::unique_ptr<XmlElement>> find(const std::string& type, const std::string& key,
                                                  const std::string& value,
                                                  std::uint8_t depth) const override;
    std::unique_ptr<XmlElement> clone() const override;
    bool isEmpty() const override;

    std::unique_ptr<XmlMessage> copy() const;

    std::vector<std::unique_ptr<XmlList>> lists;
    std::vector<std::unique_ptr<XmlProperty>> properties;
    std::vector<std::unique_ptr<XmlObject>> objects;
};

} // namespace xml
} // namespace core
} // namespace qvk
