/*
 * Builds trees of ObjectResult nodes with properties and children and compares the exact text,
 * XML, JSON and CSV they write. Nodes are created with new and handed to a parent by insert(); the
 * parent then owns them, so a test frees only the top. The static ObjectResult::tab holds the
 * indentation shared by the nodes, and the tests check that the writers leave it as they found it.
 * Counting subclasses show that the destructor frees each node and value once.
 */
#include "qvk/interfaces/cli/cliframework/ObjectResult.h"

#include "qvk/interfaces/cli/cliframework/PropertyListResult.h"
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

// Counts the results it creates and destroys, to see that the tree frees each once.
struct CountedResult : SimpleResult
{
    static int alive;
    // Only this constructor counts up. A copy would be counted when it dies but not when it is
    // made, so the test handles these objects by pointer.
    explicit CountedResult(const std::string& v) : SimpleResult(v) { ++alive; }
    ~CountedResult() override { --alive; }
};
int CountedResult::alive = 0;

// The same counter for tree nodes. It relies on a virtual destructor in the base, because the tree
// deletes its children through base pointers.
struct CountedNode : ObjectResult
{
    static int alive;
    CountedNode() { ++alive; }
    ~CountedNode() override { --alive; }
};
int CountedNode::alive = 0;

// Creates a node without a name that holds the given properties in their order. The caller owns it
// until it is inserted into another node or put into a smart pointer.
ObjectResult* node(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    auto* n = new ObjectResult;
    for (const auto& p : pairs)
    {
        n->insert(p.first, std::string(p.second));
    }
    return n;
}

// Top "Top" { Count=2, Drive { Model=X1, Health { Ready=True, Sensor { Temp=40 } } }, Fan { Speed=fast } }
ObjectResult* threeLevelTree()
{
    // Only the top needs setRoot(); the other nodes get their names from the insert() call that
    // hangs them into their parent. After that the parent owns them, and the local pointers must
    // not be deleted.
    ObjectResult* top = node({{"Count", "2"}});
    top->setRoot("Top");
    ObjectResult* drive = node({{"Model", "X1"}});
    ObjectResult* health = node({{"Ready", "True"}});
    health->insert("Sensor", node({{"Temp", "40"}}));
    drive->insert("Health", health);
    top->insert("Drive", drive);
    top->insert("Fan", node({{"Speed", "fast"}}));
    return top;
}

// One row of the format table. There is no field for the table form, which equals the text, nor
// for the ESX form, which is empty for a tree.
struct TreeCase
{
    const char* label;
    // Returns a new tree that the test has to free.
    std::function<ObjectResult*()> build;
    std::string text;
    std::string xml;
    std::string json;
    std::string csv;
};

// Lets GoogleTest print the label of a failing case instead of the bytes of the struct.
void PrintTo(const TreeCase& c, std::ostream* os)
{
    *os << c.label;
}

class ObjectResultFormats : public ::testing::TestWithParam<TreeCase>
{
protected:
    // tab is static, so indentation left behind by one case would shift the output of the next.
    void TearDown() override { EXPECT_EQ("", ObjectResult::tab); }
};

// Output types: 0 text, 1 nvmxml, 2 esx, 3 text table, 4 json, 5 csv.
TEST_P(ObjectResultFormats, writesEveryFormat)
{
    const TreeCase& c = GetParam();
    std::unique_ptr<ObjectResult> tree(c.build());
    // Indexed by output type: the text is expected again for the table type 3, and an empty string
    // for ESX, type 2.
    const std::string expected[] = {c.text, c.xml, "", c.text, c.json, c.csv};
    for (int type = 0; type < 6; ++type)
    {
        tree->setOutputType(type);
        EXPECT_EQ(expected[type], tree->output()) << "output type " << type;
        // Checked after each format, so a failure tells which writer did not restore the
        // indentation.
        EXPECT_EQ("", ObjectResult::tab) << "output type " << type;
    }
    EXPECT_TRUE(nlohmann::json::accept(tree->outputJson()));
}

