// A small element tree for the stand-in's answer documents and its one-line text form.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zemta
{
namespace standin
{

struct StatusEntry;

// Escapes an attribute value: & < > " and ' become entities, every other byte is copied.
std::string escapeXml(const std::string& text);

class XmlNode
{
public:
    explicit XmlNode(std::string tag) : tag_(std::move(tag)) {}

    XmlNode& set(const std::string& name, const std::string& value);
    XmlNode& add(XmlNode child);
    const std::string& tag() const { return tag_; }
    std::vector<XmlNode>& children() { return children_; }

    // Appends the element's text: attributes in name order, then properties, lists and objects.
    void write(std::string& out) const;

private:
    std::string tag_;
    std::map<std::string, std::string> attributes_;
    std::vector<XmlNode> children_;
};

// The document text: the XML declaration followed by the root element.
std::string toDocument(const XmlNode& root);

// The size in bytes that a value text of this type name occupies.
std::string valueSize(const std::string& type, const std::string& value);

// A property in the Attribute form: category, description (when given), displayName, name, size,
// type, value.
XmlNode attributeProperty(const std::string& key, const std::string& displayName, const std::string& type,
                          const std::string& value, const std::string& description = "");

// A status object; the code and category texts may be given as written in the answer.
XmlNode statusObject(const StatusEntry& entry);
XmlNode statusObject(const std::string& category, const std::string& code, const std::string& message);

} // namespace standin
} // namespace zemta
