// The configuration file and the system commands. These tests use the build's own
// configuration location, so they live in the serialised suite.
#include "e2e/ZemtaRunner.h"
#include "support/FileCallFaults.h"

#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"
#include "tool/SystemConfig.h"
#include "tool/SystemFeature.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using cli::framework::ParsedCommand;
using cli::framework::ResultBase;
using filefaults::Call;
using filefaults::Fault;
using zemta::system::SystemFeature;

namespace
{
// Tests compare configuration files byte for byte, so this text and the helpers below must match
// the written form exactly: no line break after the declaration or between elements.
const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// The size attribute is the length of the value plus one, so "false" gives size 6. The value goes
// in unescaped: a caller that needs & or a quote must pass &amp; or &quot;, and size then counts
// the escaped characters.
std::string property(const std::string& name, const std::string& displayName, const std::string& value,
                     const std::string& type = "string")
{
    return "<Property category=\"attribute\" displayName=\"" + displayName + "\" name=\"" + name +
           "\" size=\"" + std::to_string(value.size() + 1) + "\" type=\"" + type + "\" value=\"" + value +
           "\"/>";
}

// A different rootName yields a file that is well formed but is expected to be rejected.
std::string document(const std::string& properties, const std::string& rootName = "ZEMTA Config")
{
    return DECLARATION + "<Object category=\"attributeList\" name=\"" + rootName + "\">" + properties +
           "</Object>";
}

// The order LSI adapter, log, log file is the order in which the defaults are written. Changing it
// here breaks the exact text comparisons, although a file in another order is accepted when read.
std::string settings(const std::string& lsi, const std::string& log, const std::string& file)
{
    return property("EnableLSIAdapter", "Enable LSI Adapter", lsi) +
           property("EnableLog", "Enable Log", log) + property("LogFile", "Log File", file);
}

std::string defaultFile()
{
    return document(settings("false", "false", zemta::system::DEFAULT_LOG_FILE));
}

// A file replaced by renaming a new one over it has another inode number even if its bytes are the
// same, which a text comparison cannot show. A failed stat gives 0, so two missing files would
// compare equal; callers therefore check the contents too.
ino_t inodeOf(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Gives each test an empty configuration folder of the build tree and puts back what was there.
class SystemConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = std::filesystem::path(e2e::homeDir()).lexically_normal();
        // A path that ends in a slash has an empty filename after normalising. Without this step
        // "/a/b/" would give "/a/b/.aside", a place inside the folder that is about to be moved,
        // and the rename would fail.
        if (home.filename().empty())
        {
            home = home.parent_path();
        }
        aside = home.string() + ".aside";
        // A folder cannot be renamed onto one that has contents, so the target is cleared before
        // the move.
        e2e::removeAll(aside.string());
        if (std::filesystem::exists(home))
        {
            std::filesystem::rename(home, aside);
        }
        // SystemFeature does not create the folder itself, so without this line its sets would
        // fail with code 5.
        std::filesystem::create_directories(home);
        path = e2e::configFile();
    }

    void TearDown() override
    {
        // The test's own folder has to go first, because the rename back would throw if it still
        // held files. If nothing was set aside, the folder simply stays absent.
        e2e::removeAll(home.string());
        if (std::filesystem::exists(aside))
        {
            std::filesystem::rename(aside, home);
        }
    }

    // Calls the feature in this process, past the command line parser, so a test can pass ids and
    // properties the parser might refuse. Id 0 sets EnableLog, 1 sets LogFile and 2 shows; another
    // id goes in with the verb "set". The raw pointer returned by the feature is owned by the
    // caller from here on.
    std::unique_ptr<ResultBase> run(SystemFeature& feature, int id,
                                    const std::map<std::string, std::string>& properties,
                                    const std::map<std::string, std::string>& options = {})
    {
        ParsedCommand parsed;
        parsed.verb = id == 2 ? "show" : "set";
        parsed.targets["-system"] = "";
        parsed.properties = properties;
        parsed.options = options;
        return std::unique_ptr<ResultBase>(feature.run(id, parsed));
    }

