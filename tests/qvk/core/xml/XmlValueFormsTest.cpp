/*
 * Checks the XML form of attributes, attribute lists, statuses and payloads, and the way back for
 * attributes and lists. XmlConverter::toXml builds an element from a value, and the tests compare
 * its written text; toAttribute and toAttributeList read elements again, and the stored bytes or
 * value texts are compared. The category and type attributes of a property decide whether it is
 * read, and the type decides how its value text becomes bytes. One table of attributes serves both
 * the writing test and the round trip.
 */
#include "qvk/core/xml/XmlConverter.h"

#include <functional>

#include <gtest/gtest.h>

#include "qvk/core/AttributeTypes.h"
#include "qvk/core/Strings.h"
#include "qvk/core/statuses/CoreStatuses.h"
#include "qvk/core/statuses/InterfaceStatuses.h"

using qvk::core::Attribute;
using qvk::core::AttributeList;
using qvk::core::Payload;
using qvk::core::Status;
using qvk::core::XmlConverter;
namespace types = qvk::core::types;
namespace xml = qvk::core::xml;

namespace
{

std::string text(const xml::XmlElement& element)
{
    std::string out;
    return element.toXml(out);
}

// Shows the stored bytes instead of the formatted value, which makes width, byte order and a
// closing NUL visible.
std::string hex(const Attribute& attribute)
{
    return qvk::core::strings::bytesToHex(attribute.getValue());
}

// Carries the attributes that the reading tests vary, with category "attribute" set because a
// property without it is not read. Tests then overwrite or erase single entries to see their
// effect.
std::unique_ptr<xml::XmlProperty> attributeProperty(const std::string& type, const std::string& value)
{
    auto property = std::make_unique<xml::XmlProperty>();
    property->attributes["category"] = "attribute";
    property->attributes["name"] = "A";
    property->attributes["displayName"] = "A";
    property->attributes["type"] = type;
    property->attributes["value"] = value;
    return property;
}

struct FormCase
{
    const char* label;
    // A function instead of a finished Attribute, so that the objects are built while a test runs
    // and not during static initialisation. A call makes a new one, which lets two tests use the
    // same case.
    std::function<Attribute()> make;
    std::string written;
};

// Prints the label alone, since a std::function has no readable form.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.label;
}

class AttributeFormCases : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(AttributeFormCases, WritesProperty)
{
    EXPECT_EQ(GetParam().written, text(*XmlConverter::toXml(GetParam().make())));
}

// No description is set, and the written property then has no description attribute at all, unlike
// an empty value, which is still written as value="".
Attribute typed(const std::string& type)
{
    return Attribute("K", "Key", type);
}

// The size is the number of stored bytes, not the length of the written text: "abc" takes 4 with
// its NUL, and "a~b" takes 4 as well. An attribute without a value has size 0 but still writes a
// text that depends on its type: "-1" for sint32, "0" for uint16, "False" for boolean.
// HexValueDropsLeadingZeros omits the whole zero byte from 00 0A BC and writes 0x0ABC, while the
// size stays 3.
const FormCase FORM_CASES[] = {
    {"UnitInDescription",
     []
     {
         Attribute a("Temperature", "Temperature", types::uint16());
         a.setDescription("Celsius");
         a.setValue(static_cast<uint16_t>(35));
         return a;
     },
     "<Property category=\"attribute\" description=\"Celsius\" displayName=\"Temperature\" "
     "name=\"Temperature\" "
     "size=\"2\" type=\"uint16\" value=\"35\"/>"},
    {"DefinitionWithoutValue", [] { return Attribute("ModelNumber", "Model Number", types::string()); },
     "<Property category=\"attribute\" displayName=\"Model Number\" name=\"ModelNumber\" size=\"0\" "
     "type=\"string\" value=\"\"/>"},
    {"StringCountsItsNul",
     []
     {
         Attribute a = typed(types::string());
         a.setValue(std::string("abc"));
         return a;
     },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"4\" type=\"string\" "
     "value=\"abc\"/>"},
    {"EmptySigned", [] { return typed(types::sint32()); },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"0\" type=\"sint32\" "
     "value=\"-1\"/>"},
    {"EmptyUnsigned", [] { return typed(types::uint16()); },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"0\" type=\"uint16\" "
     "value=\"0\"/>"},
    {"EmptyBoolean", [] { return typed(types::boolean()); },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"0\" type=\"boolean\" "
     "value=\"False\"/>"},
    {"EmptyHexValue", [] { return typed(types::hexValue()); },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"0\" type=\"hexValue\" "
     "value=\"\"/>"},
    {"HexValueDropsLeadingZeros",
     []
     {
         Attribute a = typed(types::hexValue());
         const uint8_t bytes[] = {0x00, 0x0A, 0xBC};
         a.setValue(bytes, 3);
         return a;
     },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"3\" type=\"hexValue\" "
     "value=\"0x0ABC\"/>"},
    {"BytePointer",
     []
     {
         Attribute a = typed(types::bytepointer());
         const uint8_t bytes[] = {0x0A, 0xFF};
         a.setValue(bytes, 2);
         return a;
     },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"2\" type=\"bytepointer\" "
     "value=\"0AFF\"/>"},
    {"VectorOfStrings",
     []
     {
         Attribute a = typed(types::vectorOfStrings());
         a.setValue(std::vector<std::string>{"a", "b"});
         return a;
     },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"4\" type=\"vectorOfStrings\" "
     "value=\"a~b\"/>"},
    {"NegativeSigned",
     []
     {
         Attribute a = typed(types::sint16());
         a.setValue(static_cast<int16_t>(-5));
         return a;
     },
     "<Property category=\"attribute\" displayName=\"Key\" name=\"K\" size=\"2\" type=\"sint16\" "
     "value=\"-5\"/>"},
    {"ValueIsEscaped",
     []
     {
         Attribute a("a&b", "<x>", types::string());
         a.setValue(std::string("\"q\" 'r'"));
         return a;
     },
     "<Property category=\"attribute\" displayName=\"&lt;x&gt;\" name=\"a&amp;b\" size=\"8\" type=\"string\" "
     "value=\"&quot;q&quot; &apos;r&apos;\"/>"},
};

