/*
 * Fixes how an attribute stores values as raw bytes, how those bytes are read back, and how
 * attributes compare. A table pairs each kind of value with its expected byte layout, and the
 * reader tests then go the other way, including values that are too short, too long or absent. The
 * type name is only a label here: setting a value neither changes it nor is limited by it. Other
 * tests cover sharing of bytes between copies, and the equality and ordering rules built on the
 * name.
 */
#include "qvk/core/Attribute.h"
#include "qvk/core/Uint128.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace qvk::core;
using Bytes = std::vector<uint8_t>;

// Copies the bytes out for comparison. An attribute without a value has a null data pointer and
// becomes an empty vector.
Bytes bytesOf(const Attribute& attribute)
{
    const uint8_t* data = attribute.getValue().getData();
    return data == nullptr ? Bytes() : Bytes(data, data + attribute.getSize());
}

Attribute definition(const std::string& type)
{
    return Attribute("Key", "Display", type);
}

TEST(Attribute, DefaultAndDefinitionRecords)
{
    const Attribute empty;
    EXPECT_EQ(empty.getType(), "bytepointer");
    EXPECT_EQ(empty.getSize(), 0u);
    EXPECT_EQ(empty.getName(), "");
    EXPECT_EQ(empty.getValue().getData(), nullptr);

    Attribute nguid("NGUID", "Namespace Globally Unique Identifier", types::uint128());
    EXPECT_EQ(nguid.getName(), "NGUID");
    EXPECT_EQ(nguid.getDisplayName(), "Namespace Globally Unique Identifier");
    EXPECT_EQ(nguid.getType(), "uint128");
    EXPECT_EQ(nguid.getDescription(), "");
    EXPECT_EQ(nguid.getSize(), 0u);
    nguid.setDescription("Celsius");
    EXPECT_EQ(nguid.getDescription(), "Celsius");
}

// The label is printed when a row fails, since the rows run in one loop and could not be told
// apart otherwise.
struct LayoutCase
{
    const char* label;
    Attribute attribute;
    Bytes expected;
};

