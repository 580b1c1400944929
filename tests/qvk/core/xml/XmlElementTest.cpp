/*
 * Checks the XML element tree by building small trees in memory and comparing their written text.
 * Objects, lists, messages and properties keep their attributes and children in public members;
 * toXml turns them into text, find and clone hand out copies, and the remove functions edit an
 * object in place. Because the text shows attributes, children and their order at once, many tests
 * use it to compare whole trees. The search tests share one fixture tree whose depth and
 * categories decide what is found.
 */
#include "qvk/core/xml/XmlElement.h"
#include "qvk/core/xml/XmlList.h"
#include "qvk/core/xml/XmlMessage.h"
#include "qvk/core/xml/XmlObject.h"
#include "qvk/core/xml/XmlProperty.h"

#include <gtest/gtest.h>

using namespace qvk::core::xml;

namespace
{

// Gives the element's text without the XML declaration, which toXmlString adds. The string handed
// to toXml starts empty, so nothing from an earlier call can mix in.
std::string text(const XmlElement& element)
{
    std::string out;
    return element.toXml(out);
}

// An empty value leaves the attribute out altogether, so property("P") is written as <Property
// name="P"/> and not with value="".
std::unique_ptr<XmlProperty> property(const std::string& name, const std::string& value = "")
{
    auto p = std::make_unique<XmlProperty>();
    p->attributes["name"] = name;
    if (!value.empty())
    {
        p->attributes["value"] = value;
    }
    return p;
}

std::unique_ptr<XmlObject> object(const std::string& name)
{
    auto o = std::make_unique<XmlObject>();
    o->attributes["name"] = name;
    return o;
}

} // namespace

// Objects, lists and messages are written with a start and an end tag even when empty, while a
// property closes itself. A reader of the text can therefore rely on one form per kind.
TEST(XmlElementText, EmptyElementsOfEachKind)
{
    EXPECT_EQ("<Object></Object>", text(XmlObject()));
    EXPECT_EQ("<Property/>", text(XmlProperty()));
    EXPECT_EQ("<List></List>", text(XmlList()));
    EXPECT_EQ("<Message></Message>", text(XmlMessage()));
    // The declaration belongs to the whole document, so it comes from toXmlString and not from the
    // element's own toXml. The generic toString must give the same text.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?><Property/>", toXmlString(XmlProperty()));
    EXPECT_EQ(toXmlString(XmlProperty()), qvk::core::strings::toString(XmlProperty()));
    EXPECT_EQ("Object", XmlObject::_type);
    EXPECT_EQ("List", XmlList().getName());
    EXPECT_EQ("Message", XmlMessage().name);
    EXPECT_EQ("Property", XmlProperty::_type);
}

// Order follows the bytes of the name, not the order of insertion: 'N' (0x4E) sorts before 'c'
// (0x63), and that before 'v' (0x76). Upper-case names thus come first.
TEST(XmlElementText, AttributesInByteOrderOfNames)
{
    XmlProperty p;
    p.attributes["value"] = "1";
    p.attributes["Name"] = "2";
    p.attributes["category"] = "3";
    EXPECT_EQ("<Property Name=\"2\" category=\"3\" value=\"1\"/>", text(p));
}

// Escaping does not look for entities already present: the ampersand of "&lt;" becomes "&amp;",
// giving "&amp;lt;", so that one decoding restores the original. Control bytes, UTF-8 sequences
// and line breaks pass through unchanged.
TEST(XmlElementText, EscapesFiveCharactersOnce)
{
    struct Case
    {
        std::string value;
        std::string written;
    } cases[] = {
        {"<", "&lt;"},
        {">", "&gt;"},
        {"&", "&amp;"},
        {"\"", "&quot;"},
        {"'", "&apos;"},
        {"&lt;", "&amp;lt;"},
        {"a<b & \"c\"", "a&lt;b &amp; &quot;c&quot;"},
        {std::string("\x01\xC3\xA9\n", 4), std::string("\x01\xC3\xA9\n", 4)},
        {"", ""},
    };
    for (const auto& c : cases)
    {
        XmlProperty p;
        p.attributes["value"] = c.value;
        EXPECT_EQ("<Property value=\"" + c.written + "\"/>", text(p)) << c.value;
    }
}

