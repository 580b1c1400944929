/*
 * Tests the version command at two levels: runVersion calls the feature directly with ready-made
 * options, while execute sends words through the framework, which parses them first. Entries are
 * mostly read back as JSON, whose keys show what was chosen and in which order. The licence is
 * compared with the text the feature's own function builds, so the layout of that text has a
 * separate test. Each call of execute sets up the framework singleton and takes it down again.
 */
#include "tool/VersionFeature.h"

#include "qvk/interfaces/cli/cliframework/Framework.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using cli::framework::Framework;
using cli::framework::ParsedCommand;
using cli::framework::ResultBase;
using cli::version::VersionFeature;

namespace
{
const std::vector<std::string> BASIC_KEYS = {"Name", "Version", "Description"};

// Skips the command-line parser, so options must carry their long names, such as "-all". The
// returned result outlives the feature, which is destroyed on return.
std::unique_ptr<ResultBase> runVersion(const std::map<std::string, std::string>& options)
{
    VersionFeature feature;
    ParsedCommand parsed;
    parsed.verb = "version";
    parsed.options = options;
    return std::unique_ptr<ResultBase>(feature.run(0, parsed));
}

// The one object of a version result, keys in their printed order.
nlohmann::ordered_json versionObject(ResultBase& result)
{
    // This switches the caller's result to JSON and leaves it so; a caller that wants text
    // afterwards has to set the type again.
    result.setOutputType(cli::framework::OUTPUT_TYPE_JSON);
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(result.output());
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(1u, document.size());
    return document.at("Version Information");
}

// The licence as json carries it: its double quotes become single quotes.
std::string licenseInJson()
{
    std::string text = cli::version::licenseText();
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

// The order is meaningful only because ordered_json keeps keys as they were printed; plain json
// would sort them.
std::vector<std::string> keysOf(const nlohmann::ordered_json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
    {
        keys.push_back(it.key());
    }
    return keys;
}

// A final line end adds no empty line, while blank lines inside are kept: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size())
    {
        lines.push_back(text.substr(start));
    }
    return lines;
}

struct Outcome
{
    int code;
    std::string text;
};

// Runs one command line the way the program does, with the version feature registered.
Outcome execute(const std::vector<std::string>& words)
{
    Framework* framework = Framework::getInstance();
    framework->registerFeature("Version", new VersionFeature());
    framework->setProgramName("zemta");
    std::unique_ptr<ResultBase> result(framework->execute(words));
    // A null result is reported as code 0 with empty text.
    Outcome outcome = {0, ""};
    if (result)
    {
        outcome.code = result->getErrorCode();
        outcome.text = result->output();
    }
    // The flag and the instance pointer are static and outlive the object, so both are reset by
    // hand: a pointer left set would refer to the deleted framework, and the next call has to
    // begin with a new one.
    Framework::instanceFlag = false;
    framework->clearFeatureList();
    delete framework;
    Framework::pFrameworkInst = nullptr;
    return outcome;
}
} // namespace

TEST(VersionFeatureTest, PlainVersionListsNameVersionAndDescription)
{
    std::unique_ptr<ResultBase> result = runVersion({});
    EXPECT_EQ(0, result->getErrorCode());
    nlohmann::ordered_json object = versionObject(*result);
    EXPECT_EQ(BASIC_KEYS, keysOf(object));
    EXPECT_EQ("Orvex(R) Zemta", object["Name"]);
    EXPECT_EQ("3.0.19", object["Version"]);
    EXPECT_EQ("Interact and configure Orvex SSDs.", object["Description"]);

    result->setOutputType(cli::framework::OUTPUT_TYPE_TEXT);
    EXPECT_EQ("- Version Information -\n"
              "Name: Orvex(R) Zemta\n"
              "Version: 3.0.19\n"
              "Description: Interact and configure Orvex SSDs.\n\n",
              result->output());
}

TEST(VersionFeatureTest, OptionsChooseTheEntries)
{
    const std::vector<std::string> withLicense = {"Name", "Version", "Description", "License"};
    const std::vector<std::string> licenseOnly = {"License"};
    // The value must be the whole word license, in upper or lower case. "licenses" and
    // "license,Name" do not match and give the basic entries, without an error.
    const struct
    {
        std::map<std::string, std::string> options;
        std::vector<std::string> keys;
    } cases[] = {
        {{{"-all", ""}}, withLicense},
        {{{"-display", "license"}}, licenseOnly},
        {{{"-display", "License"}}, licenseOnly},
        {{{"-display", "LICENSE"}}, licenseOnly},
        {{{"-display", "Name"}}, BASIC_KEYS},
        {{{"-display", "license,Name"}}, BASIC_KEYS},
        {{{"-display", "licenses"}}, BASIC_KEYS},
    };
    for (const auto& c : cases)
    {
        // Reading begin() needs at least one option in each case; an empty map must not be added
        // to this table.
        const std::string label = c.options.begin()->first + "=" + c.options.begin()->second;
        std::unique_ptr<ResultBase> result = runVersion(c.options);
        EXPECT_EQ(0, result->getErrorCode()) << label;
        nlohmann::ordered_json object = versionObject(*result);
        EXPECT_EQ(c.keys, keysOf(object)) << label;
        // A licence missing where it is expected has already failed the key comparison above.
        if (object.contains("License"))
        {
            EXPECT_EQ(licenseInJson(), object["License"].get<std::string>()) << label;
        }
    }
}

