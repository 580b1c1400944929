/*
 * Checks how the help feature turns a parsed command into the set of commands to show. The driver
 * fills the shared framework with fixture features, run picks from their commands by verb and
 * name, and the tests read the picked names back from the XML form of the result. A feature built
 * from a single command answers with that command instead, unless the verb is help. The framework
 * has to be set up before run and is torn down after each test of the fixture.
 */
#include "qvk/interfaces/cli/cliframework/HelpFeature.h"

#include "qvk/interfaces/cli/cliframework/HelpResult.h"
#include "support/FixtureFeatures.h"
#include "support/TokenText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cli::framework;
using fixtures::FrameworkDriver;

namespace
{

class HelpFeatureRun : public ::testing::Test
{
protected:
    void SetUp() override { FrameworkDriver::setUp(); }
    void TearDown() override { FrameworkDriver::tearDown(); }

    // The names of the commands that help selects, or "-" when it holds none.
    static std::string select(HelpFeature& feature, const std::string& verb,
                              const std::map<std::string, std::string>& properties, bool* showFull = nullptr,
                              int id = 0)
    {
        ParsedCommand parsed;
        parsed.verb = verb;
        parsed.properties = properties;
        // run hands over a new result, and the caller has to delete it.
        std::unique_ptr<ResultBase> result(feature.run(id, parsed));
        HelpResult* help = dynamic_cast<HelpResult*>(result.get());
        EXPECT_NE(nullptr, help);
        EXPECT_EQ(0, help->getErrorCode());
        if (showFull != nullptr)
        {
            *showFull = help->getShowFull();
        }
        // Type 1 selects XML, where each command has exactly one Command element with its name in
        // quotes. That makes the selection readable without access to the list inside the result.
        help->setOutputType(1);
        std::string names;
        const std::string xml = help->output();
        for (std::string::size_type pos = xml.find("<Command Name=\""); pos != std::string::npos;
             pos = xml.find("<Command Name=\"", pos + 1))
        {
            // The searched text is 15 characters long, so the name starts there and runs to the
            // next quote. A quote inside a name is written as an entity in XML and cannot end it
            // early.
            const std::string::size_type start = pos + 15;
            names += (names.empty() ? "" : "|") + xml.substr(start, xml.find('"', start) - start);
        }
        return names.empty() ? "-" : names;
    }
};

// The verb must match as a whole and the name may match in part, both ignoring case: "sho" finds
// nothing, "SENS" finds Show Sensor. With both given, a command has to pass both, so Name "show"
// with verb "version" gives none. Property keys are case-sensitive, so "name" is ignored, and
// empty values do not filter. Full help is requested only in the row that leaves exactly one
// command.
TEST_F(HelpFeatureRun, Filters)
{
    HelpFeature help;
    struct Case
    {
        std::map<std::string, std::string> properties;
        std::string names;
        bool showFull;
    };
    const Case cases[] = {
        {{}, "Help|Version|Show Sensor|Show Device", false},
        {{{"verb", "SHOW"}}, "Show Sensor|Show Device", false},
        {{{"verb", "Show"}}, "Show Sensor|Show Device", false},
        {{{"verb", "sho"}}, "-", false},
        {{{"Name", "SENS"}}, "Show Sensor", true},
        {{{"Name", "show"}, {"verb", "version"}}, "-", false},
        {{{"Name", "e"}, {"verb", "show"}}, "Show Sensor|Show Device", false},
        {{{"name", "Version"}}, "Help|Version|Show Sensor|Show Device", false},
        {{{"Name", ""}, {"verb", ""}}, "Help|Version|Show Sensor|Show Device", false},
    };
    for (const Case& c : cases)
    {
        bool showFull = false;
        EXPECT_EQ(c.names, select(help, VERB_HELP, c.properties, &showFull))
            << fixtures::mapText(c.properties);
        EXPECT_EQ(c.showFull, showFull) << fixtures::mapText(c.properties);
    }
    // The id plays no part.
    EXPECT_EQ("Version", select(help, VERB_HELP, {{"Name", "vers"}}, nullptr, 42));
}

// For a verb other than help the feature returns the command it was built with and ignores the
// properties: Name=Version still gives Show Device, with full help on.
TEST_F(HelpFeatureRun, OneCommandForm)
{
    CommandSpec show(3, "Show Device", VERB_SHOW, "");
    HelpFeature forShow(show);
    bool showFull = false;
    EXPECT_EQ("Show Device", select(forShow, VERB_SHOW, {{"Name", "Version"}}, &showFull));
    EXPECT_TRUE(showFull);
    // With the verb help it lists like the help command.
    EXPECT_EQ("Version", select(forShow, VERB_HELP, {{"Name", "Version"}}));
    // The verb is compared exactly.
    EXPECT_EQ("Show Device", select(forShow, "HELP", {}));
}

TEST(HelpFeature, Paths)
{
    HelpFeature help;
    // The list starts with one entry to show that getPaths appends and keeps what other features
    // have already added; its own command is therefore at index 1.
    std::vector<CommandSpec> specs(1);
    help.getPaths(specs);
    ASSERT_EQ(2u, specs.size());
    const CommandSpec& spec = specs[1];
    EXPECT_EQ(0, spec.id);
    EXPECT_EQ("Help", spec.name);
    EXPECT_EQ("help", spec.verb);
    EXPECT_EQ(HELP_COMMAND_DESCRIPTION, spec.description);
    EXPECT_TRUE(spec.options.empty());
    EXPECT_TRUE(spec.targets.empty());
    ASSERT_EQ(2u, spec.properties.size());
    EXPECT_EQ(PROPERTY_HELP_NAME, spec.properties[0]);
    EXPECT_EQ(PROPERTY_HELP_VERB, spec.properties[1]);
}

// The first argument is the filter and the second the command name. The filter has to occur within
// the name, so "helps" does not match the shorter "help", while an empty filter matches any name.
TEST(HelpFeature, MatchCommandName)
{
    HelpFeature help;
    EXPECT_TRUE(help.matchCommandName("", "anything"));
    EXPECT_TRUE(help.matchCommandName("Help", "help"));
    EXPECT_TRUE(help.matchCommandName("FIRM", "Update Firmware"));
    EXPECT_FALSE(help.matchCommandName("helps", "help"));
}

} // namespace
