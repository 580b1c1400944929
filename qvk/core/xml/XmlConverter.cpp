/*
 * Converts between XML text and the kit's element, attribute and status types. Reading starts in
 * parseText, which checks the nesting depth, parses a private copy of the text and hands the root
 * node to elementOf. That function walks objects, messages and lists node by node and sends each
 * property through a small property tree to toElement, which can also convert a whole tree by
 * itself. Writing builds elements directly from attributes, payloads and statuses, while
 * toAttribute and its list forms turn elements back into attributes. Content that is not
 * recognised becomes null or is left out, and parser exceptions end in the text overloads of
 * toXml.
 */
#include "qvk/core/xml/XmlConverter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "qvk/core/AttributeTypes.h"
#include "qvk/core/GlobalLogging.h"
#include "qvk/core/Strings.h"

namespace qvk
{
namespace core
{

namespace
{

inline bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Accepts '<', which isAttributeNameChar refuses: in "<a<b>" the scan sees one tag named "a<b",
// not two tags.
inline bool isElementNameChar(char c)
{
    return c != '\0' && !isSpace(c) && c != '/' && c != '>' && c != '?';
}

inline bool isAttributeNameChar(char c)
{
    switch (c)
    {
    case '\0':
    case ' ':
    case '\n':
    case '\r':
    case '\t':
    case '/':
    case '<':
    case '>':
    case '=':
    case '?':
    case '!':
        return false;
    default:
        return true;
    }
}

// Stops at the terminating NUL at the latest, because isSpace does not accept it.
void skipSpace(const char*& p)
{
    while (isSpace(*p))
    {
        ++p;
    }
}

// Moves p behind the next occurrence of end; false when there is none.
bool skipPast(const char*& p, const char* end)
{
    const char* found = std::strstr(p, end);
    if (found == nullptr)
    {
        return false;
    }
    p = found + std::strlen(end);
    return true;
}

// A document type declaration ends at the first '>' outside brackets.
bool skipDoctype(const char*& p)
{
    while (*p != '>')
    {
        if (*p == '\0')
        {
            return false;
        }
        // Inside brackets a '>' does not end the declaration. In "x [<!ENTITY a 'b'>]>" the first
        // '>' is passed over while the bracket count is 1, and only the last one ends the loop.
        if (*p == '[')
        {
            ++p;
            int brackets = 1;
            while (brackets > 0)
            {
                if (*p == '\0')
                {
                    return false;
                }
                if (*p == '[')
                {
                    ++brackets;
                }
                else if (*p == ']')
                {
                    --brackets;
                }
                ++p;
            }
        }
        else
        {
            ++p;
        }
    }
    ++p;
    return true;
}

// Reads the rest of a start tag after its '<'. Returns 1 for a tag that opens
// an element, 0 for an empty-element tag, -1 for a tag the parser rejects.
int skipStartTag(const char*& p)
{
    const char* nameStart = p;
    while (isElementNameChar(*p))
    {
        ++p;
    }
    if (p == nameStart)
    {
        return -1;
    }
    skipSpace(p);
    while (isAttributeNameChar(*p))
    {
        while (isAttributeNameChar(*p))
        {
            ++p;
        }
        skipSpace(p);
        if (*p != '=')
        {
            return -1;
        }
        ++p;
        skipSpace(p);
        // The value runs to the next quote of the same kind, so a '>', a '/' or the other quote
        // inside it does not end the tag: a b="1>2"/> is read whole and returns 0.
        const char quote = *p;
        if (quote != '"' && quote != '\'')
        {
            return -1;
        }
        ++p;
        const char* close = std::strchr(p, quote);
        if (close == nullptr)
        {
            return -1;
        }
        p = close + 1;
        skipSpace(p);
    }
    if (*p == '>')
    {
        ++p;
        return 1;
    }
    // p[1] is read only once *p is known to be '/', so the look-ahead reaches the terminating NUL
    // at most.
    if (*p == '/' && p[1] == '>')
    {
        p += 2;
        return 0;
    }
    return -1;
}

// Files a converted child under its group's list of its type; other elements are dropped.
template <class Group> void fileElement(std::unique_ptr<xml::XmlElement> element, Group& group)
{
    if (!element)
    {
        return;
    }
    // The name decides the static_cast, so an element must carry the _type of its real class. The
    // release hands ownership to the group's list.
    if (element->name == xml::XmlProperty::_type)
    {
        group.properties.emplace_back(static_cast<xml::XmlProperty*>(element.release()));
    }
    else if (element->name == xml::XmlList::_type)
    {
        group.lists.emplace_back(static_cast<xml::XmlList*>(element.release()));
    }
    else if (element->name == xml::XmlObject::_type)
    {
        group.objects.emplace_back(static_cast<xml::XmlObject*>(element.release()));
    }
}

// Each child's subtree is moved out, so node is used up afterwards. Entries that are not elements,
// such as the attribute block, convert to null and are skipped by fileElement.
template <class Group> void fileGroupChildren(boost::property_tree::ptree& node, Group& group)
{
    for (auto& child : node)
    {
        fileElement(XmlConverter::toElement(std::move(child.second), child.first), group);
    }
}

} // namespace

// Lets parseText refuse text before the recursive parser runs. For "<a><b/></a>" the tag a raises
// depth and deepest to 1, b raises deepest to 2 without staying open, and the end tag brings depth
// back to 0, so the result is 2.
std::size_t XmlConverter::nestingDepth(const std::string& text)
{
    // Follows the parser's own reading of tags, comments, CDATA sections,
    // processing instructions and document type declarations, so that the
    // count is never lower than the depth the parser recurses to. The parser
    // stops at the first NUL, and so does this scan.
    const char* p = text.c_str();
    std::size_t depth = 0;
    std::size_t deepest = 0;
    while ((p = std::strchr(p, '<')) != nullptr)
    {
        ++p;
        if (*p == '/')
        {
            const char* close = std::strchr(p, '>');
            // An end tag with nothing open, or one without '>', ends the scan. The check also
            // keeps the unsigned depth from wrapping below zero.
            if (depth == 0 || close == nullptr)
            {
                break;
            }
            --depth;
            p = close + 1;
        }
        else if (*p == '?')
        {
            // Steps over the opening '?' first, so that "<?>" does not count as already closed.
            ++p;
            if (!skipPast(p, "?>"))
            {
                break;
            }
        }
        else if (*p == '!')
        {
            bool closed = false;
            if (p[1] == '-' && p[2] == '-')
            {
                // p stands on the '!', so the offsets cover it plus the marker: 3 for "!--", 8 for
                // "![CDATA[" and 9 for "!DOCTYPE" with the space after it.
                p += 3;
                closed = skipPast(p, "-->");
            }
            else if (std::strncmp(p + 1, "[CDATA[", 7) == 0)
            {
                p += 8;
                closed = skipPast(p, "]]>");
            }
            else if (std::strncmp(p + 1, "DOCTYPE", 7) == 0 && isSpace(p[8]))
            {
                p += 9;
                closed = skipDoctype(p);
            }
            else
            {
                ++p;
                closed = skipPast(p, ">");
            }
            if (!closed)
            {
                break;
            }
        }
        else
        {
            const int kind = skipStartTag(p);
            if (kind < 0)
            {
                break;
            }
            // An empty-element tag counts towards the deepest level too, although it leaves
            // nothing open for the tags that follow.
            deepest = std::max(deepest, depth + 1);
            if (kind == 1)
            {
                ++depth;
            }
        }
    }
    // After an early break this is the depth counted up to the point where the scan gave up.
    return deepest;
}

namespace
{

namespace rapidxml = boost::property_tree::detail::rapidxml;

// The parser options that read_xml takes for trim_whitespace alone: text trimmed and its
// whitespace folded, comment nodes kept.
constexpr int PARSE_OPTIONS =
    rapidxml::parse_normalize_whitespace | rapidxml::parse_trim_whitespace | rapidxml::parse_comment_nodes;

using XmlNode = rapidxml::xml_node<char>;

// Declared ahead because elementOf and fileNodeChildren call each other, going one level deeper
// for each nested group. The depth limit in parseText bounds this recursion as well as the
// parser's.
std::unique_ptr<xml::XmlElement> elementOf(XmlNode* node);

// The property tree that read_xml with trim_whitespace makes of one element, and the element
// made of it.
std::unique_ptr<xml::XmlElement> elementOfTree(XmlNode* node)
{
    boost::property_tree::ptree tree;
    boost::property_tree::xml_parser::read_xml_node(node, tree,
                                                    boost::property_tree::xml_parser::trim_whitespace);
    // Reading one element node puts exactly one entry in the tree, so front() is valid. Calling
    // this with a node of another type would break that.
    auto& first = tree.front();
    return XmlConverter::toElement(std::move(first.second), first.first);
}

// The attributes of one element as read_xml puts them in its property tree.
void readNodeAttributes(XmlNode* node, xml::XmlElement& element)
{
    if (node->first_attribute() == nullptr)
    {
        return;
    }
    // Rebuilds the shape setAttributes gets on the toElement path: a node whose attributes sit
    // under one child with the xmlattr key.
    boost::property_tree::ptree shell;
    boost::property_tree::ptree& attributes =
        shell
            .push_back(std::make_pair(boost::property_tree::xml_parser::xmlattr<std::string>(),
                                      boost::property_tree::ptree()))
            ->second;
    for (auto* attribute = node->first_attribute(); attribute != nullptr;
         attribute = attribute->next_attribute())
    {
        boost::property_tree::ptree& entry =
            attributes
                .push_back(std::make_pair(std::string(attribute->name()), boost::property_tree::ptree()))
                ->second;
        entry.data() = std::string(attribute->value(), attribute->value_size());
    }
    XmlConverter::readAttributes(std::move(shell), element);
}

template <class Group> void fileNodeChildren(XmlNode* node, Group& group)
{
    for (XmlNode* child = node->first_node(); child != nullptr; child = child->next_sibling())
    {
        fileElement(elementOf(child), group);
    }
}

// The element of one parsed node, as toElement makes it of the node's property tree. Groups are
// taken apart here, one child after the other, so that only one child's property tree is alive
// at a time; the leaves go through the property tree whole.
std::unique_ptr<xml::XmlElement> elementOf(XmlNode* node)
{
    // Text and comment nodes end here; the callers skip the null.
    if (node->type() != rapidxml::node_element)
    {
        return nullptr;
    }
    const std::string name(node->name(), node->name_size());
    if (name == xml::XmlObject::_type)
    {
        auto object = std::make_unique<xml::XmlObject>();
        readNodeAttributes(node, *object);
        fileNodeChildren(node, *object);
        return object;
    }
    if (name == xml::XmlMessage::_type)
    {
        auto message = std::make_unique<xml::XmlMessage>();
        readNodeAttributes(node, *message);
        fileNodeChildren(node, *message);
        return message;
    }
    if (name == xml::XmlList::_type)
    {
        auto list = std::make_unique<xml::XmlList>();
        readNodeAttributes(node, *list);
        // Keeps objects only, as readChildren does for a list. The two filters must stay alike, or
        // the node path and the property tree path would give different lists for the same XML.
        for (XmlNode* child = node->first_node(); child != nullptr; child = child->next_sibling())
        {
            auto element = elementOf(child);
            if (element && element->name == xml::XmlObject::_type)
            {
                list->children.push_back(std::move(element));
            }
        }
        return list;
    }
    if (name == xml::XmlProperty::_type)
    {
        return elementOfTree(node);
    }
    return nullptr;
}

// The tree of the text; throws what the parser or the conversion throws. The text is parsed
// from one copy in a single piece, with the options read_xml takes for trim_whitespace; with
// release given (the text itself), the text is freed once the parser has read it.
std::unique_ptr<xml::XmlElement> parseText(const std::string& text, std::string* release)
{
    // A depth equal to the limit is still accepted. The check has to come before parse, which
    // recurses once for each nested element.
    if (XmlConverter::nestingDepth(text) > XmlConverter::maxNestingDepth)
    {
        throw std::runtime_error("elements nested too deeply");
    }
    // The parser works in place: it writes into the buffer and its nodes point there, so the
    // buffer must outlive every use of document. The extra byte holds the NUL that the parser
    // needs as its end mark.
    std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
    std::memcpy(buffer.get(), text.data(), text.size());
    buffer[text.size()] = '\0';
    rapidxml::xml_document<char> document;
    document.parse<PARSE_OPTIONS>(buffer.get());
    if (release != nullptr)
    {
        // Swapping with an empty temporary gives the memory back, which clear() need not do. The
        // parameter text may refer to this same string, so nothing below may read it.
        std::string().swap(*release);
    }
    // The first node that read_xml would put in the tree: the first element or comment.
    for (XmlNode* child = document.first_node(); child != nullptr; child = child->next_sibling())
    {
        if (child->type() == rapidxml::node_element)
        {
            return elementOf(child);
        }
        // A comment ahead of the root therefore makes the result null, with no exception and no
        // log entry.
        if (child->type() == rapidxml::node_comment)
        {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

// Null has two meanings here. A parser failure or too deep nesting is logged together with the
// text, while text that parses but is empty or has an unknown root element gives null silently.
std::unique_ptr<xml::XmlElement> XmlConverter::toXml(const std::string& text)
{
    try
    {
        return parseText(text, nullptr);
    }
    catch (const std::exception&)
    {
        QVK_LOG(boost::log::trivial::error, "Unable to convert the given xml string to an XmlElement");
        QVK_LOG(boost::log::trivial::error, text);
        return nullptr;
    }
}

std::unique_ptr<xml::XmlElement> XmlConverter::toXml(std::string&& text)
{
    try
    {
        // The caller's string is empty after a successful parse, even if the root turns out to be
        // unknown and the result is null. The text and the converted elements are thus not held in
        // memory together.
        return parseText(text, &text);
    }
    catch (const std::exception&)
    {
        // A parser failure leaves the text whole; only a failure while the tree is built
        // (exhausted memory) comes after the text was freed.
        QVK_LOG(boost::log::trivial::error, "Unable to convert the given xml string to an XmlElement");
        QVK_LOG(boost::log::trivial::error, text);
        return nullptr;
    }
}

// The name alone selects the class, and any other name gives null. Children are converted by
// recursion through readChildren, and the node's content is used up on the way.
std::unique_ptr<xml::XmlElement> XmlConverter::toElement(boost::property_tree::ptree&& node,
                                                         const std::string& nodeName)
{
    if (nodeName == xml::XmlMessage::_type)
    {
        auto message = std::make_unique<xml::XmlMessage>();
        // Here std::move is only a cast, and readChildren goes on to use the same node. This works
        // only as long as setAttributes leaves the child elements in place, so the order and that
        // rule belong together.
        readAttributes(std::move(node), *message);
        readChildren(std::move(node), *message);
        return message;
    }
    if (nodeName == xml::XmlObject::_type)
    {
        auto object = std::make_unique<xml::XmlObject>();
        readAttributes(std::move(node), *object);
        readChildren(std::move(node), *object);
        return object;
    }
    if (nodeName == xml::XmlList::_type)
    {
        auto list = std::make_unique<xml::XmlList>();
        readAttributes(std::move(node), *list);
        readChildren(std::move(node), *list);
        return list;
    }
    if (nodeName == xml::XmlProperty::_type)
    {
        auto property = std::make_unique<xml::XmlProperty>();
        readAttributes(std::move(node), *property);
        return property;
    }
    return nullptr;
}

void XmlConverter::readAttributes(boost::property_tree::ptree&& node, xml::XmlElement& element)
{
    element.setAttributes(std::move(node));
}

void XmlConverter::readChildren(boost::property_tree::ptree&& node, xml::XmlObject& object)
{
    fileGroupChildren(node, object);
}

void XmlConverter::readChildren(boost::property_tree::ptree&& node, xml::XmlMessage& message)
{
    fileGroupChildren(node, message);
}

// Children other than objects are converted and then discarded. The kept ones are stored as plain
// XmlElement pointers, which is why toAttributeLists needs a dynamic_cast.
void XmlConverter::readChildren(boost::property_tree::ptree&& node, xml::XmlList& list)
{
    for (auto& child : node)
    {
        auto element = toElement(std::move(child.second), child.first);
        if (element && element->name == xml::XmlObject::_type)
        {
            list.children.push_back(std::move(element));
        }
    }
}

namespace
{

// These are values of the "name" attribute on a status object's properties, not attribute names
// themselves; "Category" here is distinct from the "category" tag.
const char* const STATUS_CATEGORY = "Category";
const char* const STATUS_CODE = "Code";
const char* const STATUS_MESSAGE = "Message";

std::unique_ptr<xml::XmlProperty> namedValue(const std::string& name, const std::string& value)
{
    auto property = std::make_unique<xml::XmlProperty>();
    property->attributes[xml::tags::Name] = name;
    property->attributes[xml::tags::Value] = value;
    return property;
}

// Reads the value text into the attribute by its type; false for a type that is not read.
bool readValue(Attribute& attribute, const std::string& text)
{
    const types::TypeId id = attribute.getTypeId();
    switch (id)
    {
    // Each case that stores a value returns true by itself; only the types at the end of the
    // switch reach the final return, and toAttribute then drops the whole attribute.
    case types::TypeId::Boolean:
        attribute.setValue(strings::isTrue(text));
        return true;
    case types::TypeId::Sint8:
    case types::TypeId::Sint16:
    // The cast to unsigned keeps the two's complement bits: "-1" becomes 64 set bits, of which a
    // 16-bit type takes two bytes of FF.
    case types::TypeId::Sint32:
    case types::TypeId::Sint64:
    case types::TypeId::Uint8:
    case types::TypeId::Uint16:
    case types::TypeId::Uint32:
    case types::TypeId::Uint64:
    case types::TypeId::ULong:
        // The low bytes of the number, as many as the type holds.
        attribute.setLittleEndian(static_cast<std::uint64_t>(strings::toInt64(text)), types::widthOf(id));
        return true;
    case types::TypeId::String:
    case types::TypeId::VectorOfStrings:
        attribute.setValue(text);
        return true;
    case types::TypeId::Uint128:
        attribute.setValueFromString(text);
        return true;
    case types::TypeId::BytePointer:
    case types::TypeId::ListUint64:
        attribute.setValue(strings::hexToPayload(text, ""));
        return true;
    case types::TypeId::HexValue:
    {
        std::string digits = text;
        strings::replaceAll(digits, "0x", "");
        // Zero is stored as a single byte however many digits were written: "0x0000" becomes
        // "0000", parses to 0 and is set as one zero byte instead of going through hexToPayload.
        if (strings::toInt64(digits) == 0)
        {
            attribute.setValue(static_cast<std::uint8_t>(0));
        }
        else
        {
            attribute.setValue(strings::hexToPayload(digits, ""));
        }
        return true;
    }
    case types::TypeId::VectorOfPayloads:
    case types::TypeId::None:
        break;
    }
    return false;
}

} // namespace

// The counterpart of toAttribute, which needs the category, type, names and value written here.
// The size is output only: toAttribute does not read it back.
std::unique_ptr<xml::XmlProperty> XmlConverter::toXml(const Attribute& attribute)
{
    auto property = std::make_unique<xml::XmlProperty>();
    property->attributes[xml::tags::Category] = xml::categories::Attribute;
    property->attributes[xml::tags::Type] = attribute.getType();
    const std::string description = attribute.getDescription();
    // The description is left out when empty, so the XML carries no blank description attribute.
    if (!description.empty())
    {
        property->attributes[xml::tags::Description] = description;
    }
    property->attributes[xml::tags::DisplayName] = attribute.getDisplayName();
    property->attributes[xml::tags::Name] = attribute.getName();
    property->attributes[xml::tags::Value] = attribute.getValueAsString();
    property->attributes[xml::tags::Size] = strings::toString(attribute.getSize());
    return property;
}

std::unique_ptr<xml::XmlProperty> XmlConverter::toXml(const std::uint8_t* bytes, std::uint32_t length)
{
    // A null pointer is treated as no data whatever length says, giving an empty value and size 0;
    // bytesToHex is then not called.
    if (bytes == nullptr)
    {
        length = 0;
    }
    auto property = std::make_unique<xml::XmlProperty>();
    // This category differs from the one toAttribute demands, so a payload property is not read
    // back as an attribute.
    property->attributes[xml::tags::Category] = xml::categories::Payload;
    property->attributes[xml::tags::DisplayName] = xml::categories::Payload;
    property->attributes[xml::tags::Name] = xml::categories::Payload;
    property->attributes[xml::tags::Type] = types::bytepointer();
    property->attributes[xml::tags::Value] = length == 0 ? std::string() : strings::bytesToHex(bytes, length);
    property->attributes[xml::tags::Size] = strings::toString(length);
    return property;
}

std::unique_ptr<xml::XmlProperty> XmlConverter::toXml(const Payload& payload)
{
    return toXml(payload.getData(), payload.getSize());
}

// Gives an object with three properties in the order category, code, message; the numbers are
// written as text.
std::unique_ptr<xml::XmlObject> XmlConverter::toXml(const Status& status)
{
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::Status;
    object->properties.push_back(namedValue(STATUS_CATEGORY, strings::toString(status.getCategory())));
    object->properties.push_back(namedValue(STATUS_CODE, strings::toString(status.getCode())));
    object->properties.push_back(namedValue(STATUS_MESSAGE, status.getMessage()));
    return object;
}

std::unique_ptr<xml::XmlObject> XmlConverter::toXml(const AttributeList& attributeList)
{
    auto object = std::make_unique<xml::XmlObject>();
    object->attributes[xml::tags::Category] = xml::categories::AttributeList;
    for (const auto& entry : attributeList)
    {
        object->properties.push_back(toXml(entry.second));
    }
    return object;
}

std::unique_ptr<Attribute> XmlConverter::toAttribute(const xml::XmlProperty& property)
{
    // Other kinds of property, such as payloads, are refused before anything is built.
    if (property.getAttribute(xml::tags::Category) != xml::categories::Attribute)
    {
        return nullptr;
    }
    auto attribute = std::make_unique<Attribute>(property.getAttribute(xml::tags::Name),
                                                 property.getAttribute(xml::tags::DisplayName),
                                                 property.getAttribute(xml::tags::Type));
    // The type text given to the constructor decides how the value is read, so the attribute has
    // to exist before its value can be set.
    if (!readValue(*attribute, property.getAttribute(xml::tags::Value)))
    {
        return nullptr;
    }
    attribute->setDescription(property.getAttribute(xml::tags::Description));
    return attribute;
}

// Properties that toAttribute refuses are skipped without notice. The result is never null, only
// empty when nothing could be read.
std::unique_ptr<AttributeList> XmlConverter::toAttributeList(const xml::XmlObject& object)
{
    auto list = std::make_unique<AttributeList>();
    for (const auto& property : object.properties)
    {
        auto attribute = toAttribute(*property);
        if (attribute)
        {
            list->set(*attribute);
        }
    }
    return list;
}

std::vector<std::unique_ptr<AttributeList>> XmlConverter::toAttributeLists(const xml::XmlList& list)
{
    std::vector<std::unique_ptr<AttributeList>> lists;
    for (const auto& child : list.children)
    {
        const auto* object = dynamic_cast<const xml::XmlObject*>(child.get());
        // A child that is not an object still gets an empty list, so the result has one entry for
        // each child and lists[i] belongs to list.children[i].
        lists.push_back(object != nullptr ? toAttributeList(*object) : std::make_unique<AttributeList>());
    }
    return lists;
}

} // namespace core
} // namespace qvk
