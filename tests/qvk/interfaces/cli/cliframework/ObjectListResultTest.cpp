/*
 * Fills ObjectListResult objects with named property lists and compares the exact strings they
 * write in six output formats. Each table row holds a builder and its expected strings; the
 * parameterized test builds the result once and then switches the output type on that same object.
 * Separate tests cover what insert() does to the caller's list, which values stay shared between
 * lists, and how the width of a table column is found.
 */
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/ObjectListResult.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace cli
{
namespace framework
{
namespace
{

// An initializer_list does not own its elements, so a Pairs argument has to be used up within the
// call it is passed to.
typedef std::initializer_list<std::pair<const char*, const char*>> Pairs;

PropertyListResult makeList(Pairs pairs)
{
    PropertyListResult list;
    for (const auto& p : pairs)
    {
        list.insert(p.first, p.second);
    }
    return list;
}

// The local list is gone when this returns; the result keeps its own list, so the builders need
// not keep anything alive.
void add(ObjectListResult& result, const std::string& name, Pairs pairs)
{
    PropertyListResult list = makeList(pairs);
    result.insert(name, list);
}

// Wraps the structures in the frame common to the ESX expectations. An empty argument gives the
// form of a result that has nothing to list.
std::string esxList(const std::string& structures)
{
    return ESX_XML_HEADER + "<list type=\"structure\">" + structures + "</list></output>";
}

// One row of the format table. The strings stand in the order text, table, xml, esx, json, csv,
// which is not the order of the output type numbers.
struct ObjectListCase
{
    const char* label;
    // Receives an empty result and fills it, so no state passes from one case to the next.
    std::function<void(ObjectListResult&)> build;
    std::string text;
    std::string table;
    std::string xml;
    std::string esx;
    std::string json;
    std::string csv;
};

// GoogleTest finds this by argument-dependent lookup and prints the label; otherwise a failing
// case would be shown as raw bytes.
void PrintTo(const ObjectListCase& c, std::ostream* os)
{
    *os << c.label;
}

class ObjectListResultFormats : public ::testing::TestWithParam<ObjectListCase>
{
};

// Output types: 0 text, 1 nvmxml, 2 esx, 3 text table, 4 json, 5 csv.
TEST_P(ObjectListResultFormats, writesEveryFormat)
{
    const ObjectListCase& c = GetParam();
    ObjectListResult result;
    c.build(result);
    // Puts the strings in output type order, so that the type serves as the index: the table text,
    // second in the struct, lands at index 3.
    const std::string expected[] = {c.text, c.xml, c.esx, c.table, c.json, c.csv};
    for (int type = 0; type < 6; ++type)
    {
        result.setOutputType(type);
        EXPECT_EQ(expected[type], result.output()) << "output type " << type;
    }
    // Matching the expected string does not prove that it is valid JSON, so a real parser has to
    // accept it too.
    EXPECT_TRUE(nlohmann::json::accept(result.outputJson()));
}

// New rows must keep the field order of ObjectListCase: several neighbouring fields are plain
// strings, so a swap would compile and show up only as a failed comparison.
const ObjectListCase objectListCases[] = {
    {"empty", [](ObjectListResult&) {}, "No results", "No results", "<RootList></RootList>\n", esxList(""),
     "{\n}\n", ""},
    {"oneObject",
     [](ObjectListResult& r) {
         // A single object takes a special ESX form, with one KeyValue structure for each
         // property. From two objects on, there is one structure per object, with the root name as
         // its type. In JSON the value 10 is written without quotes because it is a number.
         add(r, "Obj", {{"Name", "A"}, {"Size", "10"}});
     },
     "- Obj -\nName: A\nSize: 10\n\n", "Name Size \nA    10   \n",
     "<RootList>\n<Obj>\n\t<Name>A</Name>\n\t<Size>10</Size>\n</Obj>\n</RootList>\n",
     esxList("<structure typeName=\"KeyValue\"><field name=\"Attribute Name\"><string>Name</string></field>"
             "<field name=\"Value\"><string>A</string></field></structure>"
             "<structure typeName=\"KeyValue\"><field name=\"Attribute Name\"><string>Size</string></field>"
             "<field name=\"Value\"><string>10</string></field></structure>"),
     "{\n\t\"Obj\":\n\t{\n\t\t\"Name\":\"A\",\n\t\t\"Size\":10\n\t}\n}\n", "Obj,\nName,A,Size,10,,\n"},
    {"twoObjects",
     [](ObjectListResult& r)
     {
         // The column is as wide as its longest entry plus one blank: "BBBBBB" has 6 characters,
         // so "Name" and "A" are padded to 7.
         add(r, "D1", {{"Name", "A"}});
         add(r, "D2", {{"Name", "BBBBBB"}});
     },
     "- D1 -\nName: A\n\n- D2 -\nName: BBBBBB\n\n", "Name   \nA      \nBBBBBB \n",
     "<RootList>\n<D1>\n\t<Name>A</Name>\n</D1>\n<D2>\n\t<Name>BBBBBB</Name>\n</D2>\n</RootList>\n",
     esxList("<structure typeName=\"Root\"><field name=\"Name\"><string>A</string></field></structure>"
             "<structure typeName=\"Root\"><field name=\"Name\"><string>BBBBBB</string></field></structure>"),
     "{\n\t\"D1\":\n\t{\n\t\t\"Name\":\"A\"\n\t},\n\t\"D2\":\n\t{\n\t\t\"Name\":\"BBBBBB\"\n\t}\n}\n",
     "D1,\nName,A,,\nD2,\nName,BBBBBB,,\n"},
    {"objectWithoutProperties", [](ObjectListResult& r) { add(r, "Obj", {}); }, "- Obj -\nNo results\n\n",
     "\n\n", "<RootList>\n<Obj></Obj>\n</RootList>\n", esxList(""), "{\n\t\"Obj\":\n\t{\n\t}\n}\n",
     "Obj,\n,\n"},
    {"blankInNames",
     [](ObjectListResult& r)
     {
         // Blanks in object and property names become underscores in the XML elements, as in
         // Drive_1 and Serial_Number. The text, ESX, JSON and CSV forms keep them.
         r.setRoot("My Drives");
         add(r, "Drive 1", {{"Serial Number", "S1"}});
         add(r, "Drive 2", {{"Serial Number", "S22"}});
     },
     "- Drive 1 -\nSerial Number: S1\n\n- Drive 2 -\nSerial Number: S22\n\n",
     "Serial Number \nS1            \nS22           \n",
     "<My DrivesList>\n<Drive_1>\n\t<Serial_Number>S1</Serial_Number>\n</Drive_1>\n"
     "<Drive_2>\n\t<Serial_Number>S22</Serial_Number>\n</Drive_2>\n</My DrivesList>\n",
     esxList("<structure typeName=\"My Drives\"><field name=\"Serial "
             "Number\"><string>S1</string></field></structure>"
             "<structure typeName=\"My Drives\"><field name=\"Serial "
             "Number\"><string>S22</string></field></structure>"),
     "{\n\t\"Drive 1\":\n\t{\n\t\t\"Serial Number\":\"S1\"\n\t},\n\t\"Drive 2\":\n\t{\n\t\t\"Serial "
     "Number\":\"S22\"\n\t}\n}\n",
     "Drive 1,\nSerial Number,S1,,\nDrive 2,\nSerial Number,S22,,\n"},
    {"raggedRows",
     [](ObjectListResult& r)
     {
         // The headings come from the first object, so Extra gets none. B has no Id, and no gap is
         // left for it: its Model value starts the row. The Model column is 14 wide, 13 for
         // "LongModelName" plus a blank, while the value "xx" without a heading is followed by a
         // single blank.
         add(r, "A", {{"Id", "1"}, {"Model", "M"}});
         add(r, "B", {{"Model", "LongModelName"}});
         add(r, "C", {{"Id", "3"}, {"Model", "N"}, {"Extra", "xx"}});
     },
     "- A -\nId: 1\nModel: M\n\n- B -\nModel: LongModelName\n\n- C -\nId: 3\nModel: N\nExtra: xx\n\n",
     "Id Model         \n1  M             \nLongModelName \n3  N             xx \n",
     "<RootList>\n<A>\n\t<Id>1</Id>\n\t<Model>M</Model>\n</A>\n<B>\n\t<Model>LongModelName</Model>\n</B>\n"
     "<C>\n\t<Id>3</Id>\n\t<Model>N</Model>\n\t<Extra>xx</Extra>\n</C>\n</RootList>\n",
     esxList(
         "<structure typeName=\"Root\"><field name=\"Id\"><string>1</string></field>"
         "<field name=\"Model\"><string>M</string></field></structure>"
         "<structure typeName=\"Root\"><field "
         "name=\"Model\"><string>LongModelName</string></field></structure>"
         "<structure typeName=\"Root\"><field name=\"Id\"><string>3</string></field>"
         "<field name=\"Model\"><string>N</string></field><field name=\"Extra\"><string>xx</string></field>"
         "</structure>"),
     "{\n\t\"A\":\n\t{\n\t\t\"Id\":1,\n\t\t\"Model\":\"M\"\n\t},\n\t\"B\":\n\t{\n\t\t\"Model\":"
     "\"LongModelName\"\n\t},"
     "\n\t\"C\":\n\t{\n\t\t\"Id\":3,\n\t\t\"Model\":\"N\",\n\t\t\"Extra\":\"xx\"\n\t}\n}\n",
     "A,\nId,1,Model,M,,\nB,\nModel,LongModelName,,\nC,\nId,3,Model,N,Extra,xx,,\n"},
    {"markupAndQuotes",
     [](ObjectListResult& r)
     {
         // Double quotes inside a JSON value turn into single quotes, whereas in a JSON name they
         // are escaped with a backslash. The ESX form escapes the type and field names as well as
         // the values, since the names stand inside quoted attributes.
         r.setRoot("T\"&");
         add(r, "say \"x\"", {{"a<b", "\"q\" & \\"}});
         add(r, "two", {{"k", "v"}});
     },
     "- say \"x\" -\na<b: \"q\" & \\\n\n- two -\nk: v\n\n", "a<b     \n\"q\" & \\ \nv       \n",
     "<T\"&List>\n<say_\"x\">\n\t<a<b>&quot;q&quot; &amp; "
     "\\</a<b>\n</say_\"x\">\n<two>\n\t<k>v</k>\n</two>\n</T\"&List>\n",
     esxList(
         "<structure typeName=\"T&quot;&amp;\"><field name=\"a&lt;b\"><string>&quot;q&quot; &amp; \\</string>"
         "</field></structure><structure typeName=\"T&quot;&amp;\"><field "
         "name=\"k\"><string>v</string></field>"
         "</structure>"),
     "{\n\t\"say \\\"x\\\"\":\n\t{\n\t\t\"a<b\":\"'q' & "
     "\\\\\"\n\t},\n\t\"two\":\n\t{\n\t\t\"k\":\"v\"\n\t}\n}\n",
     "say \"x\",\na<b,\"q\" & \\,,\ntwo,\nk,v,,\n"},
};

// The labels become part of the test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ObjectListResultFormats, ::testing::ValuesIn(objectListCases),
                         [](const ::testing::TestParamInfo<ObjectListCase>& info)
                         { return info.param.label; });

TEST(ObjectListResultInsert, namesTheCallersListAndSharesItsValues)
{
    ObjectListResult result;
    PropertyListResult list;
    list.insert("Name", "A");
    result.insert("First", list);
    // insert() has changed the caller's own list: it now writes itself inside a First element.
    EXPECT_EQ("<First>\n\t<Name>A</Name>\n</First>\n", list.outputXml());
    // Renames the caller's list a second time. The list held under "First" keeps its name, which
    // shows that the result holds its own list object.
    result.insert("Second", list);
    EXPECT_EQ(2, result.getCount());

    auto first = result.begin();
    auto second = std::next(first);
    EXPECT_EQ("First", first->first);
    EXPECT_EQ("Second", second->first);
    EXPECT_EQ("<First>\n\t<Name>A</Name>\n</First>\n", first->second.outputXml());
    // The lists are separate but the values are not: both entries point to the same value object.
    EXPECT_EQ(first->second.propertiesBegin()->second.get(), second->second.propertiesBegin()->second.get());
}

TEST(ObjectListResultInsert, heldListOutlivesTheCallersList)
{
    ObjectListResult result;
    {
        auto list = std::make_unique<PropertyListResult>();
        list->insert("Version", "1.2");
        result.insert("Tool", *list);
    }
    // The caller's list was destroyed at the end of the block, so the value survives only through
    // the list held in the result.
    EXPECT_EQ("- Tool -\nVersion: 1.2\n\n", result.outputText());
}

TEST(ObjectListResultInsert, textUsesTheHeldListsOwnOutputType)
{
    ObjectListResult result;
    PropertyListResult list;
    list.insert("a", "1");
    // Type 5 is CSV. The text form asks the held list for its output in the list's own type, so
    // the body reads "a,1,". The XML form ignores that setting.
    list.setOutputType(5);
    result.insert("O", list);
    EXPECT_EQ("- O -\na,1,\n", result.outputText());
    EXPECT_EQ("<RootList>\n<O>\n\t<a>1</a>\n</O>\n</RootList>\n", result.outputXml());
}

TEST(ObjectListResultTable, columnWidthLooksUpEveryObjectIgnoringCase)
{
    ObjectListResult result;
    add(result, "A", {{"Name", "xy"}});
    add(result, "B", {{"name", "abcdefg"}});
    add(result, "C", {{"Other", "abcdefghijk"}});
    // "name" in B matches regardless of case, and its value "abcdefg" has 7 characters, more than
    // the 4 of the heading.
    EXPECT_EQ(7u, result.columnWidth("NAME"));
    // No object has this property, so the length of the name itself counts, which is 7.
    EXPECT_EQ(7u, result.columnWidth("Missing"));
    EXPECT_EQ(11u, result.columnWidth("other"));
}

} // namespace
} // namespace framework
} // namespace cli