// Builds the rows on one bytepointer definition, so that the layout can come only from the C++
// type of the value. The rows are read after this function returns, so attributes made from the
// local arrays must hold their own copy of the bytes.
std::vector<LayoutCase> layoutCases()
{
    const Attribute def = definition(types::bytepointer());
    const uint8_t raw[] = {0xDE, 0xAD, 0x00};
    const uint8_t two[] = {0xAA, 0xBB};
    // Numbers are stored lowest byte first, and 0xAB shifted by 120 bits lands in the last of 16
    // bytes. Texts are joined with "~" (0x7E) and closed by a zero; number lists take the same
    // form, so 1 and 20 become "1~20". Each buffer follows its length in four bytes: 2, AA BB,
    // then 0 for the empty one. The plain "abc" row guards overload choice, because C++ prefers
    // turning a pointer into bool over building a std::string.
    return {
        {"string", Attribute(def, std::string("abc")), {0x61, 0x62, 0x63, 0x00}},
        {"empty string", Attribute(def, std::string()), {0x00}},
        {"char pointer is a string, not a boolean", Attribute(def, "abc"), {0x61, 0x62, 0x63, 0x00}},
        {"string with a zero inside", Attribute(def, std::string("a\0b", 3)), {0x61, 0x00, 0x62, 0x00}},
        {"texts", Attribute(def, std::vector<std::string>{"a", "b"}), {0x61, 0x7E, 0x62, 0x00}},
        {"no texts", Attribute(def, std::vector<std::string>{}), {0x00}},
        {"texts with an empty one",
         Attribute(def, std::vector<std::string>{"a", "", "b"}),
         {0x61, 0x7E, 0x7E, 0x62, 0x00}},
        {"numbers", Attribute(def, std::vector<uint64_t>{1, 20}), {0x31, 0x7E, 0x32, 0x30, 0x00}},
        {"buffers",
         Attribute(def, std::vector<Payload>{Payload(two, 2), Payload()}),
         {0x02, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0x00, 0x00, 0x00, 0x00}},
        {"no buffers", Attribute(def, std::vector<Payload>{}), {}},
        {"ulong", Attribute(def, toULong(0x01020304u)), {0x04, 0x03, 0x02, 0x01}},
        {"uint8", Attribute(def, uint8_t(0xFE)), {0xFE}},
        {"uint16", Attribute(def, uint16_t(0x1234)), {0x34, 0x12}},
        {"uint32", Attribute(def, uint32_t(0x12345678)), {0x78, 0x56, 0x34, 0x12}},
        {"uint64", Attribute(def, uint64_t(0x0102030405060708ull)), {8, 7, 6, 5, 4, 3, 2, 1}},
        {"sint8", Attribute(def, int8_t(-2)), {0xFE}},
        {"sint16", Attribute(def, int16_t(-2)), {0xFE, 0xFF}},
        {"sint32", Attribute(def, int32_t(-2)), {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int literal is 32-bit", Attribute(def, 5), {0x05, 0x00, 0x00, 0x00}},
        {"sint64", Attribute(def, int64_t(-2)), {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"true", Attribute(def, true), {0x01}},
        {"false", Attribute(def, false), {0x00}},
        {"uint128 one", Attribute(def, Uint128(1)), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"uint128 high",
         Attribute(def, (Uint128(0xAB) << 120) | 0x0102),
         {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xAB}},
        {"bytes", Attribute(def, raw, 3), {0xDE, 0xAD, 0x00}},
        {"payload", Attribute(def, Payload(raw, 2)), {0xDE, 0xAD}},
    };
}

TEST(Attribute, EachValueKindHasItsByteLayout)
{
    for (const LayoutCase& c : layoutCases())
    {
        EXPECT_EQ(bytesOf(c.attribute), c.expected) << c.label;
        // The typed constructor keeps the definition's fields and type untouched.
        EXPECT_EQ(c.attribute.getName(), "Key") << c.label;
        EXPECT_EQ(c.attribute.getDisplayName(), "Display") << c.label;
        EXPECT_EQ(c.attribute.getType(), "bytepointer") << c.label;
    }
}

TEST(Attribute, SetValueLeavesTypeNameAlone)
{
    Attribute attribute = definition(types::uint16());
    attribute.setValue(std::string("text"));
    EXPECT_EQ(attribute.getType(), "uint16");
    // Four characters and the closing zero, although the type name still says uint16.
    EXPECT_EQ(attribute.getSize(), 5u);
}

// Assignment and copying share one block of bytes. Setting a new value gives second its own block
// and leaves first at 42, whereas writing through getValue()[0] changes the shared block, so third
// sees the 9 as well.
TEST(Attribute, CopiesShareBytesUntilANewValueIsSet)
{
    Attribute first = definition(types::uint32());
    first.setDescription("unit");
    first.setValue(uint32_t(42));
    Attribute second;
    second = first;
    EXPECT_EQ(second.getDescription(), "unit");
    EXPECT_EQ(second.getValue().getData(), first.getValue().getData());

    second.setValue(uint32_t(7));
    EXPECT_EQ(bytesOf(first), (Bytes{42, 0, 0, 0}));
    EXPECT_EQ(bytesOf(second), (Bytes{7, 0, 0, 0}));

    Attribute third(first);
    first.getValue()[0] = 9;
    EXPECT_EQ(bytesOf(third), (Bytes{9, 0, 0, 0}));
}

TEST(Attribute, Readers)
{
    const Attribute def = definition(types::bytepointer());
    const uint8_t ten[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const uint8_t five[] = {5, 0, 0, 0, 0, 0, 0, 0};
    const uint8_t pair[] = {0x34, 0x12};

    // Reads at most eight bytes, lowest first: 34 12 gives 0x1234, and of the ten bytes the last
    // two are ignored. No value reads as 0.
    EXPECT_EQ(Attribute(def, pair, 2).getUint64Value(), 0x1234u);
    EXPECT_EQ(Attribute(def, ten, 10).getUint64Value(), 0x0807060504030201ull);
    EXPECT_EQ(def.getUint64Value(), 0u);
    EXPECT_EQ(def.getUint128Value(), 0);
    // Eight bytes are enough for the 128-bit reader; the missing upper half counts as zero.
    EXPECT_EQ(Attribute(def, five, 8).getUint128Value(), 5);
    Uint128 wide = Attribute(def, Uint128(1) << 127).getUint128Value();
    EXPECT_EQ(wide, Uint128(1) << 127);

    EXPECT_EQ(Attribute(def, std::string("abc")).getStringValue(), "abc");
    EXPECT_EQ(Attribute(def, std::string()).getStringValue(), "");
    EXPECT_EQ(def.getStringValue(), "");
    // The reader takes the last byte for the closing zero: of 0x34 0x12 only 0x34 remains, which
    // is "4".
    EXPECT_EQ(Attribute(def, pair, 2).getStringValue(), "4"); // last byte dropped, whatever it holds

    EXPECT_EQ(Attribute(def, std::vector<std::string>{"a", "b"}).getStringVectorValue(),
              (std::vector<std::string>{"a", "b"}));
    // The empty text in the middle survives as two separators in a row, while a list without
    // texts, stored as a single zero byte, reads back as no texts and not as one empty text.
    EXPECT_EQ(Attribute(def, std::vector<std::string>{"a", "", "b"}).getStringVectorValue(),
              (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(Attribute(def, std::vector<std::string>{}).getStringVectorValue().empty());
    EXPECT_TRUE(def.getStringVectorValue().empty());
}

// Equality looks at the name without case and at the type with case. Display name and value play
// no part, so an attribute holding 1 equals one with no value.
TEST(Attribute, EqualityIgnoresNameCaseButNotTypeCase)
{
    EXPECT_TRUE(Attribute("LogFile", "a", "string") == Attribute("LOGFILE", "b", "string"));
    EXPECT_FALSE(Attribute("LogFile", "a", "string") != Attribute("logfile", "b", "string"));
    EXPECT_FALSE(Attribute("LogFile", "a", "string") == Attribute("LogFile", "a", "String"));
    EXPECT_FALSE(Attribute("LogFile", "a", "string") == Attribute("LogFiles", "a", "string"));
    const Attribute valued(Attribute("K", "", "uint8"), uint8_t(1));
    EXPECT_TRUE(valued == Attribute("k", "other", "uint8"));
}

// Each pair is compared both ways, so equal names such as "Key" and "KEY" must give false twice.
// The "_" row shows that upper case is used: "_" is 0x5F, above "A" at 0x41 but below "a" at 0x61,
// so lower-casing would reverse it.
TEST(Attribute, OrderingByUpperCasedName)
{
    struct
    {
        const char* a;
        const char* b;
        bool less;
        bool greater;
    } cases[] = {
        {"abc", "ABD", true, false}, {"AB", "abc", true, false}, {"Key", "KEY", false, false},
        {"", "a", true, false},      {"_", "a", false, true},    {"b", "A", false, true},
    };
    for (auto& c : cases)
    {
        const Attribute a(c.a, "", "string");
        const Attribute b(c.b, "", "string");
        EXPECT_EQ(a < b, c.less) << c.a << " < " << c.b;
        EXPECT_EQ(b < a, c.greater) << c.b << " < " << c.a;
    }
}
} // namespace
