/*
 * Runs whole command lines through the framework and compares the exit code and the complete
 * printed text. The driver registers a small set of fixture features, so the expected texts cover
 * parsing, choice of the command, validation, the feature's own run and the output format in one
 * go. A table handles the plain text cases, and separate tests cover other formats, extra features
 * and console wrapping. Output depends on the console width, so tests that compare long lines set
 * the width first.
 */
#include "qvk/interfaces/cli/cliframework/Framework.h"

#include "qvk/interfaces/cli/cliframework/HelpFeature.h"
#include "support/CaseNames.h"
#include "support/ConsoleWidth.h"
#include "support/FixtureFeatures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace cli::framework;
using fixtures::FrameworkDriver;

namespace
{

// The syntax lines are written out once and reused in the help and error texts below. Objects in
// one source file are initialized from top to bottom, so these must stay above the constants and
// the table that use them.
const std::string HELP_LINE =
    "help [-help|-h] [-output|-o (text|nvmxml|json)] [Name = (name)] [verb = (verb)]";
const std::string VERSION_LINE = "version [-help|-h] [-output|-o (text|nvmxml|json)]";
const std::string DEVICE_LINE = "show [-all|-a] [-display|-d (Property1,...)] [-help|-h] [-output|-o "
                                "(text|nvmxml|json)] -orvexssd [(Index|SerialNumber|PhysicalPath)]";
const std::string SENSOR_LINE = "show [-all|-a] [-help|-h] [-output|-o (text|nvmxml|json)] -orvexssd "
                                "[(Index|SerialNumber|PhysicalPath)] -sensor [Unit = (Celsius|Fahrenheit)]";

// The list puts Show Sensor before Show Device, and the comparison is exact, so a change in the
// order of commands fails here.
const std::string GENERAL_HELP = "Usage:  zemta <verb>[<options>][<targets>][<properties>]\n"
                                 "\n"
                                 "Commands: \n"
                                 "Help:\n    " +
                                 HELP_LINE + "\nVersion:\n    " + VERSION_LINE + "\nShow Sensor:\n    " +
                                 SENSOR_LINE + "\nShow Device:\n    " + DEVICE_LINE + "\n";

// Expected when exactly one command is left to explain. The headings "Targets:" and "Properties:"
// are printed even though this command has neither.
const std::string VERSION_HELP = "Name: Version\n"
                                 "Description:\n"
                                 "    Show the version of the tool.\n"
                                 "Synopsis:\n"
                                 "    " +
                                 VERSION_LINE +
                                 "\n"
                                 "Verb:\n"
                                 "    version\n"
                                 "Options:\n"
                                 "    [-help|-h] -- Display help for the command.\n"
                                 "    [-output|-o (text|nvmxml|json)] -- Change the output format. One of "
                                 "\"text\", \"nvmxml\" or \"json\".\n"
                                 "Targets:\n"
                                 "Properties:\n"
                                 "\n";

const std::string DEVICE_HELP =
    "Name: Show Device\n"
    "Description:\n"
    "    Show information about one or more Orvex SSDs.\n"
    "Synopsis:\n"
    "    " +
    DEVICE_LINE +
    "\n"
    "Verb:\n"
    "    show\n"
    "Options:\n"
    "    [-all|-a] -- Display all possible attributes.\n"
    "    [-display|-d (Property1,...)] -- Specify which attributes are displayed.\n"
    "    [-help|-h] -- Display help for the command.\n"
    "    [-output|-o (text|nvmxml|json)] -- Change the output format. One of \"text\", \"nvmxml\" or "
    "\"json\".\n"
    "Targets:\n"
    "    -orvexssd [(Index|SerialNumber|PhysicalPath)] -- Device index or serial number or physical path can "
    "be used to select a single Orvex SSD.\n"
    "Properties:\n"
    "\n";

// Suggestions come in their own order: Show Device stands before Show Sensor here, the reverse of
// the general help.
const std::string SHOWS_MISSING =
    "Syntax Error: Invalid command.\nDid you mean: \n" + DEVICE_LINE + "\n" + SENSOR_LINE + "\n";

struct ExecuteCase
{
    // Names the test and describes the case in failure messages, so it has to be unique within the
    // table.
    const char* label;
    std::vector<std::string> words;
    int code;
    // The entire output, compared exactly and not searched for a fragment.
    std::string text;
};

void PrintTo(const ExecuteCase& c, std::ostream* os)
{
    *os << c.label << ": " << qvk_test::quoted(c.words) << " -> code " << c.code;
}

class ExecuteTable : public ::testing::TestWithParam<ExecuteCase>
{
};

TEST_P(ExecuteTable, RunsOneCommandLine)
{
    // A width of 0 turns wrapping off, so that long syntax lines can be compared as single lines.
    fixtures::ConsoleWidth noConsole(0);
    const ExecuteCase& c = GetParam();
    FrameworkDriver::Outcome outcome = FrameworkDriver::run(c.words);
    // Stops here when the command gave no result, since code and text would then mean nothing.
    ASSERT_TRUE(outcome.hasResult);
    EXPECT_EQ(c.code, outcome.code);
    EXPECT_EQ(c.text, outcome.text);
    // No framework instance may be left after a run; otherwise features or state of one case could
    // reach the next.
    EXPECT_FALSE(Framework::instanceFlag);
}

// Help filters ignore case but differ in strictness: "Name=VERS" finds Version by a part of its
// name, while "verb=sho" finds nothing. One match prints the detailed page, several print the
// list. Spacing matters as well: in "Unit = -h" the last word becomes the property value "-help"
// and the command runs, while "Unit=-h" is a single word and the line fails because -sensor is
// missing. Comma lists keep empty items, so "1, " gives the drives [1][].
const ExecuteCase executeCases[] = {
    // Help.
    {"empty line", {}, 0, GENERAL_HELP},
    {"help", {"help"}, 0, GENERAL_HELP},
    {"help in capitals", {"HELP"}, 0, GENERAL_HELP},
    {"help by name", {"help", "Name=VERS"}, 0, VERSION_HELP},
    {"help by verb",
     {"help", "verb=SHOW"},
     0,
     "Usage:  zemta <verb>[<options>][<targets>][<properties>]\n\nCommands: \nShow Sensor:\n    " +
         SENSOR_LINE + "\nShow Device:\n    " + DEVICE_LINE + "\n"},
    {"both filters", {"help", "verb=show", "Name=device"}, 0, DEVICE_HELP},
    {"partial verb selects nothing", {"help", "verb=sho"}, 0, "No commands to display\n"},
    {"help -help lists like help", {"help", "-help"}, 0, GENERAL_HELP},
    {"help -help with a filter", {"help", "-h", "Name=Version"}, 0, VERSION_HELP},
    {"-help on a command", {"version", "-h"}, 0, VERSION_HELP},
    {"-help with the target filter", {"show", "-HELP", "-orvexssd", "0"}, 0, DEVICE_HELP},
    {"-help as a value skips the filters",
     {"show", "-orvexssd", "0", "Unit", "=", "-h"},
     0,
     "Show Sensor verb=show options={} targets={-orvexssd=0} properties={Unit=-help} drives=[0]"},
    {"-help inside a word is no help",
     {"show", "-orvexssd", "0", "Unit=-h"},
     201,
     "Syntax Error: Invalid command.\nDid you mean: \n" + SENSOR_LINE + "\n"},
    {"-help with all and display",
     {"show", "-h", "-a", "-d", "x", "-orvexssd"},
     201,
     "Syntax Error: Options 'all' and 'display' cannot be used together."},
    {"-help with a value",
     {"version", "-help", "x"},
     201,
     "Syntax Error: Option 'help' does not accept a value."},
    {"-help and every target missing",
     {"show", "-h"},
     201,
     "Syntax Error: Invalid command.\nDid you mean: \n" + SENSOR_LINE + "\n" + DEVICE_LINE + "\n"},

    // Feature commands.
    {"version", {"version"}, 0, fixtures::VERSION_TEXT},
    {"show device",
     {"show", "-orvexssd", "0"},
     0,
     "Show Device verb=show options={} targets={-orvexssd=0} properties={} drives=[0]"},
    {"show all drives",
     {"show", "-a", "-orvexssd"},
     0,
     "Show Device verb=show options={-all=} targets={-orvexssd=} properties={} drives="},
    {"drive list",
     {"show", "-d", "Serial, Model", "-orvexssd", "0,1"},
     0,
     "Show Device verb=show options={-display=Serial, Model} targets={-orvexssd=0,1} properties={} "
     "drives=[0][1]"},
    {"blank comma item",
     {"show", "-orvexssd", "1, "},
     0,
     "Show Device verb=show options={} targets={-orvexssd=1, } properties={} drives=[1][]"},
    {"show sensor",
     {"show", "-orvexssd", "2", "-sensor", "Unit=Celsius"},
     0,
     "Show Sensor verb=show options={} targets={-orvexssd=2;-sensor=} properties={Unit=Celsius} drives=[2]"},

    // Failures.
    {"no required target", {"show"}, 201, SHOWS_MISSING},
    {"no required target with option", {"show", "-all"}, 201, SHOWS_MISSING},
    {"unknown verb", {"bogus"}, 201, "Syntax Error: Invalid command. Error at or around 'bogus'."},
    {"all and display",
     {"show", "-a", "-d", "x", "-orvexssd"},
     201,
     "Syntax Error: Options 'all' and 'display' cannot be used together."},
    {"display without value",
     {"show", "-display", "-orvexssd"},
     201,
     "Syntax Error: A value is required for the option 'display'."},
    {"value for no-value target",
     {"show", "-orvexssd", "0", "-sensor", "5"},
     201,
     "Syntax Error: '5' is not a valid setting for the target '-sensor'."},
    {"missing property value",
     {"show", "-orvexssd", "0", "-sensor", "Unit"},
     201,
     "Syntax Error: A value is required for the property 'Unit'."},
    {"empty output value",
     {"version", "-output"},
     201,
     "Syntax Error: Option 'output' expects 'text', 'nvmxml' or 'json'."},
    {"unknown dash word",
     {"version", "-s"},
     201,
     "Syntax Error: Invalid command. Error at or around '-s'.\nDid you mean: \n" + VERSION_LINE + "\n"},
    {"unknown output word printed as text",
     {"version", "-o", "xml"},
     201,
     "Syntax Error: Option 'output' expects 'text', 'nvmxml' or 'json'."},
};

// GoogleTest needs distinct names, so labels must still differ after caseName has converted them.
INSTANTIATE_TEST_SUITE_P(Lines, ExecuteTable, ::testing::ValuesIn(executeCases),
                         [](const ::testing::TestParamInfo<ExecuteCase>& info)
                         { return qvk_test::caseName(info.param.label); });

TEST(Execute, OutputOptionSelectsTheFormat)
{
    fixtures::ConsoleWidth noConsole(0);
    // Capitals check that the format word is matched without regard to case.
    FrameworkDriver::Outcome json = FrameworkDriver::run({"version", "-o", "JSON"});
    EXPECT_EQ(0, json.code);
    EXPECT_EQ(fixtures::VERSION_TEXT, nlohmann::json::parse(json.text)["Result"]);

    FrameworkDriver::Outcome xml = FrameworkDriver::run({"version", "-output", "nvmxml"});
    EXPECT_EQ("<Result>" + fixtures::VERSION_TEXT + "</Result>\n", xml.text);

    FrameworkDriver::Outcome esx = FrameworkDriver::run({"version", "-output", "esx"});
    // Only the string element is searched for, which leaves the surrounding XML free to change.
    EXPECT_NE(std::string::npos, esx.text.find("<string>" + fixtures::VERSION_TEXT + "</string>"));

    FrameworkDriver::Outcome text = FrameworkDriver::run({"version", "-output", "TEXT"});
    EXPECT_EQ(fixtures::VERSION_TEXT, text.text);

    FrameworkDriver::Outcome helpJson = FrameworkDriver::run({"help", "-o", "json"});
    nlohmann::json help = nlohmann::json::parse(helpJson.text);
    // The JSON help is an object keyed by command name, with one entry each for Help, Version,
    // Show Sensor and Show Device.
    EXPECT_EQ(4u, help.size());
    EXPECT_EQ("show", help["Show Sensor"]["Verb"]);
}

TEST(Execute, ErrorsTakeTheOutputOption)
{
    fixtures::ConsoleWidth noConsole(0);
    // csv is refused, yet the refusal is written as csv.
    FrameworkDriver::Outcome csv = FrameworkDriver::run({"version", "-output", "csv"});
    EXPECT_EQ(201, csv.code);
    // Every field is followed by a comma, the last one on a line included. The description itself
    // is not quoted, although it contains commas of its own.
    EXPECT_EQ("Error_Type,201,\nError_Description,Syntax Error: Option 'output' expects 'text', 'nvmxml' or "
              "'json'.,\n",
              csv.text);

    // An output option read before the failing point selects the format of the error.
    FrameworkDriver::Outcome json = FrameworkDriver::run({"show", "-o", "json"});
    EXPECT_EQ(201, json.code);
    nlohmann::json parsed = nlohmann::json::parse(json.text);
    EXPECT_EQ(201, parsed["Error_Type"]);
    // The JSON form carries just the bare message; the "Did you mean" suggestions of the text form
    // are not part of this field.
    EXPECT_EQ("Syntax Error: Invalid command.", parsed["Error_Description"]);

    // nvmxml is found even after the point where the parse stopped.
    FrameworkDriver::Outcome late = FrameworkDriver::run({"bogus", "-o", "NVMXML"});
    // Parsing stops at the first word here, so the format must have been picked up from the words
    // behind it. The json request below stands in the same place, is not picked up, and the error
    // stays plain text.
    EXPECT_EQ("<Error Type=\"201\">Syntax Error: Invalid command. Error at or around 'bogus'.</Error>\n",
              late.text);
    FrameworkDriver::Outcome lateJson = FrameworkDriver::run({"bogus", "-o", "json"});
    EXPECT_EQ("Syntax Error: Invalid command. Error at or around 'bogus'.", lateJson.text);
}

// Registers extra features beside the fixtures for one test.
class ExecuteWithExtras : public ::testing::Test
{
protected:
    // Runs even when an assertion ends a test early, so the framework set up by one test does not
    // survive into the next.
    void TearDown() override { FrameworkDriver::tearDown(); }
};

// Supplies two commands that differ only in id and name, so "reset -same" fits both, plus a "load"
// command whose run gives no result object.
class NullFeature : public FeatureBase
{
public:
    void getPaths(std::vector<CommandSpec>& specs) override
    {
        CommandSpec a(0, "Reset A", VERB_RESET, "");
        a.addTarget("-same", true, "", false, "");
        specs.push_back(a);
        CommandSpec b(1, "Reset B", VERB_RESET, "");
        b.addTarget("-same", true, "", false, "");
        specs.push_back(b);
        specs.push_back(CommandSpec(2, "Load", VERB_LOAD, ""));
    }
    ResultBase* run(const int& commandId, ParsedCommand&) override
    {
        // Counts the calls so that a test can tell a command that ran from one that was rejected
        // beforehand.
        ++runs;
        return nullptr;
    }
    int runs = 0;
};

TEST_F(ExecuteWithExtras, NullResultAndAmbiguousCommands)
{
    Framework* framework = FrameworkDriver::setUp();
    // The test keeps this pointer to read the counter and does not delete it, so the framework has
    // to stay up until the last check.
    NullFeature* feature = new NullFeature();
    framework->registerFeature("Extra", feature);

    // The Load command declares no options, yet "-o json" is accepted, which shows that the
    // framework supplies the standard ones. A null result reaches the caller as null and is not
    // replaced by an error.
    EXPECT_EQ(nullptr, framework->execute({"load", "-o", "json"}));
    EXPECT_EQ(1, feature->runs);

    ResultBase* ambiguous = framework->execute({"reset", "-same"});
    ASSERT_NE(nullptr, ambiguous);
    // An ambiguous line is reported with code 1, not with the 201 of syntax errors.
    EXPECT_EQ(1, ambiguous->getErrorCode());
    EXPECT_EQ(
        "Error: The command list had more than one after filtering. This means that there might be more "
        "than one CommandSpec with the same required syntax.",
        ambiguous->output());
    // Results of execute belong to the caller and must be deleted by it.
    delete ambiguous;
    // Still 1 from the load command: neither of the two matching commands was run.
    EXPECT_EQ(1, feature->runs);
}

TEST_F(ExecuteWithExtras, ArgumentArrayForm)
{
    fixtures::ConsoleWidth noConsole(0);
    Framework* framework = FrameworkDriver::setUp();
    // The array holds arguments only; no program name is expected in front.
    const char* words[] = {"version", "-o", "nvmxml"};
    ResultBase* result = framework->execute(3, words);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(1, result->getOutputType());
    delete result;
    // With a count of 0 the words are ignored although the array is not empty, and the call acts
    // like an empty line.
    ResultBase* help = framework->execute(0, words);
    ASSERT_NE(nullptr, help);
    EXPECT_EQ(0, help->getOutputType());
    EXPECT_EQ(GENERAL_HELP, help->output());
    delete help;
}

TEST_F(ExecuteWithExtras, EmptyLineIgnoresOutputAndWrapsToTheConsole)
{
    FrameworkDriver::setUp();
    ResultBase* help = Framework::getInstance()->execute(std::vector<std::string>());
    ASSERT_NE(nullptr, help);
    // The width is set only after execute has returned, which shows that wrapping happens when the
    // text is produced by output().
    fixtures::ConsoleWidth console(60);
    const std::string text = help->output();
    // The first help line breaks after "[Name =", at 59 characters, because the next word
    // "(name)]" would take it past 60. The rest continues with the same indent of four blanks. The
    // usage line has 56 characters and stays whole.
    EXPECT_EQ("Usage:  zemta <verb>[<options>][<targets>][<properties>]\n\nCommands: \nHelp:\n"
              "    help [-help|-h] [-output|-o (text|nvmxml|json)] [Name =\n    (name)] [verb = (verb)]\n",
              text.substr(0, text.find("Version:")));
    delete help;
}

} // namespace