// Children are grouped by kind when written, whatever the order in which they were added. Here the
// object is added first and the property last, yet the text has them the other way round.
TEST(XmlElementText, ObjectWritesPropertiesThenListsThenObjects)
{
    XmlObject root;
    root.attributes["name"] = "A";
    root.attributes["type"] = "B";
    root.objects.push_back(object("C"));
    auto list = std::make_unique<XmlList>();
    list->attributes["name"] = "L";
    root.lists.push_back(std::move(list));
    root.properties.push_back(property("P", "1"));
    EXPECT_EQ("<Object name=\"A\" type=\"B\"><Property name=\"P\" value=\"1\"/><List name=\"L\"></List>"
              "<Object name=\"C\"></Object></Object>",
              text(root));

    XmlMessage message;
    message.attributes["name"] = "M";
    EXPECT_EQ("<Message name=\"M\"></Message>", text(message));
    message.objects.push_back(object("O"));
    message.properties.push_back(property("P"));
    EXPECT_EQ("<Message name=\"M\"><Property name=\"P\"/><Object name=\"O\"></Object></Message>",
              text(message));
}

// A list has one child sequence instead of a group per kind, so insertion order is what the text
// shows.
TEST(XmlElementText, ListWritesChildrenInOrder)
{
    XmlList list;
    list.attributes["name"] = "Devices";
    auto device = object("Device");
    device->properties.push_back(property("Index", "0"));
    list.children.push_back(std::move(device));
    list.children.push_back(object("Second"));
    EXPECT_EQ("<List name=\"Devices\"><Object name=\"Device\"><Property name=\"Index\" value=\"0\"/></Object>"
              "<Object name=\"Second\"></Object></List>",
              text(list));
}

// A missing attribute and one with an empty value both read as "", so getAttribute alone cannot
// tell them apart. Names are case-sensitive: "Name" does not find "name".
TEST(XmlElementAttributes, MissingReadsEmptyAndClearRemovesAll)
{
    XmlObject o("n", "d", "v");
    EXPECT_EQ("n", o.getAttribute("name"));
    EXPECT_EQ("d", o.getAttribute("description"));
    EXPECT_EQ("v", o.getAttribute("value"));
    EXPECT_EQ("", o.getAttribute("missing"));
    EXPECT_EQ("", o.getAttribute("Name"));
    o.clearAttributes();
    EXPECT_TRUE(o.attributes.empty());
    // The object has no children either, so removing its attributes is enough to make it empty.
    EXPECT_TRUE(o.isEmpty());
}

// Emptiness depends on whether something is present, not on what it holds: an attribute with an
// empty value counts, and so does a child that is itself empty.
TEST(XmlElementEmpty, AttributesOrChildrenMakeNonEmpty)
{
    XmlProperty p;
    EXPECT_TRUE(p.isEmpty());
    p.attributes["x"] = "";
    EXPECT_FALSE(p.isEmpty());

    XmlList l;
    EXPECT_TRUE(l.isEmpty());
    l.children.push_back(std::make_unique<XmlObject>());
    EXPECT_FALSE(l.isEmpty());

    XmlObject o;
    EXPECT_TRUE(o.isEmpty());
    o.lists.push_back(std::make_unique<XmlList>());
    EXPECT_FALSE(o.isEmpty());

    XmlMessage m;
    EXPECT_TRUE(m.isEmpty());
    m.properties.push_back(std::make_unique<XmlProperty>());
    EXPECT_FALSE(m.isEmpty());
}

// Three objects of category status lie at different levels: "child" directly below the root,
// "deep" below that, and "inList" inside the list. Depth limits 2 and 3 separate them. SetUp
// builds the tree afresh before a test, so a test may change it.
class XmlFindTest : public ::testing::Test
{
protected:
    // root(category=answer)
    //   property Category   property Code
    //   list L [ object(category=status) { property Inner } ]
    //   object(category=status) { property X, object(category=status) }
    void SetUp() override
    {
        root.attributes["category"] = "answer";
        root.properties.push_back(property("Category", "0"));
        root.properties.push_back(property("Code", "0"));
        auto list = std::make_unique<XmlList>();
        list->attributes["name"] = "L";
        auto inList = std::make_unique<XmlObject>();
        inList->attributes["category"] = "status";
        inList->attributes["name"] = "inList";
        inList->properties.push_back(property("Inner"));
        list->children.push_back(std::move(inList));
        root.lists.push_back(std::move(list));
        auto status = std::make_unique<XmlObject>();
        status->attributes["category"] = "status";
        status->attributes["name"] = "child";
        status->properties.push_back(property("X"));
        auto deep = std::make_unique<XmlObject>();
        deep->attributes["category"] = "status";
        deep->attributes["name"] = "deep";
        status->objects.push_back(std::move(deep));
        root.objects.push_back(std::move(status));
    }

