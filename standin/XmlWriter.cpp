#include "standin/XmlWriter.h"

#include "standin/Statuses.h"

namespace zemta
{
namespace standin
{

std::string escapeXml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

XmlNode& XmlNode::set(const std::string& name, const std::string& value)
{
    attributes_[name] = value;
    return *this;
}

XmlNode& XmlNode::add(XmlNode child)
{
    children_.push_back(std::move(child));
    return children_.back();
}

void XmlNode::write(std::string& out) const
{
    out += '<';
    out += tag_;
    for (const auto& [name, value] : attributes_)
    {
        out += ' ';
        out += name;
        out += "=\"";
        out += escapeXml(value);
        out += '"';
    }
    if (tag_ == "Property")
    {
        out += "/>";
        return;
    }
    out += '>';
    for (const char* kind : {"Property", "List", "Object"})
    {
        for (const XmlNode& child : children_)
        {
            if (child.tag_ == kind)
            {
                child.write(out);
            }
        }
    }
    out += "</";
    out += tag_;
    out += '>';
}

std::string toDocument(const XmlNode& root)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    root.write(out);
    return out;
}

std::string valueSize(const std::string& type, const std::string& value)
{
    std::size_t size = 0;
    if (type == "string" || type == "vectorOfStrings")
    {
        size = value.size() + 1;
    }
    else if (type == "boolean" || type == "uint8" || type == "sint8")
    {
        size = 1;
    }
    else if (type == "uint16" || type == "sint16")
    {
        size = 2;
    }
    else if (type == "uint32" || type == "sint32")
    {
        size = 4;
    }
    else if (type == "uint64" || type == "sint64")
    {
        size = 8;
    }
    else if (type == "bytepointer")
    {
        size = value.size() / 2;
    }
    else if (type == "hexValue")
    {
        std::size_t digits = value.size() > 2 ? value.size() - 2 : 0;
        size = digits == 0 ? 0 : (digits + 1) / 2;
    }
    return std::to_string(size);
}

XmlNode attributeProperty(const std::string& key, const std::string& displayName, const std::string& type,
                          const std::string& value, const std::string& description)
{
    XmlNode property("Property");
    property.set("category", "attribute")
        .set("displayName", displayName)
        .set("name", key)
        .set("size", valueSize(type, value))
        .set("type", type)
        .set("value", value);
    if (!description.empty())
    {
        property.set("description", description);
    }
    return property;
}

XmlNode statusObject(const std::string& category, const std::string& code, const std::string& message)
{
    XmlNode object("Object");
    object.set("category", "status");
    object.add(XmlNode("Property")).set("name", "Category").set("value", category);
    object.add(XmlNode("Property")).set("name", "Code").set("value", code);
    object.add(XmlNode("Property")).set("name", "Message").set("value", message);
    return object;
}

XmlNode statusObject(const StatusEntry& entry)
{
    return statusObject(std::to_string(entry.category), std::to_string(entry.code), entry.message);
}

} // namespace standin
} // namespace zemta
