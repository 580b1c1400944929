/*
 * Checks what result classes get from ResultBase: the defaults, the choice of writer by output
 * type and the reading of the "-output" option, plus the formatString helper. Stub subclasses
 * return fixed words from their writers, so output() reveals which one ran. The option tests check
 * the return value and the stored type separately, since a refusal must also leave the type alone.
 */
#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <gtest/gtest.h>

#include <string>

using namespace cli::framework;

namespace
{

// Every writer names itself, so the dispatch is visible.
class NamingResult : public ResultBase
{
public:
    std::string outputText() override { return "text"; }
    std::string outputXml() override { return "xml"; }
    std::string outputEsxXml() override { return "esx"; }
    std::string outputJson() override { return "json"; }
    std::string outputCSV() override { return "csv"; }
};

// Adds its own table writer; NamingResult has none, and type 3 then falls back to outputText.
class TableResult : public NamingResult
{
public:
    std::string outputTextTable() override { return "table"; }
};

TEST(ResultBase, Defaults)
{
    NamingResult result;
    EXPECT_EQ(0, result.getErrorCode());
    EXPECT_EQ(0, result.getOutputType());
    EXPECT_EQ("text", result.output());
    result.setErrorCode(-7);
    EXPECT_EQ(-7, result.getErrorCode());
}

TEST(ResultBase, OutputDispatchesOnType)
{
    // Numbers outside 0 to 5 give empty text, not the plain text form.
    const std::pair<int, const char*> cases[] = {{0, "text"}, {1, "xml"},  {2, "esx"},
                                                 {3, "text"}, {4, "json"}, {5, "csv"},
                                                 {6, ""},     {255, ""},   {-1, ""}};
    for (const auto& c : cases)
    {
        NamingResult result;
        result.setOutputType(c.first);
        EXPECT_EQ(c.second, result.output()) << c.first;
    }
    TableResult table;
    table.setOutputType(OUTPUT_TYPE_TEXT_TABLE);
    EXPECT_EQ("table", table.output());
}

struct OptionCase
{
    const char* value; // nullptr: no "-output" entry
    bool accepted;
    // Type after the call; a refused value leaves the 0 of a new object.
    int type;
};

TEST(ResultBase, SetOutputOption)
{
    // Case is ignored but blanks count, so "json " is refused. A missing option is accepted, and
    // "table" is no valid value although type 3 exists.
    const OptionCase cases[] = {
        {nullptr, true, 0},  {"json", true, 4},   {"JSON", true, 4},   {"jSoN", true, 4}, {"nvmxml", true, 1},
        {"NvmXml", true, 1}, {"text", true, 0},   {"TEXT", true, 0},   {"esx", true, 2},  {"ESX", true, 2},
        {"csv", true, 5},    {"CsV", true, 5},    {"json ", false, 0}, {"", false, 0},    {"xml", false, 0},
        {"table", false, 0}, {" text", false, 0},
    };
    for (const OptionCase& c : cases)
    {
        NamingResult result;
        std::map<std::string, std::string> options{{"-all", ""}};
        if (c.value != nullptr)
        {
            options["-output"] = c.value;
        }
        EXPECT_EQ(c.accepted, result.setOutputOption(options)) << (c.value ? c.value : "(none)");
        EXPECT_EQ(c.type, result.getOutputType()) << (c.value ? c.value : "(none)");
    }
}

TEST(ResultBase, SetOutputOptionKeepsEarlierTypeOnMismatch)
{
    NamingResult result;
    result.setOutputType(OUTPUT_TYPE_CSV);
    EXPECT_FALSE(result.setOutputOption({{"-output", "bogus"}}));
    EXPECT_EQ(OUTPUT_TYPE_CSV, result.getOutputType());
    // Only the long name is looked up, exactly as written.
    EXPECT_TRUE(result.setOutputOption({{"-o", "json"}, {"-OUTPUT", "json"}}));
    // A missing option succeeds without resetting the type to text.
    EXPECT_EQ(OUTPUT_TYPE_CSV, result.getOutputType());
}

TEST(FormatString, FillsConversions)
{
    EXPECT_EQ("CommandSpecId 7 of Feature OrvexSSD is not supported in the current context.",
              formatString("CommandSpecId %d of Feature %s is not supported in the current context.", 7,
                           "OrvexSSD"));
    EXPECT_EQ("", formatString("%s", ""));
    EXPECT_EQ("100%", formatString("100%%"));
    EXPECT_EQ("-5|ff|1.50", formatString("%d|%x|%.2f", -5, 255, 1.5));
}

TEST(FormatString, LongAndNulTexts)
{
    // Padding to 5000 characters shows that long results are not cut to a fixed size.
    const std::string longText = formatString("%5000s", "x");
    EXPECT_EQ(5000u, longText.size());
    EXPECT_EQ('x', longText.back());
    const std::string big(100000, 'a');
    EXPECT_EQ(big + "!", formatString("%s!", big.c_str()));
    // The %c writes a NUL and the result stops there, so "cd" is lost.
    EXPECT_EQ("ab", formatString("ab%ccd", 0));
    // A null format yields empty text.
    EXPECT_EQ("", formatString(nullptr));
}

} // namespace
