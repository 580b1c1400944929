/*
 * Checks the validation of standard options that a feature performs on an already parsed command.
 * The option map is filled by hand and passed straight to validate, so neither the parser nor the
 * choice of a command is involved. A null return means accepted; otherwise the first broken rule
 * decides the message.
 */
#include "qvk/interfaces/cli/cliframework/FeatureBase.h"

#include "support/CaseNames.h"
#include "support/FixtureFeatures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cli::framework;

namespace
{

struct ValidateCase
{
    const char* label;
    std::map<std::string, std::string> options;
    std::string message; // empty: accepted
};

void PrintTo(const ValidateCase& c, std::ostream* os)
{
    *os << c.label << ": {";
    // Empty for the first option and a comma afterwards, so an empty map prints as "{}".
    const char* separator = "";
    for (const auto& option : c.options)
    {
        *os << separator << option.first << '=' << qvk_test::quoted(option.second);
        separator = ", ";
    }
    *os << "} -> " << (c.message.empty() ? "accepted" : qvk_test::quoted(c.message));
}

class ValidateTable : public ::testing::TestWithParam<ValidateCase>
{
};

TEST_P(ValidateTable, ChecksStandardOptions)
{
    // Any concrete feature would serve, as only the standard option rules are exercised.
    fixtures::VersionFixture feature;
    ParsedCommand parsed;
    parsed.verb = "version";
    parsed.options = GetParam().options;
    // The caller owns the returned error, and the smart pointer frees it on both paths.
    std::unique_ptr<SyntaxErrorResult> error(feature.validate(parsed));
    if (GetParam().message.empty())
    {
        EXPECT_EQ(nullptr, error);
        return;
    }
    ASSERT_NE(nullptr, error);
    EXPECT_EQ(201, error->getErrorCode());
    EXPECT_EQ("Syntax Error: " + GetParam().message, error->outputText());
    // Validation looks at options alone and therefore has no commands to suggest.
    EXPECT_TRUE(error->getPotentialCommands().empty());
}

const std::string TOGETHER = "Options 'all' and 'display' cannot be used together.";
const std::string OUTPUT_WORDS = "Option 'output' expects 'text', 'nvmxml' or 'json'.";

// Several rows break two rules at once to fix the order of the checks: the conflict of all and
// display comes before their values, and help comes before output. "esx" is accepted although the
// message does not list it. Keys must be long names: "-a" with a value passes because only "-all"
// is looked up.
const ValidateCase validateCases[] = {
    {"nothing", {}, ""},
    {"other options", {{"-force", "x"}, {"-examine", ""}}, ""},
    {"all and display", {{"-all", ""}, {"-display", "x"}}, TOGETHER},
    {"together wins over values", {{"-all", "v"}, {"-display", ""}}, TOGETHER},
    {"all with value", {{"-all", "v"}}, "Option 'all' does not accept a value."},
    {"display without value", {{"-display", ""}}, "A value is required for the option 'display'."},
    {"display with value", {{"-display", "Property1"}}, ""},
    {"help with value", {{"-help", "x"}}, "Option 'help' does not accept a value."},
    {"help before output", {{"-help", "x"}, {"-output", "csv"}}, "Option 'help' does not accept a value."},
    {"json in capitals", {{"-output", "JSON"}}, ""},
    {"esx", {{"-output", "esx"}}, ""},
    {"nvmxml", {{"-output", "NvmXml"}}, ""},
    {"text", {{"-output", "text"}}, ""},
    {"csv refused", {{"-output", "csv"}}, OUTPUT_WORDS},
    {"empty output", {{"-output", ""}}, OUTPUT_WORDS},
    {"json with blank", {{"-output", "json "}}, OUTPUT_WORDS},
    {"short keys are not looked up", {{"-a", "v"}, {"-d", ""}}, ""},
};

INSTANTIATE_TEST_SUITE_P(Options, ValidateTable, ::testing::ValuesIn(validateCases),
                         [](const ::testing::TestParamInfo<ValidateCase>& info)
                         { return qvk_test::caseName(info.param.label); });

} // namespace
