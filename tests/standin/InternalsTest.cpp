/*
 * Tests the library's inner parts directly: XML writing and escaping, the size rule for typed
 * values, and the file that keeps drive settings. The XML tests build a node tree, write it and
 * compare the text and the size computed beforehand. The state tests save a map of settings per
 * drive, append lines by hand and load the file again to see which of them count.
 */
#include "standin/Drives.h"
#include "standin/Settings.h"
#include "standin/XmlWriter.h"
#include "support/EnvironmentVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

using namespace zemta::standin;

TEST(StandinXml, AttributeValuesAreEscapedOnce)
{
    EXPECT_EQ(escapeXml("a<b & \"c\" 'd' >"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos; &gt;");
    // Existing entities are not recognized: the ampersand of "&lt;" is escaped like any other.
    // Escaping a value twice would therefore change it.
    EXPECT_EQ(escapeXml("&lt;"), "&amp;lt;");
    XmlNode object("Object");
    object.add(XmlNode("Object")).set("name", "child");
    object.add(XmlNode("Property")).set("value", "x").set("name", "n");
    object.set("name", "root").set("Name", "first");
    // Attributes are sorted by name with capitals first, so "Name" precedes "name" regardless of
    // the order of the set calls. Property children come before Object children, although the
    // object was added first.
    EXPECT_EQ(toDocument(object),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object Name=\"first\" name=\"root\">"
              "<Property name=\"n\" value=\"x\"/><Object name=\"child\"></Object></Object>");
}

// The document is sized before it is written: the size must be the written length exactly.
TEST(StandinXml, TextSizeIsTheWrittenLength)
{
    XmlNode root("Object");
    root.set("name", "a&b").set("description", "<\"quoted\" 'text'>");
    XmlNode& list = root.add(XmlNode("List"));
    list.set("name", "");
    // Each ampersand grows to five characters, so these 5000 become 25000 in the document. A size
    // taken from the unescaped text would be far too small.
    list.add(XmlNode("Object")).set("key", std::string(5000, '&'));
    root.add(XmlNode("Property")).set("value", "plain");
    // The explicit length 5 is needed because a plain literal would end at the first NUL.
    root.add(XmlNode("Property")).set("value", std::string("a\0&b\0", 5)); // a NUL does not end the value
    // A child with this tag is left out of the text, so textSize must leave it out as well.
    root.add(XmlNode("Other")).set("name", "not written");
    std::string written;
    root.write(written);
    EXPECT_EQ(root.textSize(), written.size());
    EXPECT_EQ(written.find("not written"), std::string::npos);
    // The 15 characters searched run from "value=" through the "b", with the first NUL among them.
    EXPECT_NE(written.find(std::string("value=\"a\0&amp;b\0\"", 15)), std::string::npos);
    EXPECT_EQ(toDocument(root), "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + written);
}

TEST(StandinXml, AttributePropertiesAreWrittenInNameOrder)
{
    XmlNode root("Object");
    root.add(attributeProperty("Temperature", "Temp & \"more\"", "sint32", "36", "Celsius"));
    root.add(attributeProperty("Model", "Model", "string", "a<b"));
    std::string written;
    // The optional description is written only for the first property. The size counts the raw
    // value: "a<b" is three characters plus one, giving 4, even though its escaped form is longer.
    root.write(written);
    EXPECT_EQ(written, "<Object><Property category=\"attribute\" description=\"Celsius\" "
                       "displayName=\"Temp &amp; &quot;more&quot;\" name=\"Temperature\" size=\"4\" "
                       "type=\"sint32\" value=\"36\"/><Property category=\"attribute\" displayName=\"Model\" "
                       "name=\"Model\" size=\"4\" type=\"string\" value=\"a&lt;b\"/></Object>");
    EXPECT_EQ(root.textSize(), written.size());
    // A property written at once takes no further attribute.
    XmlNode property = attributeProperty("Model", "Model", "string", "x");
    EXPECT_THROW(property.set("name", "other"), std::logic_error);
}

TEST(StandinXml, ValueSizesFollowTheTypes)
{
    // A string counts its characters plus one. Numeric types have a fixed width whatever the text.
    // Hex text counts two digits per byte without the 0x prefix, so "0x012C" gives 2 and
    // "DEADBEEF" gives 4.
    EXPECT_EQ(valueSize("string", "abc"), "4");
    EXPECT_EQ(valueSize("boolean", "True"), "1");
    EXPECT_EQ(valueSize("uint16", "7"), "2");
    EXPECT_EQ(valueSize("sint64", "-1"), "8");
    EXPECT_EQ(valueSize("hexValue", "0x012C"), "2");
    EXPECT_EQ(valueSize("bytepointer", "DEADBEEF"), "4");
}

TEST(StandinState, DefaultStateFileLiesBesideTheLibrary)
{
    zemta::testing::EnvironmentVariable state("ZEMTA_STANDIN_STATE");
    Settings settings = readSettings();
    // The file name is joined on directly, so the folder text has to bring its own trailing
    // separator.
    EXPECT_EQ(settings.statePath, libraryFolder() + "zemta_standin_state.txt");
    EXPECT_FALSE(libraryFolder().empty());
}

TEST(StandinState, StateFileKeepsOnlyKnownSettings)
{
    char pattern[] = "/tmp/zemta-standin-state-XXXXXX";
    // mkdtemp replaces the X characters in place, which is why the pattern is a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string path = std::string(pattern) + "/state.txt";
    State state;
    state[1]["PhySpeed"] = "3.0";
    state[0]["TempThreshold"] = "60";
    ASSERT_TRUE(saveState(path, state));
    EXPECT_EQ(loadState(path), state);

    // Opened for appending, so the saved lines stay and must still load next to the bad ones.
    std::FILE* file = std::fopen(path.c_str(), "a");
    // None of these lines may load: an unknown setting, a value that is no number, two drive
    // indexes above 127 and a line without an equals sign.
    std::fputs("0.ModelNumber=FAKE\n0.MaximumLBA=abc\n128.PhySpeed=1.5\n1000.PhySpeed=1.5\nno equals\n",
               file);
    std::fputs("127.PhySpeed=1.5\n", file);
    std::fclose(file);
    state[127]["PhySpeed"] = "1.5"; // the last of the 128 drives
    EXPECT_EQ(loadState(path), state);
    EXPECT_TRUE(loadState(path + ".missing").empty());
    // rmdir removes only an empty folder, so the file has to go first.
    std::remove(path.c_str());
    rmdir(pattern);
}
