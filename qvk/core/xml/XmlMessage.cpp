/*
 * Forwards the message element's operations to the group templates, which work on its three public
 * child vectors. Text is written as properties, lists, objects, while a search visits the message
 * itself, then objects, lists and properties.
 */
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
    return group::toXml(*this, out);
}

std::vector<std::unique_ptr<XmlElement>> XmlMessage::find(const std::string& type, const std::string& key,
                                                          const std::string& value, std::uint8_t depth) const
{
    // A depth of 0 finds nothing; 1 tests the message and its direct properties.
    return group::find(*this, type, key, value, depth);
}

std::unique_ptr<XmlElement> XmlMessage::clone() const
{
    return copy();
}

std::unique_ptr<XmlMessage> XmlMessage::copy() const
{
    return group::copy(*this);
}

bool XmlMessage::isEmpty() const
{
    return group::isEmpty(*this);
}

} // namespace xml
} // namespace core
} // namespace qvk
