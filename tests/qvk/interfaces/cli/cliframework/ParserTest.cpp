/*
 * Runs lists of words through the framework's lexer and the Parser, and checks what is accepted,
 * what was collected and which commands remain. The parser starts with the candidate commands and
 * drops those that lack the verb, option, target or property just read; when none is left, the
 * line is an error. checkValues() is a second step for a line that has parsed: for one chosen
 * command it finds values that are missing or not allowed. ParseRun does the setup that most tests
 * share, up to the parse itself.
 */
#include "qvk/interfaces/cli/cliframework/Parser.h"

#include "qvk/interfaces/cli/cliframework/Framework.h"
#include "support/CaseNames.h"
#include "support/FixtureFeatures.h"
#include "support/TokenText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cli::framework;
using fixtures::FrameworkDriver;
using fixtures::mapText;
using fixtures::namesText;

namespace
{

// The candidates of the fixture features (Help, Show Device, Show Sensor, Version), the
// tokens of the framework's lexer, and one parse.
struct ParseRun
{
    // The parser narrows this list in place, so after the parse it holds only the commands that
    // still fit.
    std::vector<CommandRef> candidates;
    std::vector<Token> tokens;
    Parser parser;
    std::unique_ptr<SyntaxErrorResult> error;

    // Builds the candidates before the tokens, because the lexer needs them to classify the words.
    explicit ParseRun(const std::vector<std::string>& words)
    {
        Framework* framework = FrameworkDriver::setUp();
        candidates = framework->buildCommands();
        std::vector<const char*> argv;
        for (const std::string& word : words)
        {
            // Borrows the characters of words, which must stay unchanged until tokenize() has
            // returned.
            argv.push_back(word.c_str());
        }
        tokens = framework->tokenize(static_cast<int>(argv.size()), argv.data(), candidates);
        error.reset(parser.parse(tokens, candidates));
    }

    // Undoes the setUp() of the constructor. The unique_ptr member makes ParseRun impossible to
    // copy, so the two calls stay paired.
    ~ParseRun() { FrameworkDriver::tearDown(); }