INSTANTIATE_TEST_SUITE_P(Attributes, AttributeFormCases, ::testing::ValuesIn(FORM_CASES),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.label; });

// Compares texts and not sizes, because an attribute without a value does not come back as one: an
// empty string is written with size 0 but reads back with one byte, its NUL.
TEST(AttributeForm, ReadsBackWithSameTexts)
{
    for (const auto& c : FORM_CASES)
    {
        const Attribute original = c.make();
        auto property = XmlConverter::toXml(original);
        auto back = XmlConverter::toAttribute(*property);
        ASSERT_NE(nullptr, back) << c.label;
        EXPECT_EQ(original.getName(), back->getName());
        EXPECT_EQ(original.getDisplayName(), back->getDisplayName());
        EXPECT_EQ(original.getDescription(), back->getDescription());
        EXPECT_EQ(original.getType(), back->getType());
        // a hexValue without any buffer is written "" and reads back as one zero byte
        const std::string expected =
            std::string(c.label) == "EmptyHexValue" ? "0x0" : original.getValueAsString();
        EXPECT_EQ(expected, back->getValueAsString()) << c.label;
    }
}

struct ReadCase
{
    std::string type;
    std::string value;
    // Integers are stored with the low byte first, so 10 as uint32 is "0A000000".
    std::string bytes; // hex of the value read back
};

TEST(AttributeRead, ValueTextByTypeName)
{
    // Digits alone are decimal, even with leading zeros: "0012" is 12, not octal. A prefix 0x or a
    // hex letter switches to hex, so "1A" is 26. Values too wide for the type keep their low
    // bytes, as 0x1FF becomes FF. For boolean, "TRUE" and "True" give 1, while "1" and "yes" give
    // 0. Byte texts with an odd number of digits leave the value empty, except that hexValue
    // accepts "0x0" as one zero byte.
    const ReadCase cases[] = {
        {"uint8", "0x1FF", "FF"},
        {"uint8", "255", "FF"},
        {"uint16", "", "0000"},
        {"uint32", "10", "0A000000"},
        {"uint32", "1A", "1A000000"},
        {"uint32", "0x10", "10000000"},
        {"uint64", "0012", "0C00000000000000"},
        {"sint16", "-5", "FBFF"},
        {"sint32", "-1", "FFFFFFFF"},
        {"sint64", "7", "0700000000000000"},
        {"sint8", "-2", "FE"},
        {"ulong", "0x1FFFFFFFF", "FFFFFFFF"},
        {"boolean", "TRUE", "01"},
        {"boolean", "True", "01"},
        {"boolean", "1", "00"},
        {"boolean", "yes", "00"},
        {"string", "abc", "61626300"},
        {"string", "", "00"},
        {"vectorOfStrings", "a~b", "617E6200"},
        {"bytepointer", "0A0b", "0A0B"},
        {"bytepointer", "ABC", ""},
        {"list_uint64", "3132", "3132"},
        {"hexValue", "0x0", "00"},
        {"hexValue", "0x00FF", "00FF"},
        {"hexValue", "0x123", ""},
        {"hexValue", "", "00"},
    };
    for (const auto& c : cases)
    {
        auto attribute = XmlConverter::toAttribute(*attributeProperty(c.type, c.value));
        ASSERT_NE(nullptr, attribute) << c.type << " " << c.value;
        EXPECT_EQ(c.type, attribute->getType());
        EXPECT_EQ(c.bytes, hex(*attribute)) << c.type << " " << c.value;
    }
    // The largest 128-bit value, 2^128 - 1, does not fit a 64-bit integer on the way in or out.
    // Comparing the decimal text shows that no digit is lost.
    auto big =
        XmlConverter::toAttribute(*attributeProperty("uint128", "340282366920938463463374607431768211455"));
    ASSERT_NE(nullptr, big);
    EXPECT_EQ("340282366920938463463374607431768211455", big->getValueAsString());
}

