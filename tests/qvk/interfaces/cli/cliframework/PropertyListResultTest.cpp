/*
 * Pins the exact text that PropertyListResult writes in its six output types, and how it looks up,
 * iterates over and shares its values. A table of cases drives one parameterized test: each case
 * fills a new list through a callback, and the test then changes the output type on that same list
 * and compares. Separate tests cover which values JSON leaves unquoted, lookup by name, and how
 * long values live when lists are copied. Expected strings are whole outputs, so one moved tab or
 * newline fails a case.
 */
#include "qvk/interfaces/cli/cliframework/PropertyListResult.h"

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "support/JsonMembers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace cli
{
namespace framework
{
namespace
{

const std::string emptyEsx = ESX_XML_HEADER + "<list type=\"structure\"></list></output>";

// Both arguments go in unchanged, so a case with markup characters must pass text that is already
// escaped, as markupAndQuotes does.
std::string esxPair(const std::string& name, const std::string& value)
{
    return "<structure typeName=\"KeyValue\"><field name=\"Attribute Name\"><string>" + name +
           "</string></field><field name=\"Value\"><string>" + value + "</string></field></structure>";
}

std::string esxList(const std::string& structures)
{
    return ESX_XML_HEADER + "<list type=\"structure\">" + structures + "</list></output>";
}

struct ListCase
{
    // Becomes part of the gtest name, so it must be unique in the table and hold no blanks or
    // punctuation.
    const char* label;
    std::function<void(PropertyListResult&)> build;
    // Expected for type 0 and type 3 alike.
    std::string text;
    std::string xml;
    std::string esx;
    std::string json;
    // Name and value are each followed by a comma and no newline ends the text: Name and A give
    // "Name,A,".
    std::string csv;
};

// gtest finds this by argument lookup when it prints a failing parameter; without it the raw bytes
// of the struct would be shown.
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.label;
}

class PropertyListResultFormats : public ::testing::TestWithParam<ListCase>
{
};

// Output types: 0 text, 1 nvmxml, 2 esx, 3 text table, 4 json, 5 csv.
TEST_P(PropertyListResultFormats, writesEveryFormat)
{
    const ListCase& c = GetParam();
    PropertyListResult list;
    c.build(list);
    // The index is the output type, so the order matters; text stands in twice because type 3
    // gives the plain text for this class.
    const std::string expected[] = {c.text, c.xml, c.esx, c.text, c.json, c.csv};
    for (int type = 0; type < 6; ++type)
    {
        list.setOutputType(type);
        EXPECT_EQ(expected[type], list.output()) << "output type " << type;
    }
    // The expected JSON is written by hand, so a parser confirms it. accept checks grammar only,
    // which is why the repeated key of sameNameTwice passes.
    EXPECT_TRUE(nlohmann::json::accept(list.outputJson()));
}

const ListCase listCases[] = {
    {"empty", [](PropertyListResult&) {}, "No results\n", "<Root></Root>\n", emptyEsx, "\t{\n\t}", ""},
    {"oneProperty", [](PropertyListResult& l) { l.insert("Name", "A"); }, "Name: A\n",
     "<Root>\n\t<Name>A</Name>\n</Root>\n", esxList(esxPair("Name", "A")), "\t{\n\t\t\"Name\":\"A\"\n\t}",
     "Name,A,"},
    {"twoProperties",
     [](PropertyListResult& l)
     {
         l.insert("a", "1");
         // JSON quotes x but writes the 1 above bare, because it reads as a number.
         l.insert("b", "x");
     },
     "a: 1\nb: x\n", "<Root>\n\t<a>1</a>\n\t<b>x</b>\n</Root>\n",
     esxList(esxPair("a", "1") + esxPair("b", "x")), "\t{\n\t\t\"a\":1,\n\t\t\"b\":\"x\"\n\t}", "a,1,b,x,"},
    {"blanksInNames",
     [](PropertyListResult& l)
     {
         // Replaces Root as the outer element of the nvmxml form, with the blank as an underscore;
         // the other formats do not show this name.
         l.setName("Drive Info");
         l.insert("Serial Number (SN)", "S 1");
     },
     "Serial Number (SN): S 1\n",
     "<Drive_Info>\n\t<Serial_Number_(SN)>S 1</Serial_Number_(SN)>\n</Drive_Info>\n",
     esxList(esxPair("Serial Number (SN)", "S 1")), "\t{\n\t\t\"Serial Number (SN)\":\"S 1\"\n\t}",
     "Serial Number (SN),S 1,"},
    {"sameNameTwice",
     [](PropertyListResult& l)
     {
         l.insert("Name", "A");
         // A repeated name adds a second entry instead of replacing the first.
         l.insert("Name", "B");
     },
     "Name: A\nName: B\n", "<Root>\n\t<Name>A</Name>\n\t<Name>B</Name>\n</Root>\n",
     esxList(esxPair("Name", "A") + esxPair("Name", "B")),
     "\t{\n\t\t\"Name\":\"A\",\n\t\t\"Name\":\"B\"\n\t}", "Name,A,Name,B,"},
    {"emptyNameAndValue", [](PropertyListResult& l) { l.insert("", ""); }, ": \n",
     "<Root>\n\t<></>\n</Root>\n", esxList(esxPair("", "")), "\t{\n\t\t\"\":\"\"\n\t}", ",,"},
    {"multiLineValueObject", [](PropertyListResult& l) { l.insert("Lines", new SimpleResult("one\ntwo")); },
     "Lines: one\ntwo\n", "<Root>\n\t<Lines>one\ntwo</Lines>\n</Root>\n",
     esxList(esxPair("Lines", "one\ntwo")), "\t{\n\t\t\"Lines\":\"one\\ntwo\"\n\t}", "Lines,one\ntwo,"},
    {"markupAndQuotes",
     [](PropertyListResult& l)
     {
         l.setName("R");
         // The XML forms escape the value, while text and CSV leave it alone. JSON doubles the
         // backslash and turns the value's double quotes into single ones, yet keeps those in the
         // name behind a backslash.
         l.insert("say \"x\"", "a<b & \"c\" \\ d");
     },
     "say \"x\": a<b & \"c\" \\ d\n", "<R>\n\t<say_\"x\">a&lt;b &amp; &quot;c&quot; \\ d</say_\"x\">\n</R>\n",
     esxList(esxPair("say &quot;x&quot;", "a&lt;b &amp; &quot;c&quot; \\ d")),
     "\t{\n\t\t\"say \\\"x\\\"\":\"a<b & 'c' \\\\ d\"\n\t}", "say \"x\",a<b & \"c\" \\ d,"},
    {"controlCharacters", [](PropertyListResult& l) { l.insert("T", std::string("a\tb\x01", 4)); },
     "T: a\tb\x01\n", "<Root>\n\t<T>a\tb\xEF\xBF\xBD</T>\n</Root>\n",
     esxList(esxPair("T", "a\tb\xEF\xBF\xBD")), "\t{\n\t\t\"T\":\"a\\tb\\u0001\"\n\t}", "T,a\tb\x01,"},
    {"nullValueReadsEmpty", [](PropertyListResult& l) { l.insert("N", static_cast<ResultBase*>(nullptr)); },
     "N: \n", "<Root>\n\t<N></N>\n</Root>\n", esxList(esxPair("N", "")), "\t{\n\t\t\"N\":\"\"\n\t}", "N,,"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PropertyListResultFormats, ::testing::ValuesIn(listCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.label; });

struct JsonValueCase
{
    std::string value;
    std::string json;
};

TEST(PropertyListResultJsonValue, barewordsNumbersAndQuoting)
{
    // Digits with an optional minus and one inner point stay bare, and -12.50 keeps its last zero.
    // A plus sign, an exponent or a point at either end forces quotes. So does a leading 0 with
    // more text after it: 0.5 is quoted, while -0.5 is not. TRUE and False become lower-case
    // barewords, but a trailing blank makes a string.
    const JsonValueCase cases[] = {
        {"42", "42"},
        {"-7", "-7"},
        {"3.5", "3.5"},
        {"0", "0"},
        {"-12.50", "-12.50"},
        {"007", "\"007\""},
        {"0x1F", "\"0x1F\""},
        {"1.2.3", "\"1.2.3\""},
        {"12 GB", "\"12 GB\""},
        {"", "\"\""},
        {"+1", "\"+1\""},
        {"1e3", "\"1e3\""},
        {"7.", "\"7.\""},
        {".5", "\".5\""},
        {"-05", "\"-05\""},
        {"0.5", "\"0.5\""},
        {"-0.5", "-0.5"},
        {"-", "\"-\""},
        {"-.", "\"-.\""},
        {"TRUE", "true"},
        {"False", "false"},
        {"true ", "\"true \""},
        {"say \"hi\"", "\"say 'hi'\""},
        {"C:\\dir", "\"C:\\\\dir\""},
    };
    for (const JsonValueCase& c : cases)
    {
        PropertyListResult list;
        list.insert("v", c.value);
        const std::string text = list.outputJson();
        EXPECT_EQ("\t{\n\t\t\"v\":" + c.json + "\n\t}", text);
        EXPECT_TRUE(nlohmann::json::accept(text)) << text;
    }
}

TEST(PropertyListResultJsonValue, parsedValuesKeepTheirText)
{
    PropertyListResult list;
    // The backslash and newline survive the round trip, but the double quotes come back as single
    // ones.
    list.insert("path", "C:\\a \"b\"\n");
    list.insert("n", "-3.25");
    list.insert("flag", "FALSE");
    const nlohmann::json parsed = nlohmann::json::parse(list.outputJson());
    // Must come first: operator[] on a const json object may not be given a key that is absent.
    ASSERT_TRUE(zemta::testing::holdsMembers(parsed, {"/path", "/n", "/flag"}));
    EXPECT_EQ("C:\\a 'b'\n", parsed["path"].get<std::string>());
    EXPECT_DOUBLE_EQ(-3.25, parsed["n"].get<double>());
    EXPECT_FALSE(parsed["flag"].get<bool>());
}

TEST(PropertyListResultLookup, firstMatchIgnoringCase)
{
    PropertyListResult list;
    list.insert("Name", "first");
    list.insert("name", "second");
    EXPECT_EQ(2, list.getCount());
    EXPECT_EQ("first", list["NAME"]);
    // Even the exact spelling of the second entry finds the first, as case is ignored and the
    // earliest insertion wins.
    EXPECT_EQ("first", list["name"]);
    EXPECT_TRUE(list.contains("nAmE"));
    EXPECT_FALSE(list.contains("Nam"));
    // A missing name reads like an empty value; contains tells the two apart.
    EXPECT_EQ("", list["missing"]);
    EXPECT_FALSE(list.contains(""));
}

TEST(PropertyListResultLookup, nestedListValueReadsAsItsWholeText)
{
    auto* inner = new PropertyListResult;
    inner->insert("a", "1");
    inner->insert("b", "2");
    PropertyListResult outer;
    // The list takes over the raw pointer, so the test does not delete inner.
    outer.insert("Inner", inner);
    EXPECT_EQ("a: 1\nb: 2\n", outer["inner"]);
    // The inner text already ends in a newline and the outer list adds its own, hence two at the
    // end.
    EXPECT_EQ("Inner: a: 1\nb: 2\n\n", outer.outputText());
    EXPECT_EQ("Inner,a: 1\nb: 2\n,", outer.outputCSV());
}

TEST(PropertyListResultLookup, iteratesInInsertionOrder)
{
    PropertyListResult list;
    list.insert("z", "1");
    list.insert("a", "2");
    std::string names;
    for (auto it = list.propertiesBegin(); it != list.propertiesEnd(); ++it)
    {
        names += it->first + "=" + it->second->output() + ";";
    }
    EXPECT_EQ("z=1;a=2;", names);
}

TEST(PropertyListResultOwnership, copiesShareValuesAndOutliveTheOriginal)
{
    std::unique_ptr<PropertyListResult> original(new PropertyListResult);
    auto* value = new SimpleResult("v");
    original->insert("k", value);
    // Both entries must end up with one shared owner; two separate owners would free the object
    // twice.
    original->insert("again", value);
    original->insert("s", "text");
    PropertyListResult copy = *original;
    // Equal addresses show that copying a list does not clone its values.
    ASSERT_EQ(copy.propertiesBegin()->second.get(), original->propertiesBegin()->second.get());
    original.reset();
    EXPECT_EQ("k: v\nagain: v\ns: text\n", copy.outputText());
}

TEST(PropertyListResultOwnership, valueKeepsItsOwnOutputType)
{
    auto* value = new PropertyListResult;
    value->insert("x", "1");
    // The list embeds what the value's own output() returns. The outer type 4 is not passed down,
    // so the CSV text "x,1," appears as a JSON string.
    value->setOutputType(5);
    PropertyListResult list;
    list.insert("v", value);
    list.setOutputType(4);
    EXPECT_EQ("\t{\n\t\t\"v\":\"x,1,\"\n\t}", list.output());
}

} // namespace
} // namespace framework
} // namespace cli