    // The names and values of the one listed object, in printed order.
    std::vector<std::pair<std::string, std::string>>
    shown(SystemFeature& feature, const std::map<std::string, std::string>& options = {})
    {
        std::unique_ptr<ResultBase> result = run(feature, 2, {}, options);
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_EQ(0, result->getErrorCode());
        result->setOutputType(cli::framework::OUTPUT_TYPE_JSON);
        // The ordered variant keeps keys as printed; plain nlohmann::json would sort them and hide
        // a wrong order.
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(result->output());
        std::vector<std::pair<std::string, std::string>> entries;
        for (auto it = json.at("ZEMTA Config").begin(); it != json.at("ZEMTA Config").end(); ++it)
        {
            // True and false arrive as JSON booleans, which dump() turns into bare words. Strings
            // are fetched with get() because dump() would add quotes. The spelling in the file is
            // lost for booleans: a stored "TRUE" comes out as "true".
            entries.emplace_back(it.key(),
                                 it.value().is_string() ? it.value().get<std::string>() : it.value().dump());
        }
        return entries;
    }

    // Sets the output type before rendering, so the result does not depend on an earlier choice of
    // JSON.
    std::string text(ResultBase& result)
    {
        result.setOutputType(cli::framework::OUTPUT_TYPE_TEXT);
        return result.output();
    }

    // Configuration folder, without a trailing separator.
    std::filesystem::path home;
    // Sibling of home that holds the earlier contents while a test runs.
    std::filesystem::path aside;
    // The configuration file inside home, which both the in-process feature and the started
    // program use.
    std::string path;
};
} // namespace

TEST_F(SystemConfigTest, MissingFileGetsTheDefaultFileOnce)
{
    ASSERT_FALSE(e2e::exists(path));
    {
        // Construction alone loads the file or writes the defaults; no command has to run.
        SystemFeature feature;
    }
    EXPECT_EQ(defaultFile(), e2e::readText(path));
    // Taken between the two constructions, so the second one is judged against the file the first
    // one left.
    const ino_t written = inodeOf(path);
    {
        SystemFeature feature;
    }
    EXPECT_EQ(defaultFile(), e2e::readText(path));
    EXPECT_EQ(written, inodeOf(path)) << "a valid file was rewritten";
}

// Keys are matched without regard to case, values may be true or false in mixed case, and the
// declaration, the whitespace and the order of settings are free. A file with an additional
// setting is valid too.
TEST_F(SystemConfigTest, ValidFilesAreKeptAsTheyAre)
{
    const struct
    {
        const char* label;
        std::string text;
        // Expected values after decoding. Left empty when the case checks just that the file stays
        // untouched.
        std::vector<std::pair<std::string, std::string>> all;
    } cases[] = {
        {"mixed case values",
         document(settings("False", "TRUE", "/tmp/q.log")),
         {{"EnableLSIAdapter", "False"}, {"EnableLog", "TRUE"}, {"LogFile", "/tmp/q.log"}}},
        {"lower-case keys",
         document(property("enablelsiadapter", "x", "true") + property("enablelog", "x", "false") +
                  property("logfile", "x", "/tmp/a.log")),
         {}},
        {"upper-case keys",
         document(property("ENABLELSIADAPTER", "x", "true") + property("ENABLELOG", "x", "false") +
                  property("LOGFILE", "x", "/tmp/a.log")),
         {}},
        {"declaration absent, line breaks and indentation",
         "<Object category=\"attributeList\" name=\"ZEMTA Config\">\n  " +
             property("EnableLog", "Enable Log", "false") + "\n\t" + property("LogFile", "Log File", "/x") +
             "\n  " + property("EnableLSIAdapter", "Enable LSI Adapter", "true") + "\n</Object>\n",
         {{"EnableLSIAdapter", "true"}, {"EnableLog", "false"}, {"LogFile", "/x"}}},
        {"a further setting",
         document(settings("false", "false", "/l") + property("Extra", "Extra", "kept")),
         {}},
        {"escaped log file",
         document(settings("false", "true", "/tmp/a&amp;b&quot;c.log")),
         {{"EnableLSIAdapter", "false"}, {"EnableLog", "true"}, {"LogFile", "/tmp/a&b\"c.log"}}},
    };
    for (const auto& c : cases)
    {
        // The file must be in place before the feature is constructed, since that is when it is
        // read. The inode is taken in between for the same reason.
        e2e::writeText(path, c.text);
        const ino_t before = inodeOf(path);
        SystemFeature feature;
        EXPECT_EQ(c.text, e2e::readText(path)) << c.label;
        EXPECT_EQ(before, inodeOf(path)) << c.label;
        if (!c.all.empty())
        {
            // The count catches a setting that was added or dropped, which the lookups by name
            // below would miss.
            EXPECT_EQ(c.all.size(), feature.getSettings().size()) << c.label;
            for (const auto& entry : c.all)
            {
                EXPECT_EQ(entry.second, zemta::system::settingText(feature.getSettings(), entry.first))
                    << c.label;
            }
        }
    }
}

