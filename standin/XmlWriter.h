// A small element tree for the stand-in's answer documents and its one-line text form.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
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
    explicit XmlNode(std::string tag);
    // A childless element whose text is already written; it takes no further attributes.
    static XmlNode written(std::string tag, std::string text);

    // name is a string literal: the node keeps the pointer.
    XmlNode& set(const char* name, std::string value);
    XmlNode& add(XmlNode child);
    const std::string& tag() const { return tag_; }
    std::vector<XmlNode>& children() { return children_; }

    // Appends the element's text: attributes in name order, then properties, lists and objects.
    void write(std::string& out) const;
    // The length of the text that write appends.
    std::size_t textSize() const;

private:
    std::string tag_;
    int kind_;         // 0 Property, 1 List, 2 Object (written in this order), 3 any other (not written)
    std::string text_; // the whole text of a written element, else empty
    std::vector<std::pair<const char*, std::string>> attributes_; // in name order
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