TEST(VersionFeatureTest, LicenseTextLayout)
{
    const std::string text = cli::version::licenseText();
    EXPECT_EQ(cli::version::LICENSE_HEADER + "\nOrvex(R) Zemta 3.0.19\n\n" + cli::version::LICENSE_BODY,
              text);

    const std::vector<std::string> header = linesOf(cli::version::LICENSE_HEADER);
    ASSERT_EQ(2u, header.size());
    EXPECT_EQ('\n', cli::version::LICENSE_HEADER.back());

    const std::vector<std::string> lines = linesOf(text);
    // Must hold before the fixed indexes below are used. The blank line at index 2 comes from the
    // extra line end after the header, the one at 4 from the second line end after the version.
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(header[0], lines[0]);
    EXPECT_EQ(header[1], lines[1]);
    EXPECT_EQ("", lines[2]);
    EXPECT_EQ("Orvex(R) Zemta 3.0.19", lines[3]);
    EXPECT_EQ("", lines[4]);
    EXPECT_EQ('\n', text.back());

    const std::string& body = cli::version::LICENSE_BODY;
    // A line lost from or added to the agreement changes this count, so an intended change of the
    // text has to update it.
    EXPECT_EQ(61u, linesOf(body).size());
    EXPECT_EQ('\n', body.back());
    EXPECT_EQ(std::string::npos, body.find('\r'));
    EXPECT_NE(std::string::npos, body.find("1.\t"));
    EXPECT_NE(std::string::npos, body.find("A.\t"));
}

TEST(VersionFeatureTest, LicenseSurvivesEveryMarkupFormat)
{
    std::unique_ptr<ResultBase> result = runVersion({{"-all", ""}});
    // json: the tabs and line ends of the agreement come back unchanged.
    EXPECT_EQ(licenseInJson(), versionObject(*result)["License"].get<std::string>());
    // These two formats are only searched for the product name and for the absence of a quoted
    // "Software"; the licence text itself is compared in JSON alone.
    for (int type : {cli::framework::OUTPUT_TYPE_NVMXML, cli::framework::OUTPUT_TYPE_ESX})
    {
        result->setOutputType(type);
        const std::string xml = result->output();
        EXPECT_NE(std::string::npos, xml.find("Orvex(R) Zemta")) << type;
        EXPECT_EQ(std::string::npos, xml.find("\"Software\"")) << type;
    }
}

TEST(VersionFeatureTest, OtherCommandIdIsNotImplemented)
{
    // The parsed command stays empty, since the id alone must lead to the refusal. The refusal is
    // a result with a code, not null.
    VersionFeature feature;
    ParsedCommand parsed;
    std::unique_ptr<ResultBase> result(feature.run(1, parsed));
    EXPECT_EQ(3, result->getErrorCode());
    EXPECT_NE(std::string::npos, result->output().find("CommandSpecId 1 of Feature Version"));
}

TEST(VersionFeatureTest, CommandLines)
{
    // The short forms -a and -d must act like -all and -display. Combining the two options, or
    // leaving out the value of -display, ends with 201 and shows neither licence nor name entry.
    const struct
    {
        std::vector<std::string> words;
        int code;
        bool hasLicense;
        bool hasName;
    } cases[] = {
        {{"version"}, 0, false, true},
        {{"version", "-a"}, 0, true, true},
        {{"version", "-all"}, 0, true, true},
        {{"version", "-d", "LICENSE"}, 0, true, false},
        {{"version", "-display", "Name"}, 0, false, true},
        {{"version", "-all", "-display", "license"}, 201, false, false},
        {{"version", "-display"}, 201, false, false},
    };
    for (const auto& c : cases)
    {
        std::string label;
        for (const std::string& word : c.words)
        {
            label += word + " ";
        }
        Outcome outcome = execute(c.words);
        EXPECT_EQ(c.code, outcome.code) << label;
        EXPECT_EQ(c.hasLicense, outcome.text.find(cli::version::LICENSE_HEADER) != std::string::npos)
            << label;
        // The licence holds the product name too, so the search includes "Name: " to find only the
        // separate entry.
        EXPECT_EQ(c.hasName, outcome.text.find("Name: Orvex(R) Zemta") != std::string::npos) << label;
    }
    // Both refused command lines in the table share code 201, so only the text shows that this one
    // failed for combining the options.
    Outcome refused = execute({"version", "-all", "-display", "license"});
    EXPECT_NE(std::string::npos, refused.text.find("Options 'all' and 'display' cannot be used together."));
}

TEST(VersionFeatureTest, JsonOutputThroughTheCommandLine)
{
    Outcome outcome = execute({"version", "-output", "json", "-all"});
    ASSERT_EQ(0, outcome.code);
    nlohmann::json document = nlohmann::json::parse(outcome.text);
    EXPECT_EQ(licenseInJson(), document["Version Information"]["License"].get<std::string>());
}