// An unknown type gives null instead of a fallback to string. Type and category are both compared
// with case: "UINT8" and "Attribute" are refused.
TEST(AttributeRead, NoAttributeForOtherCategoriesOrTypes)
{
    EXPECT_EQ(nullptr, XmlConverter::toAttribute(*attributeProperty("vectorOfPayloads", "")));
    EXPECT_EQ(nullptr, XmlConverter::toAttribute(*attributeProperty("UINT8", "1")));
    EXPECT_EQ(nullptr, XmlConverter::toAttribute(*attributeProperty("", "1")));

    auto property = attributeProperty("uint8", "1");
    property->attributes.erase("category");
    EXPECT_EQ(nullptr, XmlConverter::toAttribute(*property));
    property->attributes["category"] = "Attribute";
    EXPECT_EQ(nullptr, XmlConverter::toAttribute(*property));
    // This property has the type bytepointer, which toAttribute reads elsewhere, so here it is the
    // category "payload" that rules it out.
    EXPECT_EQ(nullptr, XmlConverter::toAttribute(*XmlConverter::toXml(Payload(3))));
}

TEST(AttributeRead, TextsAndDescriptionComeFromTheProperty)
{
    auto property = attributeProperty("uint16", "35");
    property->attributes["name"] = "Temperature";
    property->attributes["displayName"] = "Temp";
    property->attributes["description"] = "Celsius";
    // The size in the text is not believed: a uint16 has 2 bytes, and getSize must say so despite
    // the 99 given here.
    property->attributes["size"] = "99";
    auto attribute = XmlConverter::toAttribute(*property);
    ASSERT_NE(nullptr, attribute);
    EXPECT_EQ("Temperature", attribute->getName());
    EXPECT_EQ("Temp", attribute->getDisplayName());
    EXPECT_EQ("Celsius", attribute->getDescription());
    EXPECT_EQ(2u, attribute->getSize());
    EXPECT_EQ("35", attribute->getValueAsString());
}

// A status becomes an object with three properties that carry just a name and a value. The third
// case uses the lowest 32-bit number for the code, which must keep its sign, and a message whose
// ampersand is escaped on writing.
TEST(StatusForm, ThreeNamedValues)
{
    EXPECT_EQ("<Object category=\"status\"><Property name=\"Category\" value=\"0\"/><Property name=\"Code\" "
              "value=\"0\"/><Property name=\"Message\" value=\"Completed successfully.\"/></Object>",
              text(*XmlConverter::toXml(Status())));
    EXPECT_EQ("<Object category=\"status\"><Property name=\"Category\" value=\"11\"/><Property name=\"Code\" "
              "value=\"8\"/><Property name=\"Message\" value=\"Invalid buffer size\"/></Object>",
              text(*XmlConverter::toXml(qvk::interfaces::qvki::statuses::invalidBufferSize())));
    EXPECT_EQ("<Object category=\"status\"><Property name=\"Category\" value=\"-1\"/><Property name=\"Code\" "
              "value=\"-2147483648\"/><Property name=\"Message\" value=\"a&amp;b\"/></Object>",
              text(*XmlConverter::toXml(Status(-1, INT32_MIN, "a&b"))));
}

TEST(PayloadForm, HexOfTheBytes)
{
    const uint8_t bytes[] = {0x0A, 0x0B, 0x0C};
    EXPECT_EQ("<Property category=\"payload\" displayName=\"payload\" name=\"payload\" size=\"3\" "
              "type=\"bytepointer\" value=\"0A0B0C\"/>",
              text(*XmlConverter::toXml(bytes, 3)));
    // A raw buffer and a Payload built from the same bytes must give identical text, so callers
    // may use either form.
    EXPECT_EQ(text(*XmlConverter::toXml(bytes, 3)), text(*XmlConverter::toXml(Payload(bytes, 3))));
    EXPECT_EQ("<Property category=\"payload\" displayName=\"payload\" name=\"payload\" size=\"0\" "
              "type=\"bytepointer\" value=\"\"/>",
              text(*XmlConverter::toXml(Payload())));
    // A null pointer is treated as no data whatever the length says: the 5 is ignored, and the
    // result equals that of an empty payload with size 0.
    EXPECT_EQ(text(*XmlConverter::toXml(Payload())), text(*XmlConverter::toXml(nullptr, 5)));
}

