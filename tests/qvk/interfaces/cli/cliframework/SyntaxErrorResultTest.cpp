/*
 * Checks the text and formatted output of the syntax error results. A table of cases builds each
 * result class through a factory and compares its message, error code and empty command list
 * through the common base type. A second group attaches suggested commands, built by one helper,
 * and checks which output forms show them. The last tests cover repeated suggestions and
 * characters that JSON and XML must escape.
 */
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "qvk/interfaces/cli/cliframework/DuplicateTokenErrorResult.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/NoInputErrorResult.h"
#include "qvk/interfaces/cli/cliframework/ParseErrorResult.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorBadValueResult.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorMissingValueResult.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorUnexpectedValueResult.h"

#include "support/CaseNames.h"
#include "support/JsonMembers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace cli::framework;

namespace
{

struct MessageCase
{
    // The label feeds the generated test name, and GoogleTest needs those names to be unique, so
    // keep the labels distinct.
    std::string label;
    // Returns a new object that the caller owns. A factory lets the test build each result in its
    // own body, while the derived pointers convert to the base type.
    std::function<SyntaxErrorResult*()> make;
    // Holds the text after the "Syntax Error: " prefix, which the test adds itself.
    std::string message;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the same
// namespace as MessageCase. Failed cases then show the label and message.
void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.label << " -> " << qvk_test::quoted(c.message);
}

class SyntaxErrorMessageTest : public ::testing::TestWithParam<MessageCase>
{
};

TEST_P(SyntaxErrorMessageTest, ComposesMessageWithCode201)
{
    // Takes ownership of the raw pointer from the factory, so the result is freed even when an
    // expectation fails.
    std::unique_ptr<SyntaxErrorResult> result(GetParam().make());
    EXPECT_EQ(201, result->getErrorCode());
    // The prefix is present even without a message: the "base" case expects "Syntax Error: " with
    // its trailing space.
    EXPECT_EQ("Syntax Error: " + GetParam().message, result->outputText());
    EXPECT_TRUE(result->getPotentialCommands().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SyntaxErrorMessageTest,
    ::testing::Values(
        MessageCase{"base", [] { return new SyntaxErrorResult(); }, ""},
        MessageCase{"base message",
                    []
                    { return new SyntaxErrorResult("Options 'all' and 'display' cannot be used together."); },
                    "Options 'all' and 'display' cannot be used together."},
        MessageCase{"base message with percent", [] { return new SyntaxErrorResult("100% %s"); }, "100% %s"},
        MessageCase{"parse", [] { return new ParseErrorResult(); }, "Invalid command."},
        MessageCase{"parse token",
                    [] {
                        return new ParseErrorResult(Token{"-bogus", 0});
                    },
                    "Invalid command. Error at or around '-bogus'."},
        MessageCase{"parse percent token",
                    [] {
                        // The specifiers must come out unchanged, which would break if the token
                        // text were ever used as a printf format.
                        return new ParseErrorResult(Token{"%s%d%n", 1});
                    },
                    "Invalid command. Error at or around '%s%d%n'."},
        MessageCase{"parse empty token",
                    [] {
                        // An empty token still gets the "at or around" part with empty quotes,
                        // unlike the constructor without a token, which gives "Invalid command."
                        // alone.
                        return new ParseErrorResult(Token{"", 6});
                    },
                    "Invalid command. Error at or around ''."},
        MessageCase{"no input", [] { return new NoInputErrorResult(); }, "No Input."},
        MessageCase{"duplicate target",
                    [] {
                        // The token type selects the word before the quoted text: TARGET gives
                        // "Target" and PROPERTY gives "Property".
                        return new DuplicateTokenErrorResult(Token{"-x", TARGET});
                    },
                    "Duplicate token found. The Target '-x' was found more than once."},
        MessageCase{"duplicate property",
                    [] {
                        return new DuplicateTokenErrorResult(Token{"Name", PROPERTY});
                    },
                    "Duplicate token found. The Property 'Name' was found more than once."},
        MessageCase{"duplicate unknown",
                    [] {
                        // Type 0 has no word of its own here and gives "UNKNOWN" in capitals,
                        // while the missing value and bad value results write a lower-case
                        // "unknown".
                        return new DuplicateTokenErrorResult(Token{"-q", 0});
                    },
                    "Duplicate token found. The UNKNOWN '-q' was found more than once."},
        MessageCase{"missing option", [] { return new SyntaxErrorMissingValueResult(OPTION, "display"); },
                    "A value is required for the option 'display'."},
        MessageCase{"missing target", [] { return new SyntaxErrorMissingValueResult(TARGET, "-orvexssd"); },
                    "A value is required for the target '-orvexssd'."},
        MessageCase{"missing unknown",
                    [] { return new SyntaxErrorMissingValueResult(static_cast<TokenType>(9), ""); },
                    "A value is required for the unknown ''."},
        MessageCase{"bad value", [] { return new SyntaxErrorBadValueResult(OPTION, "-x", "5"); },
                    "'5' is not a valid setting for the option '-x'."},
        MessageCase{"bad value property", [] { return new SyntaxErrorBadValueResult(PROPERTY, "P", "%s"); },
                    "'%s' is not a valid setting for the property 'P'."},
        MessageCase{"bad value unknown",
                    [] { return new SyntaxErrorBadValueResult(static_cast<TokenType>(0), "n", ""); },
                    "'' is not a valid setting for the unknown 'n'."},
        MessageCase{"unexpected all", [] { return new SyntaxErrorUnexpectedValueResult(OPTION, "all"); },
                    "Option 'all' does not accept a value."},
        MessageCase{"unexpected help", [] { return new SyntaxErrorUnexpectedValueResult(OPTION, "help"); },
                    "Option 'help' does not accept a value."},
        MessageCase{"unexpected target", [] { return new SyntaxErrorUnexpectedValueResult(TARGET, "-t"); },
                    "Target '-t' does not accept a value."}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return qvk_test::caseName(info.param.label); });

// Builds a small command with the help option and one target. With "show" and "-system" the
// results list it as "show [-help|-h] -system"; the id, name and description don't appear in that
// line.
CommandSpec command(const std::string& verb, const std::string& target)
{
    CommandSpec spec(1, "n", verb, "d");
    spec.addOption(OPTION_HELP);
    spec.addTarget(target, true, "", false, "");
    return spec;
}

class SyntaxErrorListTest : public ::testing::Test
{
protected:
    // The order given here is the order in which the suggestions are listed.
    SyntaxErrorListTest() { result.setPotentialCommands({command("show", "-system"), command("set", "-a")}); }

    ParseErrorResult result;
    // The heading ends with a space before its line break, and each command ends with a line
    // break, including the last one.
    const std::string expectedText =
        "Syntax Error: Invalid command.\nDid you mean: \nshow [-help|-h] -system\nset [-help|-h] -a\n";
};

TEST_F(SyntaxErrorListTest, TextListsEveryPotentialCommand)
{
    EXPECT_EQ(expectedText, result.outputText());
    // The text table form adds nothing of its own, so output() must equal outputText() exactly.
    result.setOutputType(OUTPUT_TYPE_TEXT_TABLE);
    EXPECT_EQ(expectedText, result.output());
}

TEST_F(SyntaxErrorListTest, EsxFormShowsTheBlock)
{
    // Only the "ERROR: " prefix differs from the plain text; the suggestions stay in.
    result.setOutputType(OUTPUT_TYPE_ESX);
    EXPECT_EQ("ERROR: " + expectedText, result.output());
}

TEST_F(SyntaxErrorListTest, MachineFormsOmitTheBlock)
{
    // The XML, JSON and CSV forms carry just the code and the message, although the fixture has
    // set two suggestions.
    EXPECT_EQ("<Error Type=\"201\">Syntax Error: Invalid command.</Error>\n", result.outputXml());
    EXPECT_EQ("{\n\t\"Error_Type\":201,\n\t\"Error_Description\":\"Syntax Error: Invalid command.\"\n}\n",
              result.outputJson());
    // Each CSV row ends with a comma before its line break.
    EXPECT_EQ("Error_Type,201,\nError_Description,Syntax Error: Invalid command.,\n", result.outputCSV());
}

TEST_F(SyntaxErrorListTest, SetPotentialCommandsReplaces)
{
    result.setPotentialCommands({command("dump", "-d")});
    ASSERT_EQ(1u, result.getPotentialCommands().size());
    EXPECT_EQ("Syntax Error: Invalid command.\nDid you mean: \ndump [-help|-h] -d\n", result.outputText());
    // An empty list removes the heading and the final line break too, leaving the bare message.
    result.setPotentialCommands({});
    EXPECT_EQ("Syntax Error: Invalid command.", result.outputText());
}

TEST(SyntaxErrorResult, DuplicatesAreListedTwice)
{
    NoInputErrorResult result;
    const CommandSpec spec = command("show", "-t");
    // Equal commands are not merged, so the caller has to remove repeats if they are unwanted.
    result.setPotentialCommands({spec, spec});
    EXPECT_EQ("Syntax Error: No Input.\nDid you mean: \nshow [-help|-h] -t\nshow [-help|-h] -t\n",
              result.outputText());
}

TEST(SyntaxErrorResult, TypedQuoteStaysValidInJsonAndXml)
{
    // The token mixes characters that need different escapes: JSON must escape the quote and the
    // backslash, XML the quote, angle brackets and ampersand.
    ParseErrorResult result(Token{"a\"b<c>&\\", 1});
    const auto parsed = nlohmann::json::parse(result.outputJson());
    // Stops the test if the member is absent, because operator[] on a const JSON object must not
    // be used with a missing key.
    ASSERT_TRUE(zemta::testing::holdsMembers(parsed, {"/Error_Description"}));
    EXPECT_EQ("Syntax Error: Invalid command. Error at or around 'a\"b<c>&\\'.",
              parsed["Error_Description"].get<std::string>());
    EXPECT_EQ("<Error Type=\"201\">Syntax Error: Invalid command. Error at or around "
              "'a&quot;b&lt;c&gt;&amp;\\'.</Error>\n",
              result.outputXml());
}

} // namespace
