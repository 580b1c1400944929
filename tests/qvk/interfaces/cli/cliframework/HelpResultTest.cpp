/*
 * Checks how a list of commands is rendered as help in text, JSON, CSV and XML. One command gives
 * the detailed form and several give a usage line with a short list. The text form depends on the
 * console width, which ConsoleWidth sets for the length of its scope, while the usage line takes
 * its program name from the shared framework. The expected texts for the help command are kept as
 * constants, because they are compared both with a result filled by hand and with a complete run
 * through the framework.
 */
#include "qvk/interfaces/cli/cliframework/HelpResult.h"

#include "qvk/interfaces/cli/cliframework/HelpFeature.h"
#include "support/ConsoleWidth.h"
#include "support/FixtureFeatures.h"
#include "support/JsonMembers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

using namespace cli::framework;
using fixtures::ConsoleWidth;
using fixtures::FrameworkDriver;

namespace
{

// The help command as the framework offers it, with -help and -output added.
CommandSpec helpCommand()
{
    std::vector<CommandSpec> specs;
    // getPaths supplies only the two properties. The options are added here in the order -help,
    // -output, and the expected texts list them in that same order.
    HelpFeature().getPaths(specs);
    specs[0].addOption(OPTION_HELP);
    specs[0].addOption(OPTION_OUTPUT);
    return specs[0];
}

std::string textAt(HelpResult& result, unsigned short columns)
{
    // The width has to stay in force while the text is produced, so the object must live until the
    // return. A width of 0 stands for output without a console.
    ConsoleWidth console(columns);
    EXPECT_TRUE(console.ok);
    return result.outputText();
}

// The help command at 80 columns: wrapped text has a four-blank indent on each line, which leaves
// 76 characters for the text. Section labels and the verb are written without wrapping, and the
// empty Targets section keeps its label.
const std::string HELP_DETAILED_80 =
    "Name: Help\n"
    "Description:\n"
    "    Retrieve a list of supported commands. Filter the results by providing a\n"
    "    specific verb or command name. By default, if the filter is specific enough\n"
    "    to indicate a single command, detailed help will be displayed for that\n"
    "    command.\n"
    "Synopsis:\n"
    "    help [-help|-h] [-output|-o (text|nvmxml|json)] [Name = (name)] [verb =\n"
    "    (verb)]\n"
    "Verb:\n"
    "    help\n"
    "Options:\n"
    "    [-help|-h] -- Display help for the command.\n"
    "    [-output|-o (text|nvmxml|json)] -- Change the output format. One of \"text\",\n"
    "    \"nvmxml\" or \"json\".\n"
    "Targets:\n"
    "Properties:\n"
    "    [Name = (name)] -- Commands to show help on.\n"
    "    [verb = (verb)] -- Commands with verb to show help on.\n"
    "\n";

// A single command gives the detailed form even though setShowFull was not called.
TEST(HelpResult, DetailedHelpAtEightyColumns)
{
    HelpResult result;
    result.push_back(helpCommand());
    EXPECT_EQ(HELP_DETAILED_80, textAt(result, 80));
    std::istringstream lines(HELP_DETAILED_80);
    for (std::string line; std::getline(lines, line);)
    {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

// Without a width each text stays on one line, but it keeps its indent and its line end. This
// differs from wrapping switched off, where both are missing.
TEST(HelpResult, DetailedHelpWithoutConsoleIsNotWrapped)
{
    HelpResult result;
    result.push_back(helpCommand());
    EXPECT_EQ("Name: Help\n"
              "Description:\n"
              "    " +
                  HELP_COMMAND_DESCRIPTION +
                  "\n"
                  "Synopsis:\n"
                  "    help [-help|-h] [-output|-o (text|nvmxml|json)] [Name = (name)] [verb = (verb)]\n"
                  "Verb:\n"
                  "    help\n"
                  "Options:\n"
                  "    [-help|-h] -- Display help for the command.\n"
                  "    [-output|-o (text|nvmxml|json)] -- Change the output format. One of \"text\", "
                  "\"nvmxml\" or \"json\".\n"
                  "Targets:\n"
                  "Properties:\n"
                  "    [Name = (name)] -- Commands to show help on.\n"
                  "    [verb = (verb)] -- Commands with verb to show help on.\n"
                  "\n",
              textAt(result, 0));
}

// The indent takes four columns, so at 4 no room is left for text. The wrapped parts then come out
// without indent or line end, which is why "show -t" runs straight into "Verb:". The verb line is
// written on its own and keeps both.
TEST(HelpResult, FourColumnsTurnWrappingOff)
{
    HelpResult result;
    CommandSpec command(0, "ab", VERB_SHOW, "");
    command.addTarget("-t", true, "", false, "T.");
    result.push_back(command);
    EXPECT_EQ("Name: ab\nDescription:\nSynopsis:\nshow -tVerb:\n    show\nOptions:\nTargets:\n-t -- "
              "T.Properties:\n\n",
              textAt(result, 4));

    // The short list goes through the same wrapping, so here the synopsis of one command runs into
    // the name of the next.
    HelpResult general;
    general.push_back(CommandSpec(0, "ab", VERB_SHOW, ""));
    general.push_back(CommandSpec(1, "cd", VERB_SET, ""));
    EXPECT_EQ("Usage:   <verb>[<options>][<targets>][<properties>]\n\nCommands: \nab: \nshowcd: \nset",
              textAt(general, 4));
}

// One description with the lines it should give at a width. The expected lines include the
// four-blank indent, so a width of 14 leaves 10 characters for text.
struct WrapCase
{
    unsigned short columns;
    std::string description;
    std::string wrapped; // the description lines of the detailed help
};

// A text longer than the room is cut at the last blank within that room, and this blank is
// dropped. At 11 columns the room is 7: "abc def ghi" breaks after "abc", because the blank at
// position 3 is the last one in "abc def", while "abcdefg" fits exactly. Without a usable blank
// the word itself is cut, and a blank at the very start is not used, so " ab" at 6 gives " a" and
// "b". A newline counts as an ordinary character and gets no indent after it. Width 3, less than
// the indent, does not wrap.
TEST(HelpResult, NarrowWidths)
{
    const WrapCase cases[] = {
        {14, "abcdefghijklmnop qr", "    abcdefghij\n    klmnop qr\n"},
        {11, "abc def ghi", "    abc\n    def ghi\n"},
        {11, "abcdefg", "    abcdefg\n"},
        {11, "abc  defg", "    abc \n    defg\n"},
        {12, "abcdefgh  ij", "    abcdefgh\n     ij\n"},
        {5, "ab c", "    a\n    b\n    c\n"},
        {6, " ab", "     a\n    b\n"},
        {11, "", "    \n"},
        {11, "ab\ncd efgh ij", "    ab\ncd\n    efgh ij\n"},
        {3, "abcdefghijklmnop qr", "    abcdefghijklmnop qr\n"},
    };
    for (const WrapCase& c : cases)
    {
        HelpResult result;
        result.push_back(CommandSpec(0, "N", "v", c.description));
        const std::string text = textAt(result, c.columns);
        // Including the next label in the comparison also proves that no further description line
        // follows.
        const std::string expected = "Name: N\nDescription:\n" + c.wrapped + "Synopsis:\n";
        EXPECT_EQ(expected, text.substr(0, expected.size())) << c.columns << " '" << c.description << "'";
    }
}

// Runs one command through each width from 5, the smallest that leaves room for a character, up to
// 120. No wrapped line may exceed the width, and the synopsis may lose nothing but blanks.
TEST(HelpResult, EveryWidthKeepsEveryCharacter)
{
    FrameworkDriver::setUp();
    // The commands are taken before the teardown and stay usable after it. Index 1 is Show Device,
    // which follows Help in the order of buildCommands.
    std::vector<CommandRef> commands = Framework::getInstance()->buildCommands();
    FrameworkDriver::tearDown();
    for (unsigned short columns = 5; columns <= 120; ++columns)
    {
        HelpResult result;
        result.push_back(commands[1]);
        const std::string text = textAt(result, columns);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
        {
            // Labels and the verb are not wrapped.
            if (line.compare(0, 4, "    ") == 0 && line != "    show")
            {
                EXPECT_LE(line.size(), columns) << line;
            }
        }
        // The synopsis comes back when the lines are joined again.
        const std::string synopsis = commands[1].asStr();
        // The offset 10 is the length of the label with its line end, so the block starts at the
        // first synopsis line and ends before the next label.
        const std::string::size_type start = text.find("Synopsis:\n") + 10;
        const std::string::size_type end = text.find("Verb:\n");
        std::string joined;
        std::istringstream block(text.substr(start, end - start));
        for (std::string line; std::getline(block, line);)
        {
            // Removes the four-blank indent from each line. The blank put between lines is right
            // where the text broke at a blank, but it is one too many where a word was cut.
            joined += (joined.empty() ? "" : " ") + line.substr(4);
        }
        // Blanks are taken out of both sides because the joined lines cannot tell a cut word from
        // a break at a blank. All other characters must agree in order and number.
        std::string squeezed;
        for (char c : synopsis)
        {
            if (c != ' ')
            {
                squeezed += c;
            }
        }
        std::string joinedSqueezed;
        for (char c : joined)
        {
            if (c != ' ')
            {
                joinedSqueezed += c;
            }
        }
        EXPECT_EQ(squeezed, joinedSqueezed) << columns;
    }
}

// With two commands the short list is written even though full help is requested. At 44 columns 40
// remain for text: "show -orvexssd" has 14 characters and the value part 35, together 50 with the
// blank, so the line breaks between them.
TEST(HelpResult, GeneralHelpListsEveryCommand)
{
    HelpResult result;
    CommandSpec shortName(0, "ab", VERB_SHOW, "");
    CommandSpec longName(1, "Show Device", VERB_SHOW, "");
    longName.addTarget(fixtures::DriveFixture::driveTarget());
    result.push_back(shortName);
    result.push_back(longName);
    result.setShowFull(true);
    EXPECT_EQ("Usage:   <verb>[<options>][<targets>][<properties>]\n"
              "\n"
              "Commands: \n"
              "ab: \n"
              "    show\n"
              "Show Device:\n"
              "    show -orvexssd\n"
              "    [(Index|SerialNumber|PhysicalPath)]\n",
              textAt(result, 44));
}

// Two commands are used because the usage line appears only in the short list. While a framework
// exists its current name is used, so the change to "other" shows at once.
TEST(HelpResult, ProgramNameOfTheFramework)
{
    FrameworkDriver::setUp("/usr/bin/zemta");
    HelpResult result;
    result.push_back(CommandSpec(0, "A", VERB_SHOW, ""));
    result.push_back(CommandSpec(1, "B", VERB_SET, ""));
    const std::string usage = "Usage:  /usr/bin/zemta <verb>[<options>][<targets>][<properties>]\n";
    EXPECT_EQ(usage, textAt(result, 0).substr(0, usage.size()));
    Framework::getInstance()->setProgramName("other");
    // The compared length of 14 covers "Usage:  other " up to and including the blank before the
    // verb.
    EXPECT_EQ("Usage:  other ", textAt(result, 0).substr(0, 14));
    // Written after the teardown of the program entry: the name stays and no framework is made again.
    FrameworkDriver::tearDown();
    // The result falls back to the name it took before the change to "other". Asking getInstance
    // here would create a new framework after the teardown, which the next check rules out.
    EXPECT_EQ("Usage:  /usr/bin/zemta ", textAt(result, 0).substr(0, 23));
    EXPECT_FALSE(Framework::instanceFlag);
}

// An empty result is not an error: the code stays 0. JSON and XML still write their enclosing
// element, so the output can be parsed, while the text form has a message of its own and the CSV
// form is empty.
TEST(HelpResult, NoCommands)
{
    HelpResult result;
    EXPECT_EQ(0, result.getCount());
    EXPECT_FALSE(result.getShowFull());
    EXPECT_EQ("No commands to display\n", textAt(result, 80));
    EXPECT_EQ("<Help></Help>\n", result.outputXml());
    EXPECT_EQ("{\n}\n", result.outputJson());
    EXPECT_EQ("", result.outputCSV());
    EXPECT_EQ("", result.outputEsxXml());
    EXPECT_EQ(0, result.getErrorCode());
}

// The switch overrides the width: at 10 columns the option text would need several lines but comes
// out in one piece. Indents and line ends of the wrapped parts are missing too, as they are at
// four columns.
TEST(HelpResult, ShouldWrapOff)
{
    HelpResult result;
    CommandSpec command(0, "N", "v", "d e f");
    command.addOption(OPTION_ALL);
    result.push_back(command);
    result.setShouldWrap(false);
    EXPECT_EQ("Name: N\nDescription:\nd e fSynopsis:\nv [-all|-a]Verb:\n    v\nOptions:\n"
              "[-all|-a] -- Display all possible attributes.Targets:\nProperties:\n\n",
              textAt(result, 10));
}

// Output type 3 gives the same text as outputText. This goes through output, which selects the
// form by type, so it cannot use textAt and sets the width itself.
TEST(HelpResult, TextTableIsTheText)
{
    HelpResult result;
    result.push_back(helpCommand());
    result.setOutputType(3);
    ConsoleWidth console(80);
    EXPECT_EQ(HELP_DETAILED_80, result.output());
}

// The JSON form of the help command. Double quotes in an option's description appear as
// apostrophes here, unlike in the CSV and XML forms. Flags are real booleans, an option without a
// value has an empty string, and short names such as -h are not written.
const std::string HELP_JSON = "{\n"
                              "\t\"Help\": {\n"
                              "\t\t\"Description\":\"" +
                              HELP_COMMAND_DESCRIPTION +
                              "\",\n"
                              "\t\t\"Verb\":\"help\",\n"
                              "\t\t\"Options\": {\n"
                              "\t\t\t\"-help\": {\n"
                              "\t\t\t\"Description\":\"Display help for the command.\",\n"
                              "\t\t\t\"Required\":false,\n"
                              "\t\t\t\"Value\":\"\",\n"
                              "\t\t\t\"ValueRequired\":false\n"
                              "\t\t\t},\n"
                              "\t\t\t\"-output\": {\n"
                              "\t\t\t\"Description\":\"Change the output format. One of 'text', 'nvmxml' or "
                              "'json'.\",\n"
                              "\t\t\t\"Required\":false,\n"
                              "\t\t\t\"Value\":\"text|nvmxml|json\",\n"
                              "\t\t\t\"ValueRequired\":true\n"
                              "\t\t\t}\n"
                              "\t\t},\n"
                              "\t\t\"Targets\": {\n"
                              "\t\t},\n"
                              "\t\t\"Properties\": {\n"
                              "\t\t\t\"Name\": {\n"
                              "\t\t\t\"Description\":\"Commands to show help on.\",\n"
                              "\t\t\t\"Required\":false,\n"
                              "\t\t\t\"Value\":\"name\",\n"
                              "\t\t\t\"ValueRequired\":true\n"
                              "\t\t\t},\n"
                              "\t\t\t\"verb\": {\n"
                              "\t\t\t\"Description\":\"Commands with verb to show help on.\",\n"
                              "\t\t\t\"Required\":false,\n"
                              "\t\t\t\"Value\":\"verb\",\n"
                              "\t\t\t\"ValueRequired\":true\n"
                              "\t\t\t}\n"
                              "\t\t}\n"
                              "\t}\n"
                              "}\n";

// The CSV form of the help command. Each line ends with a comma, and a line with a comma alone
// closes each section, so the empty Targets section is two lines. Quotes in texts stay as they
// are, and an empty value leaves two commas in a row.
const std::string HELP_CSV =
    "Help,\n"
    "Description," +
    HELP_COMMAND_DESCRIPTION +
    ",\n"
    "Verb,help,\n"
    "Options,\n"
    "-help,\n"
    "Description,Display help for the command.,\n"
    "Required,false,\n"
    "Value,,\n"
    "ValueRequired,false,\n"
    "-output,\n"
    "Description,Change the output format. One of \"text\", \"nvmxml\" or \"json\".,\n"
    "Required,false,\n"
    "Value,text|nvmxml|json,\n"
    "ValueRequired,true,\n"
    ",\n"
    "Targets,\n"
    ",\n"
    "Properties,\n"
    "Name,\n"
    "Description,Commands to show help on.,\n"
    "Required,false,\n"
    "Value,name,\n"
    "ValueRequired,true,\n"
    "verb,\n"
    "Description,Commands with verb to show help on.,\n"
    "Required,false,\n"
    "Value,verb,\n"
    "ValueRequired,true,\n"
    ",\n";

// The XML form of the help command. Flags are written as True and False, quotes inside attributes
// become entities, and a section without parts is opened and closed on one line.
const std::string HELP_XML =
    "<Help>\n"
    "\t<Command Name=\"Help\">\n"
    "\t\t<Description>" +
    HELP_COMMAND_DESCRIPTION +
    "</Description>\n"
    "\t\t<Verb>help</Verb>\n"
    "\t\t<Options>\n"
    "\t\t\t<Option Name=\"-help\" Description=\"Display help for the command.\" Required=\"False\" "
    "Value=\"\" "
    "ValueRequired=\"False\"/>\n"
    "\t\t\t<Option Name=\"-output\" Description=\"Change the output format. One of &quot;text&quot;, "
    "&quot;nvmxml&quot; or &quot;json&quot;.\" Required=\"False\" Value=\"text|nvmxml|json\" "
    "ValueRequired=\"True\"/>\n"
    "\t\t</Options>\n"
    "\t\t<Targets></Targets>\n"
    "\t\t<Properties>\n"
    "\t\t\t<Property Name=\"Name\" Description=\"Commands to show help on.\" Required=\"False\" "
    "Value=\"name\" "
    "ValueRequired=\"True\"/>\n"
    "\t\t\t<Property Name=\"verb\" Description=\"Commands with verb to show help on.\" Required=\"False\" "
    "Value=\"verb\" ValueRequired=\"True\"/>\n"
    "\t\t</Properties>\n"
    "\t</Command>\n"
    "</Help>\n";

// One result can be written in several formats in turn, since writing does not use up its
// commands. The JSON is also parsed, which catches syntax errors that the constant itself might
// contain.
TEST(HelpResult, HelpCommandInEveryFormat)
{
    HelpResult result;
    result.push_back(helpCommand());
    EXPECT_EQ(HELP_JSON, result.outputJson());
    EXPECT_EQ(HELP_CSV, result.outputCSV());
    EXPECT_EQ(HELP_XML, result.outputXml());
    EXPECT_EQ("", result.outputEsxXml());
    nlohmann::json parsed = nlohmann::json::parse(result.outputJson());
    EXPECT_EQ(true, parsed["Help"]["Options"]["-output"]["ValueRequired"]);
}

// Two rules apply: name, verb and description of a command are escaped and come back unchanged,
// while texts of its parts have their double quotes replaced first. The option -q" is therefore
// found under the key -q' after parsing.
TEST(HelpResult, JsonStaysValidForAnyText)
{
    HelpResult result;
    // The blank after \x01 matters, because a hex escape takes in each hex digit that follows it.
    CommandSpec odd(0, "Say \"hi\"\\", "sh\tow", "line\nbreak \x01 and \"quotes\"");
    odd.addOption("-q\"", true, "a\\b", false, "Quote \" and\ttab", "");
    result.push_back(odd);
    // A second command makes the output hold two members, so the separator between them is parsed
    // too.
    result.push_back(helpCommand());
    nlohmann::json parsed = nlohmann::json::parse(result.outputJson());
    ASSERT_EQ(1u, parsed.count("Say \"hi\"\\"));
    const nlohmann::json& command = parsed["Say \"hi\"\\"];
    // This must be an ASSERT: the lookups below use a const json object, where operator[] must not
    // be given a key that is missing.
    ASSERT_TRUE(zemta::testing::holdsMembers(command, {"/Description", "/Verb", "/Options/-q'/Description",
                                                       "/Options/-q'/Value", "/Options/-q'/Required"}));
    EXPECT_EQ("line\nbreak \x01 and \"quotes\"", command["Description"]);
    EXPECT_EQ("sh\tow", command["Verb"]);
    // Double quotes of a part become apostrophes.
    EXPECT_EQ("Quote ' and\ttab", command["Options"]["-q'"]["Description"]);
    EXPECT_EQ("a\\b", command["Options"]["-q'"]["Value"]);
    EXPECT_EQ(true, command["Options"]["-q'"]["Required"]);
}

// Markup characters are escaped in attribute values as well as in element text, for the command
// and for its properties alike.
TEST(HelpResult, XmlEscapesNamesAndTexts)
{
    HelpResult result;
    CommandSpec odd(0, "A&B \"x\"", "<v>", "1 < 2 & 3 > 2");
    odd.addProperty("P<", false, "a&b", true, "'q'");
    result.push_back(odd);
    const std::string xml = result.outputXml();
    EXPECT_NE(std::string::npos, xml.find("<Command Name=\"A&amp;B &quot;x&quot;\">"));
    EXPECT_NE(std::string::npos, xml.find("<Description>1 &lt; 2 &amp; 3 &gt; 2</Description>"));
    EXPECT_NE(std::string::npos, xml.find("<Verb>&lt;v&gt;</Verb>"));
    EXPECT_NE(std::string::npos, xml.find("<Property Name=\"P&lt;\""));
    EXPECT_NE(std::string::npos, xml.find("Value=\"a&amp;b\""));
}

// The comma inside "a, b" is written as it stands, with no quotes around the field. The empty
// sections still have their label and closing line.
TEST(HelpResult, CsvWritesTextsUnchanged)
{
    HelpResult result;
    result.push_back(CommandSpec(0, "N", "v", "a, b"));
    EXPECT_EQ("N,\nDescription,a, b,\nVerb,v,\nOptions,\n,\nTargets,\n,\nProperties,\n,\n",
              result.outputCSV());
}

} // namespace

namespace
{

// Runs the help command from its words to the printed text. Name=help narrows the list to one
// command, so the text form is the detailed one and equals the constants above. "NVMXML" shows
// that the format name is matched in any case, and esx is accepted with code 0 but prints nothing
// for help.
TEST(HelpResult, HelpOnHelpThroughTheFrameworkInEveryFormat)
{
    const std::pair<std::string, std::string> formats[] = {
        {"text", HELP_DETAILED_80}, {"NVMXML", HELP_XML}, {"json", HELP_JSON}, {"esx", ""}};
    for (const auto& format : formats)
    {
        ConsoleWidth console(80);
        FrameworkDriver::Outcome outcome = FrameworkDriver::run({"help", "-o", format.first, "Name=help"});
        EXPECT_EQ(0, outcome.code) << format.first;
        EXPECT_EQ(format.second, outcome.text) << format.first;
    }
    // csv is refused by the option check, and the refusal is written as csv.
    FrameworkDriver::Outcome csv = FrameworkDriver::run({"help", "-o", "csv", "Name=help"});
    EXPECT_EQ(201, csv.code);
    EXPECT_EQ(0u, csv.text.find("Error_Type,201,\n"));
}

} // namespace
