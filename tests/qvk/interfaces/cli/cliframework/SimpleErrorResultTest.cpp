/*
 * Pins the exact output of SimpleResult, ErrorResult and NotImplementedErrorResult. Each case
 * carries a factory, an output type and the expected text; one parameterized test builds the
 * object, sets the type and compares, and two instantiations feed it, one with plain results and
 * one with errors. The remaining tests check codes, wording and stored fields, and parse the JSON
 * again to show which characters come back unchanged.
 */
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"

#include "support/CaseNames.h"
#include "support/JsonMembers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>

using namespace cli::framework;

namespace
{

struct WriterCase
{
    // May repeat across rows and may hold blanks, since writerName passes it through caseName and
    // adds the output type. The pair of label and type must be unique within one instantiation, or
    // gtest rejects the duplicate name.
    std::string label;
    // Returns a new object that the caller owns. A factory lets gtest copy the case freely while
    // each test run still gets its own result.
    std::function<ResultBase*()> make;
    int outputType;
    std::string text;
};

// The output types by number: 0 text, 1 nvmxml, 2 esx, 3 text table, 4 json, 5 csv.
std::string outputName(int outputType)
{
    const char* names[] = {"text", "nvmxml", "esx", "table", "json", "csv"};
    // The fallback keeps a name available for the row that tests type 6, which has no entry in the
    // array.
    return outputType >= 0 && outputType < 6 ? names[outputType] : "type" + std::to_string(outputType);
}

void PrintTo(const WriterCase& c, std::ostream* os)
{
    *os << c.label << " as " << outputName(c.outputType);
}

std::string writerName(const ::testing::TestParamInfo<WriterCase>& info)
{
    return qvk_test::caseName(info.param.label) + "_" + outputName(info.param.outputType);
}

class WriterTest : public ::testing::TestWithParam<WriterCase>
{
};

TEST_P(WriterTest, WritesExactText)
{
    // Takes ownership from the factory, so the result is freed even when the comparison fails.
    std::unique_ptr<ResultBase> result(GetParam().make());
    result->setOutputType(GetParam().outputType);
    EXPECT_EQ(GetParam().text, result->output());
}

ResultBase* simple(const std::string& value)
{
    return new SimpleResult(value);
}

// A std::string, so that H + "literal" in the tables below joins the two.
const std::string H = ESX_XML_HEADER;

// SimpleResult puts its value on one line for JSON and CSV: each newline becomes a blank, while a
// carriage return stays, escaped in JSON and raw in CSV. So "a\nb\r\n" gives "Result,a b\r ," and
// a newline in CSV. Text and both XML forms keep the line breaks, and the XML forms escape quotes,
// angle brackets and ampersands. Unlike property list values, double quotes stay double in JSON,
// behind a backslash. Type 6 yields empty text.
INSTANTIATE_TEST_SUITE_P(
    Simple, WriterTest,
    ::testing::Values(
        WriterCase{"plain", [] { return simple("Success"); }, 0, "Success"},
        WriterCase{"plain", [] { return simple("Success"); }, 1, "<Result>Success</Result>\n"},
        WriterCase{"plain", [] { return simple("Success"); }, 2, H + "<string>Success</string></output>"},
        WriterCase{"plain", [] { return simple("Success"); }, 3, "Success"},
        WriterCase{"plain", [] { return simple("Success"); }, 4, "{\n\t\"Result\":\"Success\"\n}"},
        WriterCase{"plain", [] { return simple("Success"); }, 5, "Result,Success,\n"},
        WriterCase{"empty", [] { return simple(""); }, 0, ""},
        WriterCase{"empty", [] { return simple(""); }, 1, "<Result></Result>\n"},
        WriterCase{"empty", [] { return simple(""); }, 2, H + "<string></string></output>"},
        WriterCase{"empty", [] { return simple(""); }, 4, "{\n\t\"Result\":\"\"\n}"},
        WriterCase{"empty", [] { return simple(""); }, 5, "Result,,\n"},
        WriterCase{"lines", [] { return simple("a\nb\r\n"); }, 0, "a\nb\r\n"},
        WriterCase{"lines", [] { return simple("a\nb\r\n"); }, 1, "<Result>a\nb\r\n</Result>\n"},
        WriterCase{"lines", [] { return simple("a\nb\r\n"); }, 2, H + "<string>a\nb\r\n</string></output>"},
        WriterCase{"lines", [] { return simple("a\nb\r\n"); }, 4, "{\n\t\"Result\":\"a b\\r \"\n}"},
        WriterCase{"lines", [] { return simple("a\nb\r\n"); }, 5, "Result,a b\r ,\n"},
        WriterCase{"markup", [] { return simple("a\"<&>\\b"); }, 0, "a\"<&>\\b"},
        WriterCase{"markup", [] { return simple("a\"<&>\\b"); }, 1,
                   "<Result>a&quot;&lt;&amp;&gt;\\b</Result>\n"},
        WriterCase{"markup", [] { return simple("a\"<&>\\b"); }, 2,
                   H + "<string>a&quot;&lt;&amp;&gt;\\b</string></output>"},
        WriterCase{"markup", [] { return simple("a\"<&>\\b"); }, 4, "{\n\t\"Result\":\"a\\\"<&>\\\\b\"\n}"},
        WriterCase{"markup", [] { return simple("a\"<&>\\b"); }, 5, "Result,a\"<&>\\b,\n"},
        WriterCase{"type 6", [] { return simple("x"); }, 6, ""}),
    writerName);

// The description comes last here but first in the output: code 4 with "M" and "D" gives "D:
// Error: M". An empty description drops the prefix and its colon.
ResultBase* error(int code, const std::string& message, const std::string& description)
{
    return new ErrorResult(code, message, description);
}

// Code 201 selects the words "Syntax Error"; the other codes here, 0 and negative ones included,
// give "Error". The esx form is just "ERROR: " before the text, with neither header nor escaping,
// so "x<y" stays as it is, while nvmxml escapes it. Newlines are kept, as an escape in JSON and
// raw in CSV, where SimpleResult would write a blank. The JSON form also ends in a newline after
// the brace, which SimpleResult leaves out.
INSTANTIATE_TEST_SUITE_P(
    Error, WriterTest,
    ::testing::Values(
        WriterCase{"code 8", [] { return error(8, "Bad target.", ""); }, 0, "Error: Bad target."},
        WriterCase{"code 8", [] { return error(8, "Bad target.", ""); }, 1,
                   "<Error Type=\"8\">Error: Bad target.</Error>\n"},
        WriterCase{"code 8", [] { return error(8, "Bad target.", ""); }, 2, "ERROR: Error: Bad target."},
        WriterCase{"code 8", [] { return error(8, "Bad target.", ""); }, 3, "Error: Bad target."},
        WriterCase{"code 8", [] { return error(8, "Bad target.", ""); }, 4,
                   "{\n\t\"Error_Type\":8,\n\t\"Error_Description\":\"Error: Bad target.\"\n}\n"},
        WriterCase{"code 8", [] { return error(8, "Bad target.", ""); }, 5,
                   "Error_Type,8,\nError_Description,Error: Bad target.,\n"},
        WriterCase{"code 201", [] { return error(201, "M", ""); }, 0, "Syntax Error: M"},
        WriterCase{"code 201", [] { return error(201, "M", ""); }, 1,
                   "<Error Type=\"201\">Syntax Error: M</Error>\n"},
        WriterCase{"code 0", [] { return error(0, "M", ""); }, 0, "Error: M"},
        WriterCase{"described", [] { return error(4, "M", "D"); }, 0, "D: Error: M"},
        WriterCase{"described", [] { return error(4, "M", "D"); }, 5,
                   "Error_Type,4,\nError_Description,D: Error: M,\n"},
        WriterCase{"description only", [] { return new ErrorResult("D"); }, 0, "D: Error: "},
        WriterCase{"negative", [] { return error(-2, "M", ""); }, 1, "<Error Type=\"-2\">Error: M</Error>\n"},
        WriterCase{"negative", [] { return error(-2, "M", ""); }, 4,
                   "{\n\t\"Error_Type\":-2,\n\t\"Error_Description\":\"Error: M\"\n}\n"},
        WriterCase{"negative", [] { return error(-2, "M", ""); }, 5,
                   "Error_Type,-2,\nError_Description,Error: M,\n"},
        WriterCase{"lines", [] { return error(1, "a\nb", ""); }, 0, "Error: a\nb"},
        WriterCase{"lines", [] { return error(1, "a\nb", ""); }, 4,
                   "{\n\t\"Error_Type\":1,\n\t\"Error_Description\":\"Error: a\\nb\"\n}\n"},
        WriterCase{"lines", [] { return error(1, "a\nb", ""); }, 5,
                   "Error_Type,1,\nError_Description,Error: a\nb,\n"},
        WriterCase{
            "quote", [] { return error(201, "Invalid command. Error at or around 'a\"b'.", ""); }, 4,
            "{\n\t\"Error_Type\":201,\n\t\"Error_Description\":\"Syntax Error: Invalid command. Error at or "
            "around 'a\\\"b'.\"\n}\n"},
        WriterCase{"quote", [] { return error(201, "x<y&\"z\"", ""); }, 1,
                   "<Error Type=\"201\">Syntax Error: x&lt;y&amp;&quot;z&quot;</Error>\n"},
        WriterCase{"quote", [] { return error(201, "x<y", ""); }, 2, "ERROR: Syntax Error: x<y"},
        WriterCase{"not implemented", [] { return new NotImplementedErrorResult(12, "OrvexSSD"); }, 0,
                   "Error: CommandSpecId 12 of Feature OrvexSSD is not supported in the current context."},
        WriterCase{
            "not implemented", [] { return new NotImplementedErrorResult(12, "OrvexSSD"); }, 1,
            "<Error Type=\"3\">Error: CommandSpecId 12 of Feature OrvexSSD is not supported in the current "
            "context.</Error>\n"}),
    writerName);

TEST(ErrorResult, CodesAndWords)
{
    ErrorResult syntax(201, "M", "");
    EXPECT_EQ(201, syntax.getErrorCode());
    EXPECT_EQ("Syntax Error", syntax.getErrorString());
    // The wording follows the current code, not the one given at construction, so moving from 201
    // to 200 changes it.
    syntax.setErrorCode(200);
    EXPECT_EQ("Error", syntax.getErrorString());
    // The constructor with one text sets the description, leaves the message empty and uses code
    // 1.
    ErrorResult described("D");
    EXPECT_EQ(1, described.getErrorCode());
}

TEST(NotImplementedErrorResult, KeepsFields)
{
    NotImplementedErrorResult result(12, "OrvexSSD");
    // The error code is 3 whatever command id is passed; the id 12 is kept in a field of its own.
    EXPECT_EQ(3, result.getErrorCode());
    EXPECT_EQ(12, result.getCommandSpecId());
    EXPECT_EQ("OrvexSSD", result.getFeatureName());
    // The feature name must be treated as plain data. Were it used as a format string, its %s and
    // %n would look for arguments that do not exist.
    NotImplementedErrorResult percent(-1, "%s%n");
    EXPECT_EQ("Error: CommandSpecId -1 of Feature %s%n is not supported in the current context.",
              percent.outputText());
}

// Whatever a message holds, the json forms parse and give back the text.
TEST(ResultJson, ValidForEveryByte)
{
    std::string message;
    // Covers the ASCII range except NUL, so control characters, the quote and the backslash all
    // pass through the JSON escaping.
    for (int c = 1; c < 128; ++c)
    {
        message += static_cast<char>(c);
    }
    // Adds a two-byte and a three-byte UTF-8 character, which must come back whole and not as
    // separate bytes.
    message += "\xC3\xA4\xE2\x82\xAC";
    ErrorResult error(201, message, "D\"");
    const auto parsed = nlohmann::json::parse(error.outputJson());
    // Checked before the lookups below, because operator[] on a const json object needs the key to
    // exist.
    ASSERT_TRUE(zemta::testing::holdsMembers(parsed, {"/Error_Type", "/Error_Description"}));
    EXPECT_EQ(201, parsed["Error_Type"].get<int>());
    EXPECT_EQ("D\": Syntax Error: " + message, parsed["Error_Description"].get<std::string>());

    SimpleResult simple(message);
    std::string expected = message;
    // SimpleResult writes newlines as blanks in JSON, so the expected text needs the same change;
    // the error message above came back with its newline intact.
    std::replace(expected.begin(), expected.end(), '\n', ' ');
    EXPECT_EQ(expected, nlohmann::json::parse(simple.outputJson())["Result"].get<std::string>());

    // Bytes that are no UTF-8 still give valid JSON.
    SimpleResult broken("\xFF\xC3(\x80");
    EXPECT_EQ("{\n\t\"Result\":\"\\u00FF\\u00C3(\\u0080\"\n}", broken.outputJson());
    EXPECT_TRUE(nlohmann::json::accept(broken.outputJson()));
}

} // namespace