    // Shortens a result to "Kind:name" entries so that order and content compare in one step. The
    // root has no name attribute and therefore shows up as "Object:".
    static std::vector<std::string> names(const XmlElements& found)
    {
        std::vector<std::string> result;
        for (const auto& element : found)
        {
            result.push_back(element->getName() + ":" + element->getAttribute("name"));
        }
        return result;
    }

    XmlObject root;
};

// Empty filters match whatever is visited, so an empty result here comes from the depth alone: at
// 0 a container does not even test itself.
TEST_F(XmlFindTest, DepthZeroOnContainerFindsNothing)
{
    EXPECT_TRUE(root.find("", "", "", 0).empty());
    XmlList list;
    EXPECT_TRUE(list.find("", "", "", 0).empty());
    XmlMessage message;
    EXPECT_TRUE(message.find("", "", "", 0).empty());
}

// A property answers for itself even at depth 0, and a larger depth does not make a failed filter
// match. This is why a container at its last level still yields its properties.
TEST_F(XmlFindTest, PropertyIgnoresDepth)
{
    auto p = property("P", "1");
    auto found = p->find("Property", "name", "P", 0);
    ASSERT_EQ(1u, found.size());
    EXPECT_EQ("<Property name=\"P\" value=\"1\"/>", text(*found[0]));
    EXPECT_TRUE(p->find("Object", "", "", 5).empty());
    EXPECT_TRUE(p->find("", "name", "Q", 5).empty());
}

// Depth 1 covers the root itself. Its object and list would be visited with depth 0 and yield
// nothing, but its two properties ignore depth and are found.
TEST_F(XmlFindTest, DepthOneTestsSelfAndOwnProperties)
{
    auto found = root.find("", "", "", 1);
    EXPECT_EQ((std::vector<std::string>{"Object:", "Property:Category", "Property:Code"}), names(found));
    // the clone of the root carries the whole subtree
    EXPECT_EQ(text(root), text(*found[0]));
}

TEST_F(XmlFindTest, StatusSearchAtDepthTwoStopsBelowDirectChildren)
{
    // The root uses up one level and "child" the second, so "deep" and "inList" are out of reach
    // until the limit is 3.
    auto found = root.find("Object", "category", "status", 2);
    EXPECT_EQ((std::vector<std::string>{"Object:child"}), names(found));
    auto everything = root.find("", "", "", 2);
    // objects before lists before properties, each element before what lies below it; the
    // object inside the list lies one level too deep
    EXPECT_EQ((std::vector<std::string>{"Object:", "Object:child", "Property:X", "List:L",
                                        "Property:Category", "Property:Code"}),
              names(everything));
    auto deeper = root.find("Object", "category", "status", 3);
    EXPECT_EQ((std::vector<std::string>{"Object:child", "Object:deep", "Object:inList"}), names(deeper));
}

// An empty value filter is a wildcard just when no attribute name is given. With a name, it
// matches elements whose attribute reads as "": both properties have value "0" and fail, while the
// unnamed root passes.
TEST_F(XmlFindTest, EmptyValueMatchesMissingAttribute)
{
    auto found = root.find("Property", "value", "", 1);
    EXPECT_TRUE(found.empty());
    auto lacking = root.find("Object", "name", "", 2);
    EXPECT_EQ((std::vector<std::string>{"Object:"}), names(lacking));
}

TEST_F(XmlFindTest, SearchLeavesTreeUnchanged)
{
    const std::string before = text(root);
    // Depth 255 reaches far below this tree, so the whole of it is visited. Results are clones,
    // and dropping them must not take nodes out of the tree.
    root.find("", "", "", 255);
    EXPECT_EQ(before, text(root));
}