// Several cases are near misses of valid files: the root name is matched with its case, unlike the
// keys; an EnableLog typed "boolean" is refused although its value is true; and a comment before
// the root is refused although a missing declaration is accepted.
TEST_F(SystemConfigTest, InvalidFilesAreReplacedByTheDefaults)
{
    const struct
    {
        const char* label;
        std::string text;
    } cases[] = {
        {"empty file", ""},
        {"not XML", "EnableLog=true\n"},
        {"unclosed root", DECLARATION + "<Object category=\"attributeList\" name=\"ZEMTA Config\">"},
        {"unknown root element", DECLARATION + "<Config name=\"ZEMTA Config\"/>"},
        {"root name in other case", document(settings("false", "true", "/l"), "ZEMTA config")},
        {"root name missing",
         DECLARATION + "<Object category=\"attributeList\">" + settings("false", "true", "/l") + "</Object>"},
        {"List root",
         DECLARATION + "<List name=\"ZEMTA Config\">" + settings("false", "true", "/l") + "</List>"},
        {"key missing",
         document(property("EnableLog", "Enable Log", "true") + property("LogFile", "Log File", "/l"))},
        {"empty log file", document(settings("true", "true", ""))},
        {"EnableLog not true or false", document(settings("false", "yes", "/l"))},
        {"EnableLSIAdapter empty", document(settings("", "false", "/l"))},
        {"boolean EnableLog", document(property("EnableLSIAdapter", "Enable LSI Adapter", "false") +
                                       property("EnableLog", "Enable Log", "true", "boolean") +
                                       property("LogFile", "Log File", "/l"))},
        {"comment before the root", "<!-- settings -->" + document(settings("false", "true", "/l"))},
    };
    for (const auto& c : cases)
    {
        e2e::writeText(path, c.text);
        SystemFeature feature;
        EXPECT_EQ(defaultFile(), e2e::readText(path)) << c.label;
        // Many of the files hold EnableLog as "true", so "false" here shows that the values in
        // memory come from the defaults and not from the rejected file.
        EXPECT_EQ("false", zemta::system::settingText(feature.getSettings(), "EnableLog")) << c.label;
        EXPECT_EQ(3u, feature.getSettings().size()) << c.label;
    }
}

