/*
 * Implements the leaf element: its text is a single self-closing tag, and a copy needs only the
 * attributes.
 */
#include "qvk/core/xml/XmlProperty.h"

namespace qvk
{
namespace core
{
namespace xml
{

XmlProperty::XmlProperty() : XmlElement(_type) {}

std::string& XmlProperty::toXml(std::string& out) const
{
    out += '<';
    out += _type;
    writeAttributes(out);
    out += "/>";
    return out;
}

std::unique_ptr<XmlElement> XmlProperty::clone() const
{
    // Gives callers that hold only an XmlElement the same result as copy(), which returns the
    // concrete type.
    return copy();
}

std::unique_ptr<XmlProperty> XmlProperty::copy() const
{
    auto property = std::make_unique<XmlProperty>();
    copyAttributesTo(*property);
    return property;
}

bool XmlProperty::isEmpty() const
{
    return attributes.empty();
}

} // namespace xml
} // namespace core
} // namespace qvk