// clone returns a base pointer, so the casts check that the concrete kind survives. Without it the
// copy would be written under another element name.
TEST(XmlClone, DeepCopyKeepsOrderAndIsIndependent)
{
    XmlMessage message;
    message.attributes["name"] = "M";
    message.properties.push_back(property("a"));
    message.properties.push_back(property("b"));
    auto inner = object("o");
    auto list = std::make_unique<XmlList>();
    list->children.push_back(object("x"));
    list->children.push_back(object("y"));
    inner->lists.push_back(std::move(list));
    message.objects.push_back(std::move(inner));

    auto copy = message.clone();
    ASSERT_NE(nullptr, dynamic_cast<XmlMessage*>(copy.get()));
    EXPECT_EQ(text(message), text(*copy));
    // The change is made at the deepest level of the source, below an object and a list. A copy
    // that shared nodes at some level would lose "x" and "y" too.
    message.objects[0]->lists[0]->children.clear();
    message.attributes["name"] = "changed";
    EXPECT_NE(text(message), text(*copy));
    EXPECT_EQ("M", copy->getAttribute("name"));

    EXPECT_NE(nullptr, dynamic_cast<XmlList*>(XmlList().clone().get()));
    EXPECT_NE(nullptr, dynamic_cast<XmlObject*>(XmlObject().clone().get()));
    EXPECT_NE(nullptr, dynamic_cast<XmlProperty*>(XmlProperty().clone().get()));
}

// The name must match exactly, and the search stays among the object's own properties: "x" differs
// in case and "Y" sits in a child object, so both return false and change nothing.
TEST(XmlObjectRemove, RemovePropertyTakesFirstMatchOnly)
{
    XmlObject o;
    o.properties.push_back(property("A", "1"));
    o.properties.push_back(property("X", "1"));
    o.properties.push_back(property("X", "2"));
    o.properties.push_back(property("B", "1"));
    auto child = object("c");
    child->properties.push_back(property("Y"));
    o.objects.push_back(std::move(child));
    const std::string before = text(o);

    EXPECT_FALSE(o.removeProperty("x"));
    EXPECT_FALSE(o.removeProperty("Y"));
    EXPECT_EQ(before, text(o));

    // The X with value 1 goes; the second X stays, and the remaining properties keep their order.
    EXPECT_TRUE(o.removeProperty("X"));
    EXPECT_EQ("<Object><Property name=\"A\" value=\"1\"/><Property name=\"X\" value=\"2\"/>"
              "<Property name=\"B\" value=\"1\"/><Object name=\"c\"><Property name=\"Y\"/></Object></Object>",
              text(o));
}

TEST(XmlObjectRemove, RemovePropertiesRecursesIntoObjectsNotLists)
{
    XmlObject o;
    o.properties.push_back(property("X", "1"));
    o.properties.push_back(property("X", "2"));
    o.properties.push_back(property("Z"));
    auto list = std::make_unique<XmlList>();
    auto inList = object("inList");
    inList->properties.push_back(property("X"));
    list->children.push_back(std::move(inList));
    o.lists.push_back(std::move(list));
    auto child = object("child");
    child->properties.push_back(property("X", "3"));
    child->properties.push_back(property("X", "4"));
    auto grandChild = object("grand");
    grandChild->properties.push_back(property("Z"));
    child->objects.push_back(std::move(grandChild));
    o.objects.push_back(std::move(child));

    // One property per listed name goes from an object, and the same is repeated in its child
    // objects. The root loses X=1 and Z but keeps X=2, "child" loses X=3 but keeps X=4, and
    // "grand" loses Z. The X of "inList" stays because lists are not entered.
    o.removeProperties({"X", "Z"});
    EXPECT_EQ("<Object><Property name=\"X\" value=\"2\"/><List><Object name=\"inList\"><Property name=\"X\"/>"
              "</Object></List><Object name=\"child\"><Property name=\"X\" value=\"4\"/>"
              "<Object name=\"grand\"></Object></Object></Object>",
              text(o));
}

// The arguments come as name, description, value, while the text sorts the attributes by name, so
// the two orders differ.
TEST(XmlObjectAdd, AddPropertySetsThreeAttributes)
{
    XmlObject o;
    o.addProperty("n", "d", "v");
    EXPECT_EQ("<Object><Property description=\"d\" name=\"n\" value=\"v\"/></Object>", text(o));
}