// Expected strings carry the full layout. XML and JSON indent by one tab per level, and a node
// with neither properties nor children reads "No results" in the text form.
const TreeCase treeCases[] = {
    {"emptyNode", [] { return new ObjectResult; }, "\nNo results\n", "<>\n</>\n", "{\n}", ""},
    {"rootOnly", [] { return new ObjectResult("R"); }, "\n- R -\n\nNo results\n", "<R>\n</R>\n", "{\n}", ""},
    {"workedExample",
     []
     {
         // In XML a blank line separates the properties from the first child. JSON writes 7 as a
         // number and "True" as the literal true. In CSV the name of the child closes its parent's
         // row, "Index,7,Model,X1,Health,", and the child's properties follow in a row of their
         // own.
         ObjectResult* top = node({{"Index", "7"}, {"Model", "X1"}});
         top->setRoot("Drive");
         top->insert("Health", node({{"Ready", "True"}}));
         return top;
     },
     "\n- Drive -\n\nIndex : 7\nModel : X1\n\n- Health -\n\nReady : True\n",
     "<Drive>\n\t<Index>7</Index>\n\t<Model>X1</Model>\n\n\t<Health>\n\t\t<Ready>True</Ready>\n\t</"
     "Health>\n</Drive>\n",
     "{\n\t\"Index\":7,\n\t\"Model\":\"X1\",\n\t\"Health\":\n\t{\n\t\t\"Ready\":true\n\t}\n}",
     "Index,7,Model,X1,Health,\nReady,True,,\n"},
    {"threeLevels", threeLevelTree,
     "\n- Top -\n\nCount : 2\n\n- Drive -\n\nModel : X1\n\n- Health -\n\nReady : True\n\n- Sensor -\n\nTemp "
     ": 40\n"
     "\n- Fan -\n\nSpeed : fast\n",
     "<Top>\n\t<Count>2</Count>\n\n\t<Drive>\n\t\t<Model>X1</Model>\n\n\t\t<Health>\n\t\t\t<Ready>True</"
     "Ready>\n\n"
     "\t\t\t<Sensor>\n\t\t\t\t<Temp>40</Temp>\n\t\t\t</Sensor>\n\t\t</Health>\n\t</Drive>\n"
     "\t<Fan>\n\t\t<Speed>fast</Speed>\n\t</Fan>\n</Top>\n",
     "{\n\t\"Count\":2,\n\t\"Drive\":\n\t{\n\t\t\"Model\":\"X1\",\n\t\t\"Health\":\n\t\t{\n\t\t\t\"Ready\":"
     "true,\n"
     "\t\t\t\"Sensor\":\n\t\t\t{\n\t\t\t\t\"Temp\":40\n\t\t\t}\n\t\t}\n\t},\n\t\"Fan\":\n\t{\n\t\t\"Speed\":"
     "\"fast\"\n\t}\n}",
     "Count,2,Drive,\nModel,X1,Health,\nReady,True,Sensor,\nTemp,40,,\n,\n,\nFan,\nSpeed,fast,,\n"},
    {"childOnly",
     []
     {
         // R has a child, so it does not say "No results"; C has nothing and does. Without
         // properties in R, the XML has no blank line before the first child.
         ObjectResult* top = new ObjectResult("R");
         top->insert("C", new ObjectResult);
         return top;
     },
     "\n- R -\n\n- C -\n\nNo results\n", "<R>\n\t<C>\n\t</C>\n</R>\n", "{\n\t\"C\":\n\t{\n\t}\n}", "C,\n,\n"},
    {"childOnlyUnnamedTop",
     []
     {
         // A top without a name gets no heading in the text form, which therefore starts with the
         // heading of C.
         ObjectResult* top = new ObjectResult;
         top->insert("C", node({{"a", "b"}}));
         return top;
     },
     "\n- C -\n\na : b\n", "<>\n\t<C>\n\t\t<a>b</a>\n\t</C>\n</>\n",
     "{\n\t\"C\":\n\t{\n\t\t\"a\":\"b\"\n\t}\n}", "C,\na,b,,\n"},
    {"bootloaderHiddenInTextOnly",
     [] {
         // The text form leaves out a property named "Bootloader" whose value is "Property not
         // found". It still counts as a property, so the output is a bare newline and not "No
         // results". The other formats write it.
         return node({{"Bootloader", "Property not found"}});
     },
     "\n", "<>\n\t<Bootloader>Property not found</Bootloader>\n</>\n",
     "{\n\t\"Bootloader\":\"Property not found\"\n}", "Bootloader,Property not found,"},
    {"bootloaderMatchIsCaseSensitive",
     [] {
         // Name and value must both match exactly to be hidden. The first pair differs in the
         // value, the second in the name, so both appear.
         return node({{"Bootloader", "property not found"}, {"bootloader", "Property not found"}});
     },
     "\nBootloader : property not found\nbootloader : Property not found\n",
     "<>\n\t<Bootloader>property not found</Bootloader>\n\t<bootloader>Property not "
     "found</bootloader>\n</>\n",
     "{\n\t\"Bootloader\":\"property not found\",\n\t\"bootloader\":\"Property not found\"\n}",
     "Bootloader,property not found,bootloader,Property not found,"},
    {"elementNameForms",
     []
     {
         // For the element of a property, blanks become underscores and parentheses are dropped:
         // "Temperature (Celsius)" gives Temperature_Celsius. Text, JSON and CSV keep the name as
         // given.
         ObjectResult* top = node({{"Temperature (Celsius)", "40"}});
         top->setRoot("My (Drive)");
         return top;
     },
     "\n- My (Drive) -\n\nTemperature (Celsius) : 40\n",
     "<My_(Drive)>\n\t<Temperature_Celsius>40</Temperature_Celsius>\n</My_(Drive)>\n",
     "{\n\t\"Temperature (Celsius)\":40\n}", "Temperature (Celsius),40,"},
    {"jsonValueForms",
     []
     {
         // JSON leaves quotes off for plain numbers and for true and false in any case. "-05" and
         // "7." are not valid JSON numbers, so they are written as strings, and double quotes
         // inside a value become single ones.
         return node({{"a", "12"},
                      {"b", "1.5"},
                      {"c", "TRUE"},
                      {"d", "False"},
                      {"e", "abc"},
                      {"f", "\"hi\""},
                      {"g", "-05"},
                      {"h", "7."}});
     },
     "\na : 12\nb : 1.5\nc : TRUE\nd : False\ne : abc\nf : \"hi\"\ng : -05\nh : 7.\n",
     "<>\n\t<a>12</a>\n\t<b>1.5</b>\n\t<c>TRUE</c>\n\t<d>False</d>\n\t<e>abc</e>\n\t<f>&quot;hi&quot;</f>\n"
     "\t<g>-05</g>\n\t<h>7.</h>\n</>\n",
     "{\n\t\"a\":12,\n\t\"b\":1.5,\n\t\"c\":true,\n\t\"d\":false,\n\t\"e\":\"abc\",\n\t\"f\":\"'hi'\",\n"
     "\t\"g\":\"-05\",\n\t\"h\":\"7.\"\n}",
     "a,12,b,1.5,c,TRUE,d,False,e,abc,f,\"hi\",g,-05,h,7.,"},
    {"sameNamesTwice",
     []
     {
         // Properties and children are kept in insertion order and not merged by name. The JSON
         // thus repeats its keys, which the parser's syntax check accepts.
         ObjectResult* top = node({{"k", "1"}, {"k", "2"}});
         top->insert("c", new ObjectResult);
         top->insert("c", new ObjectResult);
         return top;
     },
     "\nk : 1\nk : 2\n\n- c -\n\nNo results\n\n- c -\n\nNo results\n",
     "<>\n\t<k>1</k>\n\t<k>2</k>\n\n\t<c>\n\t</c>\n\t<c>\n\t</c>\n</>\n",
     "{\n\t\"k\":1,\n\t\"k\":2,\n\t\"c\":\n\t{\n\t},\n\t\"c\":\n\t{\n\t}\n}", "k,1,k,2,c,\n,\nc,\n,\n"},
    {"markupQuotesAndBackslashes",
     []
     {
         // In JSON values the backslash is doubled, the newline becomes an escape and double
         // quotes turn single; names keep their double quotes behind a backslash. XML escapes the
         // markup characters of the values and leaves newline and tab as they are.
         ObjectResult* top = node({{"Path \"p\"", "C:\\a <b> & \"c\""}, {"Lines", "x\ny"}});
         top->insert("Sub \"s\"", node({{"t", "\t"}}));
         return top;
     },
     "\nPath \"p\" : C:\\a <b> & \"c\"\nLines : x\ny\n\n- Sub \"s\" -\n\nt : \t\n",
     "<>\n\t<Path_\"p\">C:\\a &lt;b&gt; &amp; &quot;c&quot;</Path_\"p\">\n\t<Lines>x\ny</Lines>\n\n"
     "\t<Sub_\"s\">\n\t\t<t>\t</t>\n\t</Sub_\"s\">\n</>\n",
     "{\n\t\"Path \\\"p\\\"\":\"C:\\\\a <b> & 'c'\",\n\t\"Lines\":\"x\\ny\",\n\t\"Sub \\\"s\\\"\":\n\t{\n"
     "\t\t\"t\":\"\\t\"\n\t}\n}",
     "Path \"p\",C:\\a <b> & \"c\",Lines,x\ny,Sub \"s\",\nt,\t,,\n"},
    {"nullEntriesSkipped",
     []
     {
         ObjectResult* top = new ObjectResult("R");
         // The cast selects the overload: a ResultBase pointer is stored as a property value, an
         // ObjectResult pointer as a child. Null entries at the start, in the middle and at the
         // end must leave no stray comma in the JSON.
         top->insert("gone", static_cast<ResultBase*>(nullptr));
         top->insert("kept", "1");
         top->insert("gone too", static_cast<ResultBase*>(nullptr));
         top->insert("nobody", static_cast<ObjectResult*>(nullptr));
         return top;
     },
     "\n- R -\n\nkept : 1\n", "<R>\n\t<kept>1</kept>\n</R>\n", "{\n\t\"kept\":1\n}", "kept,1,"},
    {"onlyNullValues",
     []
     {
         // A node that holds nothing but null values is written like one without properties, so
         // the text says "No results".
         ObjectResult* top = new ObjectResult("R");
         top->insert("gone", static_cast<ResultBase*>(nullptr));
         return top;
     },
     "\n- R -\n\nNo results\n", "<R>\n</R>\n", "{\n}", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, ObjectResultFormats, ::testing::ValuesIn(treeCases),
                         [](const ::testing::TestParamInfo<TreeCase>& info) { return info.param.label; });

TEST(ObjectResultTree, threeLevelJsonParsesToTheTree)
{
    std::unique_ptr<ObjectResult> tree(threeLevelTree());
    const nlohmann::json parsed = nlohmann::json::parse(tree->outputJson());
    // Stops the test if a member is missing, because operator[] on a const nlohmann::json must not
    // be used with a key that does not exist.
    ASSERT_TRUE(zemta::testing::holdsMembers(parsed, {"/Count", "/Drive/Model", "/Drive/Health/Ready",
                                                      "/Drive/Health/Sensor/Temp", "/Fan/Speed"}));
    EXPECT_EQ(2, parsed["Count"].get<int>());
    EXPECT_EQ("X1", parsed["Drive"]["Model"].get<std::string>());
    EXPECT_TRUE(parsed["Drive"]["Health"]["Ready"].get<bool>());
    EXPECT_EQ(40, parsed["Drive"]["Health"]["Sensor"]["Temp"].get<int>());
    EXPECT_EQ("fast", parsed["Fan"]["Speed"].get<std::string>());
}

TEST(ObjectResultTree, writersLeaveTabAsTheyFoundIt)
{
    std::unique_ptr<ObjectResult> tree(threeLevelTree());
    // Starts with one level of indentation, as if the tree were nested deeper. The whole output
    // moves by one tab, and afterwards tab must be "\t" again, not empty.
    ObjectResult::tab = "\t";
    const std::string xml = tree->outputXml();
    EXPECT_EQ("\t", ObjectResult::tab);
    EXPECT_EQ(0u, xml.find("\t<Top>\n\t\t<Count>2</Count>\n\n\t\t<Drive>\n"));
    const std::string json = tree->outputJson();
    EXPECT_EQ("\t", ObjectResult::tab);
    EXPECT_EQ(0u, json.find("\t{\n\t\t\"Count\":2,\n\t\t\"Drive\":\n\t\t{\n"));
    // tab outlives this test, so it has to be emptied by hand for the tests that expect no
    // indentation.
    ObjectResult::tab.clear();
}

TEST(ObjectResultTree, insertNamesTheChildAndCountsOnlyChildren)
{
    ObjectResult top;
    auto* child = new ObjectResult("old");
    // Replaces the name "old" with "new" and hands the child to top. The pointer stays usable
    // below because top is still alive.
    top.insert("new", child);
    top.insert("p", "v");
    EXPECT_EQ("new", child->getRoot());
    // The property inserted above is not counted, only the child is.
    EXPECT_EQ(1, top.getCount());
    EXPECT_EQ(child, *top.childrenBegin());
    EXPECT_EQ("p", top.propertiesBegin()->first);
    EXPECT_EQ("v", top.propertiesBegin()->second->output());
}

TEST(ObjectResultTree, containsSearchesOwnPropertiesIgnoringCase)
{
    ObjectResult top;
    top.insert("Serial", "1");
    top.insert("Serial", "2");
    top.insert("Child", node({{"Inner", "x"}}));
    EXPECT_TRUE(top.contains("SERIAL"));
    EXPECT_TRUE(top.contains("serial"));
    // The search does not go down into children, and the name of a child does not count as a
    // property either.
    EXPECT_FALSE(top.contains("Inner"));
    EXPECT_FALSE(top.contains("Child"));
}

TEST(ObjectResultTree, valuesAreWrittenInTheirOwnOutputType)
{
    auto* list = new PropertyListResult;
    list->insert("a", "1");
    ObjectResult top;
    // A PropertyListResult is not a node, so it is stored as a property value even though it holds
    // properties itself.
    top.insert("L", list);
    // The list writes "a: 1\n" in its default text type and the tree adds its own newline, hence
    // two at the end. JSON puts that same text into a string.
    EXPECT_EQ("\nL : a: 1\n\n", top.outputText());
    EXPECT_EQ("{\n\t\"L\":\"a: 1\\n\"\n}", top.outputJson());
}

TEST(ObjectResultTree, destructorFreesEveryNodeAndValueOnce)
{
    {
        auto* top = new CountedNode;
        top->insert("v", new CountedResult("1"));
        top->insert("null", static_cast<ResultBase*>(nullptr));
        auto* child = new CountedNode;
        child->insert("w", new CountedResult("2"));
        auto* grandchild = new CountedNode;
        grandchild->insert("x", new CountedResult("3"));
        child->insert("G", grandchild);
        top->insert("C", child);
        EXPECT_EQ(3, CountedNode::alive);
        EXPECT_EQ(3, CountedResult::alive);
        // Deletes through the base pointer, so this also needs ResultBase to have a virtual
        // destructor. The top must free the whole tree down to the grandchild.
        delete static_cast<ResultBase*>(top);
    }
    // A leak would leave a count above zero, and freeing an object twice could push it below.
    EXPECT_EQ(0, CountedNode::alive);
    EXPECT_EQ(0, CountedResult::alive);
}

TEST(ObjectResultTree, esxFormIsEmpty)
{
    std::unique_ptr<ObjectResult> tree(threeLevelTree());
    // Even a tree full of data gives an empty string here, not an empty ESX frame.
    EXPECT_EQ("", tree->outputEsxXml());
}

} // namespace
} // namespace framework
} // namespace cli