// The check of the value ignores case, but the typed spelling is stored: "TRUE" reaches both the
// file and memory unchanged. The other two settings are written back with it.
TEST_F(SystemConfigTest, SetEnableLogKeepsTheValueAsTyped)
{
    SystemFeature feature;
    std::unique_ptr<ResultBase> result = run(feature, 0, {{"EnableLog", "TRUE"}});
    EXPECT_EQ(0, result->getErrorCode());
    EXPECT_EQ("Set EnableLog successful.", text(*result));
    EXPECT_EQ(document(settings("false", "TRUE", zemta::system::DEFAULT_LOG_FILE)), e2e::readText(path));
    EXPECT_EQ("TRUE", zemta::system::settingText(feature.getSettings(), "EnableLog"));

    // Nothing is left beside the file.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(home))
    {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(std::vector<std::string>{"zemta_config.xml"}, names);
}

// Code 6 means a value that is not true or false, 7 a property that is absent or unknown, and 3 an
// id the feature does not serve. One feature runs through the whole table, so a change leaked by
// one case would show in a later one.
TEST_F(SystemConfigTest, RejectedSetsLeaveTheFileAlone)
{
    SystemFeature feature;
    const struct
    {
        int id;
        std::map<std::string, std::string> properties;
        int code;
        std::string message;
    } cases[] = {
        {0,
         {{"EnableLog", "yes"}},
         6,
         "Error: Invalid value for EnableLog property. Supported values are 'true' and 'false'."},
        {0,
         {{"EnableLog", ""}},
         6,
         "Error: Invalid value for EnableLog property. Supported values are 'true' and 'false'."},
        {0, {{"enablelog", "true"}}, 7, "Error: Could not find property for: EnableLog"},
        {1, {}, 7, "Error: Could not find property for: LogFile"},
        {5, {}, 3, "Error: CommandSpecId 5 of Feature System is not supported in the current context."},
    };
    // The command's property names are matched with their case, unlike the keys in the file:
    // "enablelog" counts as EnableLog being absent, and the message names the property that was
    // looked for.
    for (const auto& c : cases)
    {
        std::unique_ptr<ResultBase> result = run(feature, c.id, c.properties);
        EXPECT_EQ(c.code, result->getErrorCode()) << c.message;
        EXPECT_EQ(c.message, text(*result));
        EXPECT_EQ(defaultFile(), e2e::readText(path)) << c.message;
    }
    // Ids 0 and 1 reach EnableLog and LogFile, so the check of EnableLSIAdapter is exercised by
    // calling setProperty directly.
    ParsedCommand lsi;
    lsi.properties["EnableLSIAdapter"] = "maybe";
    std::unique_ptr<ResultBase> invalid(
        feature.setProperty(zemta::system::getEnableLSIAdapterProperty(), lsi));
    EXPECT_EQ(6, invalid->getErrorCode());
    EXPECT_EQ("Error: Invalid value for EnableLSIAdapter property. Supported values are 'true' and 'false'.",
              text(*invalid));
    // Here the command does contain the property that is asked for, but it is not a known setting.
    // The code is again 7, with a different message from that of an absent property.
    ParsedCommand unknown;
    unknown.properties["Other"] = "x";
    std::unique_ptr<ResultBase> other(
        feature.setProperty(qvk::core::Attribute("Other", "Other", "string"), unknown));
    EXPECT_EQ(7, other->getErrorCode());
    EXPECT_EQ("Error: Invalid property", text(*other));
    EXPECT_EQ(defaultFile(), e2e::readText(path));
}

TEST_F(SystemConfigTest, SetLogFileWritesEverySettingBack)
{
    // Starts from values that differ from the defaults plus an additional setting, so a set that
    // wrote defaults or dropped unknown entries would be noticed.
    const std::string original =
        document(settings("TRUE", "false", "/old.log") + property("Extra", "Extra", "kept"));
    e2e::writeText(path, original);
    SystemFeature feature;
    std::unique_ptr<ResultBase> result = run(feature, 1, {{"LogFile", "/tmp/my & \"log\".log"}});
    ASSERT_EQ(0, result->getErrorCode());
    EXPECT_EQ("Set LogFile successful.", text(*result));

    // Parsing the new file checks the round trip: the values must come back decoded and the
    // untouched ones with their spelling, such as "TRUE".
    std::unique_ptr<qvk::core::AttributeList> reread = zemta::system::parseConfig(e2e::readText(path));
    ASSERT_TRUE(reread);
    EXPECT_EQ(4u, reread->size());
    EXPECT_EQ("TRUE", zemta::system::settingText(*reread, "EnableLSIAdapter"));
    EXPECT_EQ("false", zemta::system::settingText(*reread, "EnableLog"));
    EXPECT_EQ("/tmp/my & \"log\".log", zemta::system::settingText(*reread, "LogFile"));
    EXPECT_EQ("kept", zemta::system::settingText(*reread, "Extra"));
    // Looks at the raw text as well, so the escaping is checked without relying on the parser to
    // undo it.
    EXPECT_NE(std::string::npos, e2e::readText(path).find("value=\"/tmp/my &amp; &quot;log&quot;.log\""));
}

// A set stores its key under the standard spelling and removes the entry that had another case.
// Keys that were not set keep the spelling they had.
TEST_F(SystemConfigTest, SetReplacesAKeyStoredInAnotherCase)
{
    e2e::writeText(path, document(property("enablelsiadapter", "Enable LSI Adapter", "false") +
                                  property("ENABLELOG", "Enable Log", "false") +
                                  property("logfile", "Log File", "/old.log")));
    SystemFeature feature;
    ASSERT_EQ(0, run(feature, 0, {{"EnableLog", "true"}})->getErrorCode());
    ASSERT_EQ(0, run(feature, 1, {{"LogFile", "/new.log"}})->getErrorCode());

    const std::string written = e2e::readText(path);
    EXPECT_EQ(std::string::npos, written.find("ENABLELOG"));
    EXPECT_EQ(std::string::npos, written.find("\"logfile\""));
    std::unique_ptr<qvk::core::AttributeList> reread = zemta::system::parseConfig(written);
    ASSERT_TRUE(reread);
    // Three entries mean the old keys were replaced; old and new kept side by side would give
    // five.
    EXPECT_EQ(3u, reread->size());
    EXPECT_NE(reread->end(), reread->find("EnableLog"));
    // The lookup ignores case, so finding an entry says nothing about its spelling. The stored key
    // in first does.
    EXPECT_EQ("EnableLog", reread->find("enablelog")->first);
    EXPECT_EQ("true", zemta::system::settingText(*reread, "EnableLog"));
    EXPECT_EQ("LogFile", reread->find("logfile")->first);
    EXPECT_EQ("/new.log", zemta::system::settingText(*reread, "LogFile"));
    // No set touched this key, so its lower-case form must survive both writes.
    EXPECT_EQ("enablelsiadapter", reread->find("EnableLSIAdapter")->first);

    // The next start reads the same settings and keeps the file.
    const ino_t before = inodeOf(path);
    SystemFeature again;
    EXPECT_EQ(before, inodeOf(path));
    EXPECT_EQ("true", zemta::system::settingText(again.getSettings(), "EnableLog"));
}

TEST_F(SystemConfigTest, MissingFolderFailsEverySetWithCodeFive)
{
    // Undoes what SetUp created, so construction meets a missing folder. It must neither throw nor
    // create one.
    e2e::removeAll(home.string());
    SystemFeature feature;
    EXPECT_FALSE(std::filesystem::exists(home)) << "the folder must not be created";
    for (int id : {0, 1})
    {
        // Both map types are spelled out because a braced list cannot be an operand of the
        // conditional operator.
        std::unique_ptr<ResultBase> result =
            run(feature, id,
                id == 0 ? std::map<std::string, std::string>{{"EnableLog", "true"}}
                        : std::map<std::string, std::string>{{"LogFile", "/x.log"}});
        EXPECT_EQ(5, result->getErrorCode());
        EXPECT_EQ("Error: Failed to write ZEMTA configuration file. " + zemta::system::CONFIG_FILE_PATH,
                  text(*result));
    }
    EXPECT_FALSE(std::filesystem::exists(home));
    // The process goes on with the defaults in memory.
    EXPECT_EQ("false", zemta::system::settingText(feature.getSettings(), "EnableLSIAdapter"));
}

// Without options the list leaves out EnableLSIAdapter. With -display, names are matched without
// regard to case and shown in their stored spelling, while a name that is not found is kept as
// typed with a message in place of its value.
TEST_F(SystemConfigTest, ShowChoosesTheListedSettings)
{
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const std::string log = zemta::system::DEFAULT_LOG_FILE;
    SystemFeature feature;
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ((Entries{{"EnableLog", "false"}, {"LogFile", log}}), shown(feature));
    EXPECT_EQ((Entries{{"EnableLSIAdapter", "false"}, {"EnableLog", "false"}, {"LogFile", log}}),
              shown(feature, {{"-all", ""}}));
    EXPECT_EQ((Entries{{"EnableLSIAdapter", "false"}}), shown(feature, {{"-display", "enablelsiadapter"}}));
    EXPECT_EQ((Entries{{"Bogus", "Property does not exist."}}), shown(feature, {{"-display", "Bogus"}}));
    // The stored order wins over the order asked for: LOGFILE comes first in the option, but
    // EnableLog is printed first.
    EXPECT_EQ((Entries{{"EnableLog", "false"}, {"LogFile", log}}),
              shown(feature, {{"-display", "LOGFILE,enableLog"}}));
    // Splitting at commas gives "EnableLog", "" and "x". The empty name is not skipped; it is
    // reported as a property that does not exist.
    EXPECT_EQ((Entries{{"EnableLog", "false"},
                       {"", "Property does not exist."},
                       {"x", "Property does not exist."}}),
              shown(feature, {{"-display", "EnableLog,,x"}}));
    std::unique_ptr<ResultBase> result = run(feature, 2, {});
    // The text form ends its last setting with a line break and then adds a blank line, hence the
    // two at the end.
    EXPECT_EQ("- ZEMTA Config -\nEnableLog: false\nLogFile: " + log + "\n\n", text(*result));
}

TEST_F(SystemConfigTest, ShowListsFurtherSettingsWithAll)
{
    e2e::writeText(path, document(settings("true", "false", "/l") + property("Extra", "Extra", "kept")));
    SystemFeature feature;
    std::vector<std::pair<std::string, std::string>> all = shown(feature, {{"-all", ""}});
    EXPECT_EQ(4u, all.size());
    EXPECT_NE(all.end(),
              std::find(all.begin(), all.end(), std::make_pair(std::string("Extra"), std::string("kept"))));
    // Without -all the additional setting stays hidden, as EnableLSIAdapter does: two entries out
    // of four.
    EXPECT_EQ(2u, shown(feature).size());
}

// The same through the program itself.
TEST_F(SystemConfigTest, ProgramRunsTheSystemCommands)
{
    // The program is a separate process that uses the same file, so its writes can be read here
    // through path. It prints the result text with one more line break than text() returns.
    e2e::RunResult set = e2e::runZemta({"set", "-system", "EnableLog=True"});
    EXPECT_EQ(0, set.exitCode);
    EXPECT_EQ("Set EnableLog successful.\n", set.out);
    EXPECT_EQ(document(settings("false", "True", zemta::system::DEFAULT_LOG_FILE)), e2e::readText(path));

    e2e::RunResult show = e2e::runZemta({"show", "-all", "-output", "json", "-system"});
    EXPECT_EQ(0, show.exitCode);
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(show.out);
    // The file holds "True", but the JSON output carries a real boolean.
    EXPECT_EQ(true, json["ZEMTA Config"]["EnableLog"]);
    EXPECT_EQ(zemta::system::DEFAULT_LOG_FILE, json["ZEMTA Config"]["LogFile"]);

    e2e::RunResult refused = e2e::runZemta({"set", "-system", "EnableLog=yes"});
    EXPECT_EQ(6, refused.exitCode);
    EXPECT_EQ("Error: Invalid value for EnableLog property. Supported values are 'true' and 'false'.\n",
              refused.out);
    // The refused value must leave the earlier one in the file, including its capital letter. The
    // parsed list is a temporary that lives until this statement ends.
    EXPECT_EQ("True",
              zemta::system::settingText(*zemta::system::parseConfig(e2e::readText(path)), "EnableLog"));

    e2e::RunResult late = e2e::runZemta({"show", "-system", "-all"});
    EXPECT_EQ(201, late.exitCode) << "an option after the target is a syntax error";

    // The folder is removed last, because the steps above need the file in it.
    e2e::removeAll(home.string());
    e2e::RunResult unwritable = e2e::runZemta({"set", "-system", "LogFile=/tmp/x.log"});
    EXPECT_EQ(5, unwritable.exitCode);
    EXPECT_EQ("Error: Failed to write ZEMTA configuration file. " + zemta::system::CONFIG_FILE_PATH + "\n",
              unwritable.out);
    EXPECT_FALSE(std::filesystem::exists(home));
}

TEST_F(SystemConfigTest, ProgramPrintsOneResultAndItsCode)
{
    e2e::writeText(path, "not a configuration");
    // The version command has nothing to do with settings, yet starting the program for it
    // replaces the broken file.
    e2e::RunResult version = e2e::runZemta({"version"});
    EXPECT_EQ(0, version.exitCode);
    EXPECT_EQ("- Version Information -\nName: Orvex(R) Zemta\nVersion: 3.0.19\n"
              "Description: Interact and configure Orvex SSDs.\n\n\n",
              version.out);
    EXPECT_EQ(defaultFile(), e2e::readText(path)) << "every start repairs the file";

    e2e::RunResult license = e2e::runZemta({"version", "-d", "license", "-o", "json"});
    EXPECT_EQ(0, license.exitCode);
    nlohmann::json json = nlohmann::json::parse(license.out);
    EXPECT_EQ(1u, json["Version Information"].size());
    // A find result of 0 means the text begins with the word; the wording that follows is left
    // open.
    EXPECT_EQ(0u, json["Version Information"]["License"].get<std::string>().find("Copyright"));

    // Help is rendered while the program name is still known.
    const std::string program = e2e::binDir() + "/zemta";
    // Starting with no words and starting with "help" must give the same usage text, headed by the
    // full path of the program.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{}, std::vector<std::string>{"help"}})
    {
        e2e::RunResult help = e2e::runZemta(words);
        EXPECT_EQ(0, help.exitCode);
        EXPECT_EQ(0u, help.out.find("Usage:  " + program + " <verb>")) << help.out.substr(0, 80);
    }
    e2e::RunResult detail = e2e::runZemta({"show", "-help", "-system"});
    EXPECT_EQ(0, detail.exitCode);
    EXPECT_EQ(0u, detail.out.find("Name: System\n")) << detail.out;

    e2e::RunResult both = e2e::runZemta({"version", "-all", "-display", "license"});
    EXPECT_EQ(201, both.exitCode);
    // The version data must not appear beside the error: a refused command prints its error in
    // place of a result.
    EXPECT_EQ(std::string::npos, both.out.find("Orvex(R) Zemta"));
    EXPECT_NE(std::string::npos, both.out.find("Options 'all' and 'display' cannot be used together."));

    // An unknown verb ends with the same code as a syntax error.
    e2e::RunResult unknown = e2e::runZemta({"frobnicate"});
    EXPECT_EQ(201, unknown.exitCode);
}

// A set whose write in place (the folder takes no new file) fails once it has begun to overwrite
// the file puts the old bytes back: the set fails with code 5 and the reason on the log stream, and
// the next start finds every setting as it was.
TEST_F(SystemConfigTest, AFailedWriteInPlaceKeepsTheSettingsForTheNextStart)
{
    // The old path has 37 characters and the new one 6, and size shrinks from "38" to "7", so the
    // new file is 32 bytes shorter. A half-written file or a lost tail therefore shows in the byte
    // comparison.
    const std::string logFile = "/var/tmp/zemta-long-log-file-name.log";
    const std::string old = document(settings("false", "true", logFile));
    const struct
    {
        const char* label;
        Call call;
        // The errno value that the fault reports; its strerror text is expected in the log.
        int error;
        std::size_t passing; // bytes written before the fault
    } cases[] = {
        {"one failing ftruncate", Call::Ftruncate, EIO, 0},
        {"one write failing part way", Call::Write, ENOSPC, 40},
        {"one failing fsync", Call::Fsync, EIO, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        e2e::writeText(path, old);
        std::unique_ptr<ResultBase> result;
        std::ostringstream log;
        {
            // Built before the faults exist, so loading the file is not disturbed. The block ends
            // the faults before the file is read back and the program is started.
            SystemFeature feature;
            // With no temporary file to be had, the feature cannot replace the file by a rename
            // and has to write in place, which is the path under test.
            Fault noTemporary(Call::Mkstemp, ENOSPC);
            Fault fault(c.call, c.error);
            // The fault fires once, so the calls that put the old bytes back can succeed. In the
            // Write case 40 bytes get through first, which leaves the file partly overwritten at
            // the moment of failure.
            fault.times(1).after(c.passing);
            std::streambuf* previous = std::clog.rdbuf(log.rdbuf());
            result = run(feature, 1, {{"LogFile", "/s.log"}});
            // std::clog must get its own buffer back before log is destroyed, or it would keep a
            // dangling pointer.
            std::clog.rdbuf(previous);
        }
        EXPECT_EQ(5, result->getErrorCode());
        EXPECT_EQ("Error: Failed to write ZEMTA configuration file. " + path, text(*result));
        // The log holds exactly one line, with the error of the write in place. In the EIO cases
        // this also shows that the ENOSPC from the temporary file is not what gets reported.
        EXPECT_EQ(path + ": " + std::strerror(c.error) + "\n", log.str());
        EXPECT_EQ(old, e2e::readText(path));

        e2e::RunResult next = e2e::runZemta({"show", "-output", "json", "-system"});
        EXPECT_EQ(0, next.exitCode);
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(next.out);
        // The default for EnableLog is false, so true here shows that the next start read the
        // restored file and did not fall back to the defaults.
        EXPECT_EQ(true, json["ZEMTA Config"]["EnableLog"]);
        EXPECT_EQ(logFile, json["ZEMTA Config"]["LogFile"]);
        EXPECT_EQ(old, e2e::readText(path)) << "the next start took the file for invalid";
    }
}