    // Puts the collected parts into one string, so a table row can state them at once. The words
    // "show -a -orvexssd 0" give "show|-all=|-orvexssd=0|": short names are written out, and an
    // entry without a value ends in its equals sign.
    std::string parsedText() const
    {
        ParsedCommand parsed = parser.getParsedCommand();
        return parsed.verb + "|" + mapText(parsed.options) + "|" + mapText(parsed.targets) + "|" +
               mapText(parsed.properties);
    }
};

// One line of words and the state expected after parsing it. The left and parsed fields are
// checked for rejected lines as well.
struct ParserCase
{
    const char* label;
    std::vector<std::string> words;
    std::string message;    // empty: accepted
    std::string didYouMean; // command names of the potential commands
    // Empty when a token removed the last candidate. "show 0" leaves none here, while didYouMean
    // still names the two show commands that fitted before the 0.
    std::string left;       // candidates left afterwards
    // After an error the options contain -output even if it was not typed. Its value is what had
    // been collected by then, as with json in "show -o json 0", or nvmxml if that was typed
    // anywhere in the line. Otherwise it is empty.
    std::string parsed;     // verb|options|targets|properties
};

// GoogleTest prints this for a failing row, so the words and the expected outcome can be read
// without looking up the table.
void PrintTo(const ParserCase& c, std::ostream* os)
{
    *os << c.label << ": " << qvk_test::quoted(c.words) << " -> "
        << (c.message.empty() ? "accepted" : qvk_test::quoted(c.message)) << ", parsed "
        << qvk_test::quoted(c.parsed);
}

class ParserTable : public ::testing::TestWithParam<ParserCase>
{
};

TEST_P(ParserTable, Parses)
{
    const ParserCase& c = GetParam();
    ParseRun run(c.words);
    if (c.message.empty())
    {
        // The message after << is evaluated only when the assertion fails, so error is not
        // dereferenced while it is null.
        ASSERT_EQ(nullptr, run.error) << run.error->outputText();
    }
    else
    {
        ASSERT_NE(nullptr, run.error);
        EXPECT_EQ(201, run.error->getErrorCode());
        // The qualified call runs the base class version, which gives the message alone. The
        // potential commands are compared separately below.
        EXPECT_EQ("Syntax Error: " + c.message, run.error->ErrorResult::outputText());
        EXPECT_EQ(c.didYouMean, namesText(run.error->getPotentialCommands()));
    }
    EXPECT_EQ(c.left, namesText(run.candidates));
    EXPECT_EQ(c.parsed, run.parsedText());
}

// These strings must stay above parserCases, because objects at namespace scope in one file are
// initialized in the order of their definition and the table copies them.
const std::string ALL4 = "Help|Show Device|Show Sensor|Version";
const std::string SHOWS = "Show Device|Show Sensor";
// The potential commands of a failed filter come in the opposite order to the candidates, so this
// needs a string of its own.
const std::string SHOWS_REVERSED = "Show Sensor|Show Device";

// Options must come before targets and targets before properties. A word after an option is taken
// as its value, even if it is also a property name: in "help -all Name=x" the option swallows
// "Name" and the error falls on the equals sign. A trailing comma in a list is dropped. Names are
// matched without regard to case and stored in the spelling of the command, while property values
// keep the case that was typed.
const ParserCase parserCases[] = {
    // Accepted lines.
    {"verb alone", {"show"}, "", "", SHOWS, "show|||"},
    {"verb in capitals", {"ShOw"}, "", "", SHOWS, "show|||"},
    {"option comma list",
     {"show", "-d", "a,b,c", "-orvexssd"},
     "",
     "",
     "Show Device",
     "show|-display=a,b,c|-orvexssd=|"},
    {"option list ending in comma",
     {"show", "-display", "a,b,"},
     "",
     "",
     "Show Device",
     "show|-display=a,b||"},
    {"target list ending in comma", {"show", "-orvexssd", "0,1,"}, "", "", SHOWS, "show||-orvexssd=0,1|"},
    {"target list in separate words",
     {"show", "-orvexssd", "0", ",", "Unit"},
     "",
     "",
     SHOWS,
     "show||-orvexssd=0,Unit|"},
    {"option before target", {"show", "-all", "-orvexssd"}, "", "", SHOWS, "show|-all=|-orvexssd=|"},
    {"property narrows",
     {"show", "-a", "-orvexssd", "Unit=Celsius"},
     "",
     "",
     "Show Sensor",
     "show|-all=|-orvexssd=|Unit=Celsius"},
    {"property without equals",
     {"show", "-orvexssd", "Unit"},
     "",
     "",
     "Show Sensor",
     "show||-orvexssd=|Unit="},
    {"target narrows", {"show", "-sensor"}, "", "", "Show Sensor", "show||-sensor=|"},
    {"verb as property value", {"help", "verb=show"}, "", "", "Help", "help|||verb=show"},
    {"dash word as property value", {"help", "Name=-x"}, "", "", "Help", "help|||Name=-x"},
    {"property name typed in other case", {"help", "name=Ver"}, "", "", "Help", "help|||Name=Ver"},
    {"help -help skips the option", {"help", "-help", "Name=x"}, "", "", "Help", "help|||Name=x"},
    {"help -help alone is an option", {"help", "-help"}, "", "", "Help", "help|-help=||"},
    {"property word as option value",
     {"show", "-display", "Unit", "-orvexssd"},
     "",
     "",
     "Show Device",
     "show|-display=Unit|-orvexssd=|"},
    {"blank comma item", {"show", "-orvexssd", "1, "}, "", "", SHOWS, "show||-orvexssd=1, |"},

    // Grammar errors.
    {"no words", {}, "No Input.", ALL4, ALL4, "|-output=||"},
    {"first word not a verb",
     {"bogus", "show"},
     "Invalid command. Error at or around 'bogus'.",
     "",
     ALL4,
     "|-output=||"},
    {"value after verb",
     {"show", "0"},
     "Invalid command. Error at or around '0'.",
     SHOWS_REVERSED,
     "",
     "show|-output=||"},
    {"comma right after option",
     {"show", "-display", ",a"},
     "Invalid command. Error at or around ','.",
     SHOWS_REVERSED,
     "",
     "show|-display=;-output=||"},
    {"option after target",
     {"show", "-orvexssd", "-all"},
     "Invalid command. Error at or around '-all'.",
     SHOWS_REVERSED,
     "",
     "show|-output=|-orvexssd=|"},
    {"option value swallows property",
     {"help", "-all", "Name=x"},
     "Invalid command. Error at or around '='.",
     "Help",
     "",
     "help|-all=Name;-output=||"},
    {"equals at the end",
     {"help", "Name="},
     "Invalid command. Error at or around '='.",
     "Help",
     "",
     "help|-output=||Name="},
    {"comma after property value",
     {"help", "verb=show,x"},
     "Invalid command. Error at or around ','.",
     "Help",
     "",
     "help|-output=||verb=show"},
    {"equals after equals",
     {"help", "Name", "=", "=x"},
     "Invalid command. Error at or around '='.",
     "Help",
     "",
     "help|-output=||Name="},
    {"unknown dash word after target",
     {"show", "-orvexssd", "-x"},
     "Invalid command. Error at or around '-x'.",
     SHOWS_REVERSED,
     "",
     "show|-output=|-orvexssd=|"},
    {"second value after value",
     {"show", "-orvexssd", "0", "1"},
     "Invalid command. Error at or around '1'.",
     SHOWS_REVERSED,
     "",
     "show|-output=|-orvexssd=0|"},
    {"option nobody with this verb has",
     {"version", "-display", "x"},
     "Invalid command. Error at or around '-display'.",
     "Version",
     "",
     "version|-display=x;-output=||"},
    {"options filtered in key order",
     {"version", "-display", "x", "-all"},
     "Invalid command. Error at or around '-all'.",
     "Version",
     "",
     "version|-all=;-display=x;-output=||"},
    {"property nobody with this verb has",
     {"version", "Name=x"},
     "Invalid command. Error at or around 'Name'.",
     "Version",
     "",
     "version|-output=||Name="},
    {"target nobody with this verb has",
     {"help", "-orvexssd"},
     "Invalid command. Error at or around '-orvexssd'.",
     "Help",
     "",
     "help|-output=|-orvexssd=|"},

    // Duplicates.
    {"option twice",
     {"show", "-all", "-a"},
     "Duplicate token found. The Option '-all' was found more than once.",
     "",
     SHOWS,
     "show|-all=;-output=||"},
    {"target twice",
     {"show", "-orvexssd", "0", "-ORVEXSSD"},
     "Duplicate token found. The Target '-orvexssd' was found more than once.",
     "",
     SHOWS,
     "show|-output=|-orvexssd=0|"},
    {"property twice",
     {"help", "Name=a", "NAME=b"},
     "Duplicate token found. The Property 'Name' was found more than once.",
     "Help",
     "",
     "help|-output=||Name=a"},

    // Output rescue.
    {"nvmxml rescued after error",
     {"show", "-orvexssd", "0", "-output", "NVMXML"},
     "Invalid command. Error at or around '-output'.",
     SHOWS_REVERSED,
     "",
     "show|-output=nvmxml|-orvexssd=0|"},
    {"short output rescued",
     {"bogus", "-o", "nvmxml"},
     "Invalid command. Error at or around 'bogus'.",
     "",
     ALL4,
     "|-output=nvmxml||"},
    {"json not rescued",
     {"show", "-orvexssd", "0", "-output", "json"},
     "Invalid command. Error at or around '-output'.",
     SHOWS_REVERSED,
     "",
     "show|-output=|-orvexssd=0|"},
    {"collected output kept",
     {"show", "-o", "json", "0"},
     "Invalid command. Error at or around '0'.",
     SHOWS_REVERSED,
     "",
     "show|-output=json||"},
};

// The labels contain blanks and dashes, which GoogleTest does not allow in test names, so
// caseName() has to convert them first.
INSTANTIATE_TEST_SUITE_P(Lines, ParserTable, ::testing::ValuesIn(parserCases),
                         [](const ::testing::TestParamInfo<ParserCase>& info)
                         { return qvk_test::caseName(info.param.label); });

TEST(Parser, FoundMarksOnCandidates)
{
    ParseRun run({"show", "-a", "-orvexssd", "0"});
    ASSERT_EQ(nullptr, run.error);
    // Guards the indexing below, which relies on the order Show Device, Show Sensor.
    ASSERT_EQ(2u, run.candidates.size());
    for (const CommandRef& candidate : run.candidates)
    {
        // The typed -orvexssd is marked in both remaining commands, not just in one of them.
        EXPECT_TRUE(candidate.targets[0].found) << candidate.name;
        EXPECT_TRUE(candidate.options[0].found) << candidate.name; // -all
        for (const CommandPart& option : candidate.options)
        {
            // Both options belong to the commands but were not typed, so they must stay unmarked.
            if (option.name == "-help" || option.name == "-output")
            {
                EXPECT_FALSE(option.found);
            }
        }
    }
    EXPECT_FALSE(run.candidates[1].targets[1].found); // -sensor of Show Sensor
}

// A line that parses, the command to check it against and the expected complaint about its values.
struct ValueCase
{
    const char* label;
    std::vector<std::string> words;
    std::string command; // the candidate to check
    std::string message; // empty: no error
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.label << ": " << qvk_test::quoted(c.words) << " for " << c.command << " -> "
        << (c.message.empty() ? "no error" : qvk_test::quoted(c.message));
}

class ValueTable : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(ValueTable, ChecksValues)
{
    const ValueCase& c = GetParam();
    ParseRun run(c.words);
    // checkValues() works on what the parse collected, so a rejected line would make the rest of
    // this test meaningless.
    ASSERT_EQ(nullptr, run.error) << run.error->outputText();
    const CommandRef* chosen = nullptr;
    for (const CommandRef& candidate : run.candidates)
    {
        if (candidate.name == c.command)
        {
            // Points into run.candidates, so that vector must not change until the check is done.
            chosen = &candidate;
        }
    }
    ASSERT_NE(nullptr, chosen);
    // The returned error belongs to the caller; null means that the values fit the command.
    std::unique_ptr<SyntaxErrorResult> error(run.parser.checkValues(*chosen));
    if (c.message.empty())
    {
        EXPECT_EQ(nullptr, error);
    }
    else
    {
        ASSERT_NE(nullptr, error);
        EXPECT_EQ("Syntax Error: " + c.message, error->outputText());
    }
}

// The parser accepts these lines, because whether a value is needed depends on the command chosen
// later. In "options before targets" both -all and -sensor have a value they do not take, and only
// the option is reported. A value for -help raises no error.
const ValueCase valueCases[] = {
    {"all fine", {"show", "-display", "x", "-orvexssd", "0"}, "Show Device", ""},
    {"missing option value",
     {"show", "-display", "-orvexssd", "0"},
     "Show Device",
     "A value is required for the option '-display'."},
    {"value for a no-value target",
     {"show", "-orvexssd", "0", "-sensor", "5"},
     "Show Sensor",
     "'5' is not a valid setting for the target '-sensor'."},
    {"missing property value",
     {"show", "-orvexssd", "0", "-sensor", "Unit"},
     "Show Sensor",
     "A value is required for the property 'Unit'."},
    {"options before targets",
     {"show", "-all", "x", "-orvexssd", "-sensor", "5"},
     "Show Sensor",
     "'x' is not a valid setting for the option '-all'."},
    {"help value passes the value check", {"show", "-help", "x", "-orvexssd"}, "Show Device", ""},
};

INSTANTIATE_TEST_SUITE_P(Lines, ValueTable, ::testing::ValuesIn(valueCases),
                         [](const ::testing::TestParamInfo<ValueCase>& info)
                         { return qvk_test::caseName(info.param.label); });

TEST(Parser, WithoutCandidatesNothingIsFiltered)
{
    Parser parser;
    Token verb;
    verb.text = "show";
    verb.type = VERB;
    Token target;
    target.text = "-x";
    target.type = TARGET;
    // With no candidates passed there is nothing to compare with, so even the made-up target "-x"
    // is accepted.
    std::unique_ptr<SyntaxErrorResult> error(parser.parse({verb, target}));
    EXPECT_EQ(nullptr, error);
    EXPECT_TRUE(parser.filterOn(target));
    // An empty line remains an error without candidates, but there are no commands to suggest.
    std::unique_ptr<SyntaxErrorResult> none(parser.parse({}));
    ASSERT_NE(nullptr, none);
    EXPECT_TRUE(none->getPotentialCommands().empty());
}

TEST(Parser, FilterOnOtherTypeKeepsCandidates)
{
    ParseRun run({"show"});
    Token value;
    value.text = "x";
    value.type = VALUE;
    // Only verbs, options, targets and properties can rule out a command. A value reports success
    // and leaves the list alone.
    EXPECT_TRUE(run.parser.filterOn(value));
    EXPECT_EQ(SHOWS, namesText(run.candidates));
}

TEST(Parser, ParsesAgainFromScratch)
{
    ParseRun run({"help", "Name=x"});
    // The second parse gets its own copy, so it does not narrow the list that belongs to the run.
    std::vector<CommandRef> candidates = run.candidates;
    Token verb;
    verb.text = "help";
    verb.type = VERB;
    std::unique_ptr<SyntaxErrorResult> error(run.parser.parse({verb}, candidates));
    EXPECT_EQ(nullptr, error);
    // Name=x from the first parse must be gone, since leftovers would mix two command lines.
    EXPECT_EQ("help|||", run.parsedText());
}

TEST(Parser, LongLinesDoNotExhaustTheStack)
{
    std::string list = "0";
    // Gives a list of 200001 items. A parser that called itself for each item could run out of
    // stack here.
    for (int i = 0; i < 200000; ++i)
    {
        list += ",1";
    }
    ParseRun run({"show", "-orvexssd", list});
    ASSERT_EQ(nullptr, run.error);
    // The list comes back whole, so no item was lost on the way.
    EXPECT_EQ(list, run.parser.getParsedCommand().targets["-orvexssd"]);
}

TEST(ParsedCommand, Getters)
{
    ParsedCommand parsed;
    parsed.options["-all"] = "";
    parsed.targets["-orvexssd"] = " 1 ,\t2, ";
    parsed.properties["Name"] = "x";
    bool found = false;
    EXPECT_EQ("", parsed.getOptionValue("-all", &found));
    EXPECT_TRUE(found);
    // The getters compare names exactly, unlike the parser. A missing option and one without a
    // value both return an empty string, so only the flag tells them apart.
    EXPECT_EQ("", parsed.getOptionValue("-ALL", &found));
    EXPECT_FALSE(found);
    EXPECT_EQ("x", parsed.getPropertyValue("Name"));
    EXPECT_EQ(" 1 ,\t2, ", parsed.getTargetValue("-orvexssd", &found));
    EXPECT_TRUE(found);
    // Splits at the commas and trims blanks and tabs from each item. The blank after the last
    // comma becomes an empty third item and is not dropped, whereas getTargetValue() above returns
    // the text untouched.
    std::vector<std::string> values = parsed.getTargetValues("-orvexssd", &found);
    ASSERT_EQ(3u, values.size());
    EXPECT_EQ("1", values[0]);
    EXPECT_EQ("2", values[1]);
    EXPECT_EQ("", values[2]);
    EXPECT_TRUE(parsed.getTargetValues("-system", &found).empty());
    EXPECT_FALSE(found);
}

} // namespace
