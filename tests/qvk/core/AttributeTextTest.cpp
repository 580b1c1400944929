/*
 * Checks how an Attribute turns its stored bytes into text and text back into bytes, both steered
 * by its type name. PrintCase rows go through withBytes and getValueAsString. ParseCase rows start
 * with old bytes in place, call setValueFromString, and then have their status, bytes and printed
 * text compared. The integer byte lists are written lowest byte first. Two plain tests add the
 * constructors that take typed values and the independence of a copy from its original.
 */
#include "qvk/core/Attribute.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{
using namespace qvk::core;
using Bytes = std::vector<uint8_t>;

// Turns a null data pointer into an empty vector, so an attribute that lost its value compares
// equal to the empty list of a refused row.
Bytes bytesOf(const Attribute& attribute)
{
    const uint8_t* data = attribute.getValue().getData();
    return data == nullptr ? Bytes() : Bytes(data, data + attribute.getSize());
}

// An empty list reaches setValue with size 0 and a data pointer that may be null; the rows without
// bytes depend on that being accepted.
Attribute withBytes(const std::string& type, const Bytes& bytes)
{
    Attribute attribute("Key", "Display", type);
    attribute.setValue(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return attribute;
}

struct PrintCase
{
    std::string type;
    Bytes bytes;
    std::string expected;
};

// GoogleTest finds this operator by argument lookup and uses it to show a failing row; without it
// the row would appear as a raw byte dump.
std::ostream& operator<<(std::ostream& out, const PrintCase& c)
{
    return out << c.type << " -> " << c.expected;
}

// The instantiation prefix makes the full suite name Attribute/AttributePrinting, so the plain
// TEST that also uses the name AttributePrinting belongs to another suite.
class AttributePrinting : public ::testing::TestWithParam<PrintCase>
{
};

TEST_P(AttributePrinting, PrintsByTypeName)
{
    const PrintCase& c = GetParam();
    EXPECT_EQ(withBytes(c.type, c.bytes).getValueAsString(), c.expected);
}

// Sixteen 0xFF bytes are 2^128 - 1, the largest uint128.
const Bytes u128Max(16, 0xFF);

// With no bytes, signed types print -1, unsigned ones 0 and boolean False. Short input is filled
// with zeros, not with the sign: sint16 {FF} is 255. Signed types drop bytes past their width, so
// {FE, FF, 01} is -2, but uint8 and ulong read on: {05, 01} is 5 + 256 = 261, and a fifth byte of
// 1 adds 2^32. A uint64 ignores its ninth byte. A hexValue is read highest byte first and loses
// its leading zero bytes, so {00, 01, 2C} gives 0x012C, while {00, 00} still gives 0x0.
INSTANTIATE_TEST_SUITE_P(
    Attribute, AttributePrinting,
    ::testing::Values(
        PrintCase{"boolean", {0x01}, "True"}, PrintCase{"boolean", {0x02}, "False"},
        PrintCase{"boolean", {}, "False"}, PrintCase{"boolean", {0x01, 0x05}, "True"},
        PrintCase{"bytepointer", {0xDE, 0xAD}, "DEAD"}, PrintCase{"bytepointer", {}, ""},
        PrintCase{"list_uint64", {0x31, 0x7E, 0x32, 0x30, 0x00}, "317E323000"}, PrintCase{"sint8", {}, "-1"},
        PrintCase{"sint8", {0xFE, 0x01}, "-2"}, PrintCase{"sint16", {}, "-1"},
        PrintCase{"sint16", {0xFF}, "255"}, PrintCase{"sint16", {0xFE, 0xFF, 0x01}, "-2"},
        PrintCase{"sint32", {}, "-1"}, PrintCase{"sint32", {0xFE, 0xFF, 0xFF, 0xFF}, "-2"},
        PrintCase{"sint64", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "9223372036854775807"},
        PrintCase{"sint64", {}, "-1"}, PrintCase{"uint8", {}, "0"}, PrintCase{"uint8", {0x05, 0x01}, "261"},
        PrintCase{"uint16", {0x34, 0x12}, "4660"}, PrintCase{"uint32", {0x2A, 0x00, 0x00, 0x00}, "42"},
        PrintCase{"uint32", {}, "0"}, PrintCase{"uint64", Bytes(8, 0xFF), "18446744073709551615"},
        PrintCase{"uint64", {1, 0, 0, 0, 0, 0, 0, 0, 9}, "1"},
        PrintCase{"ulong", {0x01, 0x00, 0x00, 0x00, 0x01}, "4294967297"}, PrintCase{"ulong", {}, "0"},
        PrintCase{"uint128", {}, "0"}, PrintCase{"uint128", {0x10}, "16"},
        PrintCase{"uint128", u128Max, "340282366920938463463374607431768211455"},
        PrintCase{"string", {0x61, 0x62, 0x00}, "ab"}, PrintCase{"string", {0x00}, ""},
        PrintCase{"string", {}, ""}, PrintCase{"vectorOfStrings", {0x61, 0x7E, 0x62, 0x00}, "a~b"},
        PrintCase{"vectorOfStrings", {0x00}, ""}, PrintCase{"vectorOfStrings", {}, ""},
        PrintCase{"hexValue", {0x00, 0x01, 0x2C}, "0x012C"}, PrintCase{"hexValue", {0x00, 0x00}, "0x0"},
        PrintCase{"hexValue", {}, ""}, PrintCase{"hexValue", {0xAB, 0x00}, "0xAB00"},
        PrintCase{"vectorOfPayloads", {0x01, 0x00, 0x00, 0x00, 0x41}, ""},
        PrintCase{"String", {0x61, 0x00}, ""}, PrintCase{"unknown", {0x61}, ""}),
    [](const ::testing::TestParamInfo<PrintCase>& info)
    {
        // GoogleTest needs a unique name of letters, digits and underscores for each row. Type
        // plus bytes provides it, so two rows with the same type and the same bytes would clash
        // even if their expected texts differed.
        std::string hex;
        for (const uint8_t byte : info.param.bytes)
        {
            // High half first, so 0x2C becomes 2 and then C.
            hex += "0123456789ABCDEF"[byte >> 4];
            hex += "0123456789ABCDEF"[byte & 0x0F];
        }
        return info.param.type + "_" + (hex.empty() ? "no_bytes" : hex);
    });

TEST(AttributePrinting, TypedValuesRoundTrip)
{
    const Attribute list("L", "", types::list_uint64());
    // The list is kept as text, numbers joined by a tilde and closed by a zero byte, and
    // list_uint64 prints those bytes as hex: 31 is '1', 7E is '~', 32 30 is "20" and 00 ends it.
    EXPECT_EQ(Attribute(list, std::vector<uint64_t>{1, 20}).getValueAsString(), "317E323000");
    const Attribute texts("V", "", types::vectorOfStrings());
    // The same tilde joins strings, but this type prints as text instead of hex.
    EXPECT_EQ(Attribute(texts, std::vector<std::string>{"a", "b"}).getValueAsString(), "a~b");
    const Attribute buffers("P", "", types::vectorOfPayloads());
    EXPECT_EQ(Attribute(buffers, std::vector<Payload>{Payload(4u)}).getValueAsString(), "");
}

// In a refused row, expected is empty and printed is what the type shows without bytes: 0, -1,
// False or an empty text.
struct ParseCase
{
    std::string type;
    std::string text;
    bool accepted;
    Bytes expected;
    std::string printed;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    // The quotes make an empty text or a trailing blank, as in "1 ", visible in a failure message.
    return out << c.type << " <- \"" << c.text << "\"";
}

class AttributeParsing : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(AttributeParsing, ParsesByTypeName)
{
    const ParseCase& c = GetParam();
    // Two old bytes are stored first, so that a refusal is seen to clear the value and a success
    // to replace it whole: uint8 "255" must leave the single byte FF, with no 66 behind it.
    Attribute attribute = withBytes(c.type, {0x55, 0x66});
    attribute.setDescription("unit");
    const Status status = attribute.setValueFromString(c.text);
    if (c.accepted)
    {
        EXPECT_EQ(status, Status());
        EXPECT_EQ(status.getMessage(), "Completed successfully.");
    }
    else
    {
        // Every refusal gives the same status, whether the text is malformed, out of range or
        // meant for a type that takes no text.
        EXPECT_EQ(status.getCategory(), 0);
        EXPECT_EQ(status.getCode(), 40);
        EXPECT_EQ(status.getMessage(), "Invalid value type provided for the attribute.");
    }
    EXPECT_EQ(bytesOf(attribute), c.expected);
    EXPECT_EQ(attribute.getValueAsString(), c.printed);
    // Parsing may change the value only; type, name and description must survive success and
    // refusal alike.
    EXPECT_EQ(attribute.getType(), c.type);
    EXPECT_EQ(attribute.getName(), "Key");
    EXPECT_EQ(attribute.getDescription(), "unit");
}

// No bytes at all: a refused text does not leave the former value in place.
const Bytes refused;
const Bytes u64Max(8, 0xFF);

// Outside uint128, digits alone are decimal even after a leading 0, so "010" is 10, while a hex
// letter or 0x makes the text hexadecimal: "ab" is 171. An empty number text is 0, but an empty
// boolean is refused. Range is checked before narrowing: 4294967376 is 2^32 + 80 and must not be
// stored as 80. Leading zeros do not count as overflow. A signed type takes hexadecimal as a
// 64-bit pattern, so sixteen F digits are -1 and fit a sint16.
INSTANTIATE_TEST_SUITE_P(
    Attribute, AttributeParsing,
    ::testing::Values(
        // text: anything, stored with its zero byte
        ParseCase{"string", "abc", true, {0x61, 0x62, 0x63, 0x00}, "abc"},
        ParseCase{"string", "", true, {0x00}, ""},
        // boolean
        ParseCase{"boolean", "TRUE", true, {0x01}, "True"},
        ParseCase{"boolean", "False", true, {0x00}, "False"}, ParseCase{"boolean", "1", true, {0x01}, "True"},
        ParseCase{"boolean", "0", true, {0x00}, "False"}, ParseCase{"boolean", "2", false, refused, "False"},
        ParseCase{"boolean", "yes", false, refused, "False"},
        ParseCase{"boolean", "", false, refused, "False"},
        // uint8
        ParseCase{"uint8", "255", true, {0xFF}, "255"}, ParseCase{"uint8", "0xFF", true, {0xFF}, "255"},
        ParseCase{"uint8", "256", false, refused, "0"}, ParseCase{"uint8", "-1", false, refused, "0"},
        ParseCase{"uint8", "ab", true, {0xAB}, "171"}, ParseCase{"uint8", "", true, {0x00}, "0"},
        ParseCase{"uint8", "010", true, {0x0A}, "10"}, ParseCase{"uint8", "0x", true, {0x00}, "0"},
        ParseCase{"uint8", "1 ", false, refused, "0"},
        ParseCase{"uint8", "0x000000000000000000FF", true, {0xFF}, "255"},
        // uint16 / uint32 / ulong
        ParseCase{"uint16", "65535", true, {0xFF, 0xFF}, "65535"},
        ParseCase{"uint16", "65536", false, refused, "0"},
        ParseCase{"uint32", "4294967295", true, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
        ParseCase{"uint32", "4294967296", false, refused, "0"},
        ParseCase{"uint32", "4294967376", false, refused, "0"},
        ParseCase{"uint32", "1A", true, {0x1A, 0, 0, 0}, "26"},
        ParseCase{"ulong", "4294967295", true, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
        ParseCase{"ulong", "4294967296", false, refused, "0"},
        // uint64: the whole unsigned range, nothing beyond
        ParseCase{"uint64", "18446744073709551615", true, u64Max, "18446744073709551615"},
        ParseCase{"uint64", "9223372036854775808", true, {0, 0, 0, 0, 0, 0, 0, 0x80}, "9223372036854775808"},
        ParseCase{"uint64", "18446744073709551616", false, refused, "0"},
        ParseCase{"uint64", "0xFFFFFFFFFFFFFFFF", true, u64Max, "18446744073709551615"},
        ParseCase{"uint64", "0x10000000000000000", false, refused, "0"},
        ParseCase{"uint64", "-1", false, refused, "0"},
        // signed: numbers that fit; a minus sign is never a number text
        ParseCase{"sint16", "32767", true, {0xFF, 0x7F}, "32767"},
        ParseCase{"sint16", "70000", false, refused, "-1"}, ParseCase{"sint16", "-5", false, refused, "-1"},
        ParseCase{"sint16", "FFFFFFFFFFFFFFFF", true, {0xFF, 0xFF}, "-1"},
        ParseCase{"sint32", "2147483647", true, {0xFF, 0xFF, 0xFF, 0x7F}, "2147483647"},
        ParseCase{"sint32", "2147483648", false, refused, "-1"},
        ParseCase{"sint64",
                  "9223372036854775807",
                  true,
                  {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
                  "9223372036854775807"},
        ParseCase{"sint64", "9223372036854775808", false, refused, "-1"},
        ParseCase{
            "sint64", "0xFFFFFFFFFFFFFFFE", true, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "-2"},
        // uint128: 0x is hexadecimal, a leading 0 octal, else decimal
        ParseCase{"uint128", "0x10", true, {0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "16"},
        ParseCase{"uint128", "010", true, {0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "8"},
        ParseCase{"uint128", "", true, Bytes(16, 0), "0"},
        ParseCase{"uint128", "340282366920938463463374607431768211455", true, Bytes(16, 0xFF),
                  "340282366920938463463374607431768211455"},
        ParseCase{"uint128", "340282366920938463463374607431768211456", false, refused, "0"},
        ParseCase{"uint128", "1F", false, refused, "0"}, ParseCase{"uint128", "08", false, refused, "0"},
        ParseCase{"uint128", "x", false, refused, "0"},
        // types that never take text
        ParseCase{"sint8", "5", false, refused, "-1"}, ParseCase{"hexValue", "5", false, refused, ""},
        ParseCase{"bytepointer", "5", false, refused, ""}, ParseCase{"list_uint64", "1", false, refused, ""},
        ParseCase{"vectorOfStrings", "a~b", false, refused, ""},
        ParseCase{"vectorOfPayloads", "", false, refused, ""},
        ParseCase{"String", "abc", false, refused, ""}),
    [](const ::testing::TestParamInfo<ParseCase>& info)
    { return info.param.type + "_" + qvk_test::textName(info.param.text); });

// Changes one of two equal attributes, first by a refused text and then by an accepted one, and
// checks after each that the other still holds its byte 7. A parse that wrote into or cleared
// storage common to both would show up here.
TEST(AttributeParsing, FailureNeverTouchesASharedBuffer)
{
    Attribute original("Key", "", types::uint8());
    original.setValue(uint8_t(7));
    Attribute copy = original;
    // 300 is above the uint8 limit of 255, so the copy ends up empty while the original keeps its
    // value.
    EXPECT_EQ(copy.setValueFromString("300").getCode(), 40);
    EXPECT_EQ(copy.getSize(), 0u);
    EXPECT_EQ(bytesOf(original), Bytes{7});
    EXPECT_EQ(copy.setValueFromString("9").getCode(), 0);
    EXPECT_EQ(bytesOf(original), Bytes{7});
}
} // namespace
