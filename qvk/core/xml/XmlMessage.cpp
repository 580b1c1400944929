#include "qvk/core/xml/XmlMessage.h"

#include "qvk/core/xml/XmlGroup.h"

namespace qvk
{
namespace core
{
namespace xml
{

XmlMessage::XmlMessage() : XmlElement(_type) {}

XmlMessage::~XmlMessage()
{
    group::destroyChildren(*this);
}

std::string& XmlMessage::toXml(std::string& out) const
{
    out += '<';
    out += _type;
    writeAttributes(out);
    out += '>';
    group::writeChildren(*this, out);
    out += "</";
    out += _type;
    out += '>';
    return out;
}

std::vector<std::unique_ptr<XmlElement>> XmlMessage::find(const std::string& type, const std::string& key,
                                                          const std::string& value, std::uint8_t depth) const
{
    std::vector<std::unique_ptr<XmlElement>> found;
    if (depth == 0)
    {
        return found;
    }
    found = XmlElement::find(type, key, value, depth);
    group::findInChildren(*this, type, key, value, static_cast<std::uint8_t>(depth - 1), found);
    return found;
}

std::unique_ptr<XmlElement> XmlMessage::clone() const
{
    return copy();
}

std::unique_ptr<XmlMessage> XmlMessage::copy() const
{
    auto message = std::make_unique<XmlMessage>();
    copyAttributesTo(*message);
    group::copyChildren(*this, *message);
    return message;
}

bool XmlMessage::isEmpty() const
{
    return attributes.empty() && group::hasNoChildren(*this);
}

} // namespace xml
} // namespace core
} // namespace qvk
