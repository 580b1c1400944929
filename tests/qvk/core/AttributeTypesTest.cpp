/*
 * Pins the fixed set of attribute type names and what each resolves to. One table drives the
 * checks from function to text and from text to id, width and sign. The other tests cover
 * near-miss names, which must resolve to None and convert nothing, and copies, which must carry
 * the resolved type along with the name. A new type needs a row in the table and both expected
 * counts raised.
 */
#include "qvk/core/AttributeTypes.h"

#include "qvk/core/Attribute.h"
#include "qvk/core/xml/XmlConverter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using namespace qvk::core;
using types::TypeId;

struct TypeNameCase
{
    // Points to the function that returns the name, so the loop can compare its result with the
    // literal text beside it.
    std::string (*function)();
    const char* text;
    TypeId id;
    uint32_t width; // bytes as setValue writes them, 0 for any length
    bool isSigned;
};

// TypeId::None has no row because it has no name; it is checked apart, after the loop. The width
// of ulong is 4, the same as uint32, so width alone does not identify a type.
const TypeNameCase typeNameCases[] = {
    {types::string, "string", TypeId::String, 0, false},
    {types::sint8, "sint8", TypeId::Sint8, 1, true},
    {types::sint16, "sint16", TypeId::Sint16, 2, true},
    {types::sint32, "sint32", TypeId::Sint32, 4, true},
    {types::sint64, "sint64", TypeId::Sint64, 8, true},
    {types::uint8, "uint8", TypeId::Uint8, 1, false},
    {types::uint16, "uint16", TypeId::Uint16, 2, false},
    {types::uint32, "uint32", TypeId::Uint32, 4, false},
    {types::uint64, "uint64", TypeId::Uint64, 8, false},
    {types::uint128, "uint128", TypeId::Uint128, 16, false},
    {types::ulong, "ulong", TypeId::ULong, 4, false},
    {types::boolean, "boolean", TypeId::Boolean, 1, false},
    {types::bytepointer, "bytepointer", TypeId::BytePointer, 0, false},
    {types::list_uint64, "list_uint64", TypeId::ListUint64, 0, false},
    {types::vectorOfStrings, "vectorOfStrings", TypeId::VectorOfStrings, 0, false},
    {types::hexValue, "hexValue", TypeId::HexValue, 0, false},
    {types::vectorOfPayloads, "vectorOfPayloads", TypeId::VectorOfPayloads, 0, false},
};

TEST(AttributeTypes, EachFunctionReturnsItsOwnDistinctText)
{
    std::set<std::string> seen;
    for (const auto& c : typeNameCases)
    {
        EXPECT_EQ(c.function(), c.text);
        seen.insert(c.function());
    }
    // A set drops duplicates, so two functions returning the same text would leave fewer than 17
    // entries.
    EXPECT_EQ(seen.size(), 17u);
}

TEST(AttributeTypes, EachNameResolvesToItsIdAndBack)
{
    std::set<TypeId> ids;
    for (const auto& c : typeNameCases)
    {
        // All rows share the same check lines; the trace tells which name failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(types::idOf(c.text), c.id);
        EXPECT_EQ(types::nameOf(c.id), c.text);
        EXPECT_EQ(types::widthOf(c.id), c.width);
        EXPECT_EQ(types::isSigned(c.id), c.isSigned);
        // The constructor must resolve the name to the same id as a direct idOf call.
        EXPECT_EQ(Attribute("Key", "", c.text).getTypeId(), c.id);
        ids.insert(types::idOf(c.text));
    }
    EXPECT_EQ(ids.size(), 17u);
    EXPECT_EQ(ids.count(TypeId::None), 0u);
    EXPECT_EQ(types::nameOf(TypeId::None), "");
    EXPECT_EQ(types::widthOf(TypeId::None), 0u);
    EXPECT_FALSE(types::isSigned(TypeId::None));
}

// Names are compared byte for byte: another case, a blank, a prefix or a longer text is no
// type; such an attribute prints nothing, takes no text and is not read from XML.
TEST(AttributeTypes, OtherNamesResolveToNoneAndConvertNothing)
{
    // The last two entries give their length explicitly to keep the embedded zero byte. Built from
    // a plain literal they would end at that zero and become the valid names sint8 and uint32.
    const std::string others[] = {
        "",
        "String",
        "UINT8",
        "Uint8",
        "uint8 ",
        " uint8",
        "uint1",
        "uint",
        "uint256",
        "sint128",
        "long",
        "bytePointer",
        "hexvalue",
        "vectorofstrings",
        std::string("sint8\0", 6),
        std::string("uint32\0x", 8),
    };
    // Bytes that a known type would print, for instance 353 as uint16 (0x0161), so the empty text
    // below comes from the unresolved name.
    const uint8_t bytes[] = {0x61, 0x01, 0x00};
    for (const std::string& name : others)
    {
        SCOPED_TRACE("\"" + name + "\"");
        EXPECT_EQ(types::idOf(name), TypeId::None);

        Attribute attribute("Key", "", name);
        EXPECT_EQ(attribute.getTypeId(), TypeId::None);
        attribute.setValue(bytes, 3);
        EXPECT_EQ(attribute.getValueAsString(), "");
        // "1" is a text that boolean and uint8 accept, so the refusal is due to the type. It also
        // clears the three bytes stored above.
        EXPECT_EQ(attribute.setValueFromString("1").getCode(), 40);
        EXPECT_EQ(attribute.getSize(), 0u);
        // The unknown name is kept exactly as given, even though it resolves to None.
        EXPECT_EQ(attribute.getType(), name);

        // Only the type varies between rounds; category, name and value stay the same.
        xml::XmlProperty property;
        property.attributes[xml::tags::Category] = xml::categories::Attribute;
        property.attributes[xml::tags::Name] = "Key";
        property.attributes[xml::tags::Type] = name;
        property.attributes[xml::tags::Value] = "1";
        EXPECT_EQ(XmlConverter::toAttribute(property), nullptr);
    }
}

TEST(AttributeTypes, CopiesKeepTheResolvedType)
{
    const Attribute definition("Key", "", types::uint16());
    Attribute assigned;
    // A default attribute starts as BytePointer, so the assignment has to replace the resolved id
    // too, not just the name.
    EXPECT_EQ(assigned.getTypeId(), TypeId::BytePointer);
    assigned = definition;
    const Attribute copied(definition);
    // The value is a single byte, yet the type must come from the definition: uint16, not uint8.
    const Attribute typed(definition, uint8_t(7));
    const Attribute* const copies[] = {&assigned, &copied, &typed};
    for (const Attribute* attribute : copies)
    {
        EXPECT_EQ(attribute->getTypeId(), TypeId::Uint16);
        Attribute changed(*attribute);
        // 65535 fits uint16 but would be refused as uint8, which shows that parsing follows the
        // copied type.
        EXPECT_EQ(changed.setValueFromString("65535").getCode(), 0);
        EXPECT_EQ(changed.getValueAsString(), "65535");
        EXPECT_EQ(changed.getSize(), 2u);
    }
}
} // namespace
