#pragma once

#include "qvk/core/xml/XmlElement.h"

namespace qvk
{
namespace core
{
namespace xml
{

// An element with attributes only; written as a self-closing tag.
class XmlProperty : public XmlElement
{
public:
    inline static const std::string _type{"Property"};

    XmlProperty();

    std::string& toXml(std::string& out) const override;
    std::unique_ptr<XmlElement> clone() const override;
    bool isEmpty() const override;

    std::unique_ptr<XmlProperty> copy() const;
};

} // namespace xml
} // namespace core
} // namespace qvk