TEST(AttributeListForm, EntriesInWalkOrder)
{
    AttributeList single;
    single.set(Attribute("ModelNumber", "Model Number", types::string()));
    EXPECT_EQ(
        "<Object category=\"attributeList\"><Property category=\"attribute\" displayName=\"Model Number\" "
        "name=\"ModelNumber\" size=\"0\" type=\"string\" value=\"\"/></Object>",
        text(*XmlConverter::toXml(single)));
    EXPECT_EQ("<Object category=\"attributeList\"></Object>", text(*XmlConverter::toXml(AttributeList())));

    AttributeList config;
    // The keys go in out of order, so the checks below show the order of the list's walk and not
    // that of insertion. Both Enable keys share "EnableL" and then differ in 'S' (0x53) against
    // 'o' (0x6F); comparison by bytes puts EnableLSIAdapter first, whereas ignoring case would put
    // EnableLog first.
    for (const char* key : {"LogFile", "EnableLog", "EnableLSIAdapter"})
    {
        config.set(Attribute(key, key, types::string()));
    }
    auto object = XmlConverter::toXml(config);
    ASSERT_EQ(3u, object->properties.size());
    EXPECT_EQ("EnableLSIAdapter", object->properties[0]->getAttribute("name"));
    EXPECT_EQ("EnableLog", object->properties[1]->getAttribute("name"));
    EXPECT_EQ("LogFile", object->properties[2]->getAttribute("name"));
}

TEST(AttributeListRead, OwnPropertiesOnlyLaterExactNameWins)
{
    xml::XmlObject object;
    object.attributes["name"] = "ignored";
    object.attributes["category"] = "attributeList";
    // The third entry repeats the exact name "A" and replaces the value 1 with 3. The name "a"
    // differs in case and stays an entry of its own, so three properties make two entries.
    for (const auto& entry : {std::make_pair("A", "1"), std::make_pair("a", "2"), std::make_pair("A", "3")})
    {
        auto property = attributeProperty("uint8", entry.second);
        property->attributes["name"] = entry.first;
        object.properties.push_back(std::move(property));
    }
    // A property that toAttribute cannot read is skipped and does not make the whole list fail.
    object.properties.push_back(attributeProperty("unknown", "1"));
    object.properties.back()->attributes["name"] = "skipped";
    // Properties of a child object do not belong to this list, even if they would be readable as
    // attributes.
    auto nested = std::make_unique<xml::XmlObject>();
    nested->properties.push_back(attributeProperty("uint8", "9"));
    nested->properties.back()->attributes["name"] = "nested";
    object.objects.push_back(std::move(nested));

    auto list = XmlConverter::toAttributeList(object);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(2u, list->size());
    // The flags prove that both names were met; without them the value checks inside the loop
    // could be passed over unnoticed.
    bool sawUpper = false;
    bool sawLower = false;
    for (const auto& entry : *list)
    {
        if (entry.first == "A")
        {
            sawUpper = true;
            EXPECT_EQ("3", entry.second.getValueAsString());
        }
        if (entry.first == "a")
        {
            sawLower = true;
            EXPECT_EQ("2", entry.second.getValueAsString());
        }
    }
    EXPECT_TRUE(sawUpper);
    EXPECT_TRUE(sawLower);
    EXPECT_FALSE(list->contains(std::string("nested")));
    // An object with no attributes and no properties still gives a list, an empty one, and not
    // null.
    EXPECT_TRUE(XmlConverter::toAttributeList(xml::XmlObject())->empty());
}

TEST(AttributeListRead, ListOfObjects)
{
    auto tree =
        XmlConverter::toXml("<List><Object><Property category=\"attribute\" name=\"x\" type=\"string\" "
                            "value=\"1\"/></Object><Object/></List>");
    auto* list = dynamic_cast<xml::XmlList*>(tree.get());
    ASSERT_NE(nullptr, list);
    // The result has one list per object, in the same order. An object without properties gives an
    // empty list instead of being left out, so positions in the result match those of the objects.
    auto lists = XmlConverter::toAttributeLists(*list);
    ASSERT_EQ(2u, lists.size());
    EXPECT_EQ(1u, lists[0]->size());
    EXPECT_TRUE(lists[1]->empty());
}

} // namespace
