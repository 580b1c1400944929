/*
 * Checks the functions that escape JSON strings, recognize JSON numbers, write JSON values and
 * escape XML text, using tables of inputs with exact results. The JSON string and value outputs
 * also go through nlohmann's parser, which proves that they parse and do not merely match the
 * table.
 */
#include "qvk/interfaces/cli/cliframework/OutputEscaping.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace cli::framework;

namespace
{

struct EscapeCase
{
    std::string in;
    std::string out;
};

TEST(OutputEscaping, JsonString)
{
    const EscapeCase cases[] = {
        {"", ""},
        {"plain text 123 'x' <&>", "plain text 123 'x' <&>"},
        {"\"", "\\\""},
        {"\\", "\\\\"},
        {"a\nb\tc\rd\be\ff", "a\\nb\\tc\\rd\\be\\ff"},
        {std::string("\0\x01\x1f", 3), "\\u0000\\u0001\\u001F"},
        {"\x7f", "\x7f"},
        {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"\xC0\xAF", "\\u00C0\\u00AF"},            // overlong
        {"\xED\xA0\x80", "\\u00ED\\u00A0\\u0080"}, // surrogate
        {"\xE2\x82", "\\u00E2\\u0082"},            // cut short
        {"\xF5\x80\x80\x80", "\\u00F5\\u0080\\u0080\\u0080"},
    };
    for (const EscapeCase& c : cases)
    {
        EXPECT_EQ(c.out, escapeJsonString(c.in)) << c.in;
        EXPECT_TRUE(nlohmann::json::accept("\"" + escapeJsonString(c.in) + "\"")) << c.in;
    }
}

TEST(OutputEscaping, JsonNumber)
{
    // Follows the JSON grammar: no leading zero or plus sign, and at least one digit on both sides
    // of the point and after the exponent sign.
    const std::pair<const char*, bool> cases[] = {
        {"0", true},     {"12", true},    {"-3", true},  {"1.5", true},   {"-0.5", true},
        {"1e3", true},   {"1E+3", true},  {"7.", false}, {".5", false},   {"-05", false},
        {"-", false},    {"", false},     {"01", false}, {"+1", false},   {"1e", false},
        {"1.e3", false}, {"0x1f", false}, {" 1", false}, {"1.5.", false}, {"--1", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.second, isJsonNumber(c.first)) << c.first;
    }
}

TEST(OutputEscaping, JsonValueForm)
{
    // Stricter than isJsonNumber(): "0.5" and "1e3" are valid numbers there, yet here they are
    // written as strings. Double quotes turn into single ones instead of being escaped.
    const EscapeCase cases[] = {
        {"12", "12"},
        {"-3.25", "-3.25"},
        {"0", "0"},
        {"7.", "\"7.\""},
        {".5", "\".5\""},
        {"-05", "\"-05\""},
        {"-", "\"-\""},
        {"0.5", "\"0.5\""},
        {"1e3", "\"1e3\""},
        {"0x1F", "\"0x1F\""},
        {"TRUE", "true"},
        {"False", "false"},
        {"truex", "\"truex\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say 'hi'\""},
        {"C:\\dir\n", "\"C:\\\\dir\\n\""},
    };
    for (const EscapeCase& c : cases)
    {
        EXPECT_EQ(c.out, formatJsonValue(c.in)) << c.in;
        EXPECT_TRUE(nlohmann::json::accept(formatJsonValue(c.in))) << c.in;
    }
}

TEST(OutputEscaping, XmlText)
{
    // Control characters that XML 1.0 forbids, and U+FFFE, become the replacement character
    // U+FFFD, while tab, newline and carriage return stay. The invalid byte FF becomes a character
    // reference. Text that is already escaped is escaped again.
    const EscapeCase cases[] = {
        {"", ""},
        {"Plain text 'x' 12", "Plain text 'x' 12"},
        {"a&b<c>d\"e", "a&amp;b&lt;c&gt;d&quot;e"},
        {"&amp;", "&amp;amp;"},
        {"tab\tline\ncr\r", "tab\tline\ncr\r"},
        {std::string("\0\x01\x1b", 3), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xC3\xA4", "\xC3\xA4"},
        {"\xFF", "&#xFF;"},
        {"\xEF\xBF\xBE", "\xEF\xBF\xBD"},
    };
    for (const EscapeCase& c : cases)
    {
        EXPECT_EQ(c.out, escapeXmlText(c.in)) << c.in;
    }
}

} // namespace
