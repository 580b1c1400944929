#include "standin/XmlWriter.h"

#include "standin/Statuses.h"

#include <cstring>
#include <stdexcept>

namespace zemta
{
namespace standin
{

namespace
{
// The entity of a character that an attribute value may not hold as it is; null for any other.
const char* entity(char c)
{
    switch (c)
    {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&apos;";
    default:
        return nullptr;
    }
}

// Per byte, how many bytes its escaped form adds (0 for a byte written as it is).
struct EscapeTable
{
    unsigned char extra[256] = {};
    EscapeTable()
    {
        for (int c = 0; c < 256; ++c)
        {
            if (const char* replacement = entity(static_cast<char>(c)))
            {
                extra[c] = static_cast<unsigned char>(std::char_traits<char>::length(replacement) - 1);
            }
        }
    }
};

const EscapeTable ESCAPES;

const char* const SPECIAL = "&<>\"'";

// The first special character at or after from, or end. The text ends with a NUL (std::string
// keeps one behind its data), so the C library's scan may run over it; a NUL inside the text
// stops that scan early and is stepped over.
const char* nextSpecial(const char* from, const char* end)
{
    while (from != end)
    {
        from += std::strcspn(from, SPECIAL);
        if (from == end || *from != '\0')
        {
            return from;
        }
        ++from;
    }
    return end;
}

// Appends the text escaped, copying the runs between special characters whole.
void appendEscaped(std::string& out, const std::string& text)
{
    const char* run = text.c_str();
    const char* const end = run + text.size();
    for (const char* c = nextSpecial(run, end); c != end; c = nextSpecial(run, end))
    {
        out.append(run, static_cast<std::size_t>(c - run));
        out += entity(*c);
        run = c + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

std::size_t escapedSize(const std::string& text)
{
    std::size_t size = text.size();
    const char* const end = text.c_str() + text.size();
    for (const char* c = nextSpecial(text.c_str(), end); c != end; c = nextSpecial(c + 1, end))
    {
        size += ESCAPES.extra[static_cast<unsigned char>(*c)];
    }
    return size;
}

// The kinds of child in the order they are written; other elements are not written.
const char* const WRITTEN_KINDS[] = {"Property", "List", "Object"};
constexpr int NOT_WRITTEN = 3;

int kindOf(const std::string& tag)
{
    for (int kind = 0; kind < NOT_WRITTEN; ++kind)
    {
        if (tag == WRITTEN_KINDS[kind])
        {
            return kind;
        }
    }
    return NOT_WRITTEN;
}

// Appends one attribute: a blank, its name and its escaped value in double quotes.
void appendAttribute(std::string& out, const char* name, const std::string& value)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendEscaped(out, value);
    out += '"';
}

const char* const DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
} // namespace

std::string escapeXml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

XmlNode::XmlNode(std::string tag) : tag_(std::move(tag)), kind_(kindOf(tag_)) {}

XmlNode XmlNode::written(std::string tag, std::string text)
{
    XmlNode node(std::move(tag));
    node.text_ = std::move(text);
    return node;
}

XmlNode& XmlNode::set(const char* name, std::string value)
{
    if (!text_.empty())
    {
        throw std::logic_error("an element written already takes no attribute");
    }
    // Kept in name order; an element holds a handful of attributes, mostly set in that order.
    if (attributes_.empty())
    {
        attributes_.reserve(kind_ == 0 ? 7 : 3);
    }
    if (attributes_.empty() || std::strcmp(attributes_.back().first, name) < 0)
    {
        attributes_.emplace_back(name, std::move(value));
        return *this;
    }
    auto at = attributes_.begin();
    while (at != attributes_.end() && std::strcmp(at->first, name) < 0)
    {
        ++at;
    }
    if (at != attributes_.end() && std::strcmp(at->first, name) == 0)
    {
        at->second = std::move(value);
    }
    else
    {
        attributes_.emplace(at, name, std::move(value));
    }
    return *this;
}

XmlNode& XmlNode::add(XmlNode child)
{
    children_.push_back(std::move(child));
    return children_.back();
}

void XmlNode::write(std::string& out) const
{
    if (!text_.empty())
    {
        out += text_;
        return;
    }
    out += '<';
    out += tag_;
    for (const auto& [name, value] : attributes_)
    {
        appendAttribute(out, name, value);
    }
    if (kind_ == 0)
    {
        out += "/>";
        return;
    }
    out += '>';
    for (int kind = 0; kind < NOT_WRITTEN; ++kind)
    {
        for (const XmlNode& child : children_)
        {
            if (child.kind_ == kind)
            {
                child.write(out);
            }
        }
    }
    out += "</";
    out += tag_;
    out += '>';
}

std::size_t XmlNode::textSize() const
{
    if (!text_.empty())
    {
        return text_.size();
    }
    std::size_t size = 1 + tag_.size(); // <tag
    for (const auto& [name, value] : attributes_)
    {
        size += 1 + std::strlen(name) + 2 + escapedSize(value) + 1; // name="value"
    }
    if (kind_ == 0)
    {
        return size + 2; // />
    }
    size += 1; // >
    for (const XmlNode& child : children_)
    {
        if (child.kind_ != NOT_WRITTEN)
        {
            size += child.textSize();
        }
    }
    return size + 2 + tag_.size() + 1; // </tag>
}

std::string toDocument(const XmlNode& root)
{
    // Sized in advance: a large answer is built without growing the text.
    std::string out;
    out.reserve(std::char_traits<char>::length(DECLARATION) + root.textSize());
    out.append(DECLARATION);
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
    // A leaf with a fixed set of attributes: written at once, in name order.
    std::string text;
    text.reserve(96 + key.size() + displayName.size() + type.size() + value.size() + description.size());
    text += "<Property category=\"attribute\"";
    if (!description.empty())
    {
        text += " description=\"";
        appendEscaped(text, description);
    }
    text += description.empty() ? " displayName=\"" : "\" displayName=\"";
    appendEscaped(text, displayName);
    text += "\" name=\"";
    appendEscaped(text, key);
    text += "\" size=\"";
    text += valueSize(type, value);
    text += "\" type=\"";
    appendEscaped(text, type);
    text += "\" value=\"";
    appendEscaped(text, value);
    text += "\"/>";
    return XmlNode::written("Property", std::move(text));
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
