#include "standin/Drives.h"
#include "standin/Settings.h"
#include "standin/XmlWriter.h"
#include "support/EnvironmentVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zemta::standin;

TEST(StandinXml, AttributeValuesAreEscapedOnce)
{
    EXPECT_EQ(escapeXml("a<b & \"c\" 'd' >"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos; &gt;");
    EXPECT_EQ(escapeXml("&lt;"), "&amp;lt;");
    XmlNode object("Object");
    object.add(XmlNode("Object")).set("name", "child");
    object.add(XmlNode("Property")).set("value", "x").set("name", "n");
    object.set("name", "root").set("Name", "first");
    EXPECT_EQ(toDocument(object),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object Name=\"first\" name=\"root\">"
              "<Property name=\"n\" value=\"x\"/><Object name=\"child\"></Object></Object>");
}

TEST(StandinXml, ValueSizesFollowTheTypes)
{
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
    EXPECT_EQ(settings.statePath, libraryFolder() + "zemta_standin_state.txt");
    EXPECT_FALSE(libraryFolder().empty());
}

TEST(StandinState, StateFileKeepsOnlyKnownSettings)
{
    char pattern[] = "/tmp/zemta-standin-state-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string path = std::string(pattern) + "/state.txt";
    State state;
    state[1]["PhySpeed"] = "3.0";
    state[0]["TempThreshold"] = "60";
    ASSERT_TRUE(saveState(path, state));
    EXPECT_EQ(loadState(path), state);

    std::FILE* file = std::fopen(path.c_str(), "a");
    std::fputs("0.ModelNumber=FAKE\n0.MaximumLBA=abc\n123.PhySpeed=1.5\nno equals\n", file);
    std::fclose(file);
    EXPECT_EQ(loadState(path), state);
    EXPECT_TRUE(loadState(path + ".missing").empty());
    std::remove(path.c_str());
    rmdir(pattern);
}
