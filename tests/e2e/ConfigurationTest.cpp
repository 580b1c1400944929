// The configuration file: written with the defaults when missing or invalid, never rewritten when
// valid, shown and changed with the -system commands.
#include "e2e/E2eFixture.h"
#include "e2e/Unwritable.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace e2e
{
namespace
{

// Runs the zemta program against a configuration file that the tests place, damage or remove, then
// compares the exit code, the output and the text of the file. Three paths are covered: a start
// that finds no file or an invalid one stores the defaults, a show command prints what the file
// holds, and a set command either writes the whole file anew or leaves it as it was. Small
// builders put the file texts together by hand, so that a test can also produce forms the program
// itself would not write.
const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// Leaves out the size attribute that the program writes, so a file rewritten by the program
// differs from one built here. Name and value are inserted unescaped: a value with markup
// characters must be passed with its entities already in place.
std::string property(const std::string& name, const std::string& value, const std::string& type = "string")
{
    return "<Property category=\"attribute\" name=\"" + name + "\" type=\"" + type + "\" value=\"" + value +
           "\"/>";
}

// The root name is a parameter because a wrong letter case in it makes the file invalid. The
// properties are the finished text of the child elements, joined without separators.
std::string document(const std::string& rootName, const std::string& properties)
{
    return DECLARATION + "<Object category=\"attributeList\" name=\"" + rootName + "\">" + properties +
           "</Object>";
}

// An empty argument gives an entry with an empty value, not a missing entry. Tests that need an
// entry left out join the property calls themselves.
std::string settings(const std::string& enableLog, const std::string& logFile, const std::string& lsi)
{
    return property("EnableLog", enableLog) + property("LogFile", logFile) +
           property("EnableLSIAdapter", lsi);
}

class Configuration : public E2eTest
{
};

// The file is removed before each command, so every one of them has to write it again by itself.
// Exit codes are not checked, as the list also holds an unknown command and an empty command line;
// only the file counts here.
TEST_F(Configuration, MissingFileIsWrittenWithTheDefaultsByEveryCommand)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"version"}, {"help"}, {}, {"bogus"}, {"show", "-orvexssd"}})
    {
        // An empty command line has no first word that could name the trace.
        SCOPED_TRACE(args.empty() ? std::string("(no arguments)") : args[0]);
        removeAll(configFile());
        run(args);
        EXPECT_EQ(readText(configFile()), defaultConfigText());
    }
    // Nothing but the file itself is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(homeDir()))
    {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"zemta_config.xml"});
}

// A start that cannot store the defaults still carries out its command with exit code 0. A set in
// the same situation fails with 5, see SetWithoutTheToolFolderIsCodeFive.
TEST_F(Configuration, MissingFolderIsNotCreated)
{
    removeAll(homeDir());
    RunResult result = run({"version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_FALSE(exists(homeDir()));
}

// One file content with a label for the failure trace. The table of invalid files uses this type
// too.
struct ValidFileCase
{
    const char* name;
    std::string text;
};

TEST_F(Configuration, ValidFileIsNeverRewritten)
{
    const std::string log = temp + "/my.log";
    // Shows how much the reader accepts: any letter case in keys and in true or false, white space
    // between elements, a missing declaration or root category, unknown further settings, and
    // entities in a value. The root name is stricter, as the table of invalid files shows.
    const ValidFileCase VALID[] = {
        {"other letter case of the values", document("ZEMTA Config", settings("TRUE", log, "False"))},
        {"keys in lower case",
         document("ZEMTA Config", property("enablelog", "false") + property("logfile", log) +
                                      property("enablelsiadapter", "true"))},
        {"keys in upper case",
         document("ZEMTA Config", property("ENABLELOG", "false") + property("LOGFILE", log) +
                                      property("ENABLELSIADAPTER", "false"))},
        {"line breaks and indentation",
         DECLARATION + "\n<Object category=\"attributeList\" name=\"ZEMTA Config\">\n  " +
             property("EnableLog", "true") + "\n  " + property("LogFile", log) + "\n  " +
             property("EnableLSIAdapter", "false") + "\n</Object>\n"},
        {"no declaration", "<Object name=\"ZEMTA Config\">" + settings("false", log, "false") + "</Object>"},
        {"a further setting",
         document("ZEMTA Config", settings("false", log, "false") + property("Extra", "kept"))},
        {"escaped log file",
         document("ZEMTA Config", settings("false", temp + "/a&amp;b&quot;c.log", "false"))},
    };
    for (const ValidFileCase& valid : VALID)
    {
        SCOPED_TRACE(valid.name);
        writeText(configFile(), valid.text);
        // The three commands run one after the other over the same file, and the text is compared
        // after each, so the failing command is the one that rewrote it.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"version"}, {"show", "-system"}, {"show", "-orvexssd"}})
        {
            run(args);
            EXPECT_EQ(readText(configFile()), valid.text) << args[0];
        }
    }
}

TEST_F(Configuration, InvalidFileIsReplacedByTheDefaults)
{
    const std::string log = temp + "/my.log";
    // Each entry breaks one rule of a valid file. The one cut short ends inside the root tag: the
    // declaration takes 38 characters, so the 80 that are kept stop within the root's name, right
    // after ZEM.
    const ValidFileCase INVALID[] = {
        {"empty file", ""},
        {"not XML", "EnableLog=true"},
        {"cut short", document("ZEMTA Config", settings("true", log, "false")).substr(0, 80)},
        {"root name in other letter case", document("zemta config", settings("true", log, "false"))},
        {"root name missing", DECLARATION + "<Object>" + settings("true", log, "false") + "</Object>"},
        {"EnableLog not true or false", document("ZEMTA Config", settings("yes", log, "false"))},
        {"EnableLSIAdapter empty", document("ZEMTA Config", settings("true", log, ""))},
        {"LogFile empty", document("ZEMTA Config", settings("true", "", "true"))},
        {"LogFile missing",
         document("ZEMTA Config", property("EnableLog", "true") + property("EnableLSIAdapter", "false"))},
        {"EnableLog of type boolean",
         document("ZEMTA Config", property("EnableLog", "true", "boolean") + property("LogFile", log) +
                                      property("EnableLSIAdapter", "false"))},
        {"comment before the root",
         "<!-- settings -->" + document("ZEMTA Config", settings("true", log, "false"))},
    };
    for (const ValidFileCase& invalid : INVALID)
    {
        SCOPED_TRACE(invalid.name);
        writeText(configFile(), invalid.text);
        RunResult result = run({"show", "-system"});
        // An invalid file is no error for the command; it is replaced and the command goes on.
        EXPECT_EQ(result.exitCode, 0) << result.out;
        EXPECT_EQ(readText(configFile()), defaultConfigText());
        // The defaults are what the command saw, too.
        EXPECT_EQ(result.out, "- ZEMTA Config -\nEnableLog: false\nLogFile: " + logFile() + "\n\n\n");
    }
}

// A whole command line and the complete output expected for it, including the blank lines at the
// end.
struct ShowCase
{
    std::vector<std::string> args;
    std::string out;
};

// A plain show leaves EnableLSIAdapter out, while -all lists it first although the file holds it
// last. Names given to -display match in any letter case and print in the file's spelling, so
// enablelsiadapter comes out as EnableLSIAdapter. An unknown name is reported in its own line, as
// typed, and the exit code stays 0.
TEST_F(Configuration, ShowListsTheSettings)
{
    const std::string log = temp + "/my.log";
    writeText(configFile(), document("ZEMTA Config", settings("TRUE", log, "false")));
    const std::string all =
        "- ZEMTA Config -\nEnableLSIAdapter: false\nEnableLog: TRUE\nLogFile: " + log + "\n\n\n";
    const ShowCase SHOWS[] = {
        {{"show", "-system"}, "- ZEMTA Config -\nEnableLog: TRUE\nLogFile: " + log + "\n\n\n"},
        {{"show", "-all", "-system"}, all},
        {{"show", "-a", "-system"}, all},
        {{"show", "-display", "enablelsiadapter", "-system"},
         "- ZEMTA Config -\nEnableLSIAdapter: false\n\n\n"},
        {{"show", "-display", "NoSuchSetting", "-system"},
         "- ZEMTA Config -\nNoSuchSetting: Property does not exist.\n\n\n"},
        {{"show", "-d", "LogFile,Nope", "-system"},
         "- ZEMTA Config -\nLogFile: " + log + "\nNope: Property does not exist.\n\n\n"},
    };
    for (const ShowCase& show : SHOWS)
    {
        SCOPED_TRACE(show.args.back());
        RunResult result = run(show.args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out, show.out);
    }
    // Showing the settings needs the file alone, so no call may have been recorded.
    EXPECT_TRUE(calls().empty());

    // A further setting of the file is listed by -all only.
    writeText(configFile(),
              document("ZEMTA Config", settings("TRUE", log, "false") + property("Extra", "kept")));
    // The line breaks around the text make sure that a whole line is matched.
    EXPECT_NE(run({"show", "-all", "-system"}).out.find("\nExtra: kept\n"), std::string::npos);
    EXPECT_EQ(run({"show", "-system"}).out.find("Extra"), std::string::npos);
}

// The two switches must arrive as JSON booleans: the text "false" would not compare equal to
// false. The log file stays a string.
TEST_F(Configuration, ShowInJsonParses)
{
    RunResult result = run({"show", "-all", "-output", "json", "-system"});
    // Stops the test here on failure, since parsing an output that is not JSON would throw.
    ASSERT_EQ(result.exitCode, 0);
    nlohmann::json parsed = nlohmann::json::parse(result.out);
    EXPECT_EQ(parsed["ZEMTA Config"]["EnableLog"], false);
    EXPECT_EQ(parsed["ZEMTA Config"]["EnableLSIAdapter"], false);
    EXPECT_EQ(parsed["ZEMTA Config"]["LogFile"], logFile());
}

TEST_F(Configuration, SetEnableLogKeepsTheValueAsTypedAndTheOtherSettings)
{
    const std::string log = temp + "/my.log";
    writeText(configFile(),
              document("ZEMTA Config", settings("false", log, "true") + property("Extra", "kept")));

    RunResult result = run({"set", "-system", "EnableLog=TRUE"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Set EnableLog successful.\n");
    const std::string written = readText(configFile());
    // The size counts the closing zero byte: TRUE has 4 characters and gives 5. The file placed
    // above had no sizes, so this also shows that the entry was written anew.
    EXPECT_NE(written.find("name=\"EnableLog\" size=\"5\" type=\"string\" value=\"TRUE\"/>"),
              std::string::npos)
        << written;
    // An entry that the command did not name gets its size as well, because the whole file is
    // written again, but its value stays.
    EXPECT_NE(written.find("name=\"EnableLSIAdapter\" size=\"5\" type=\"string\" value=\"true\"/>"),
              std::string::npos);
    EXPECT_NE(written.find("name=\"Extra\""), std::string::npos) << written;
    EXPECT_NE(written.find("value=\"" + log + "\""), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this checks what the
    // file begins with.
    EXPECT_EQ(written.rfind(DECLARATION + "<Object category=\"attributeList\" name=\"ZEMTA Config\">", 0),
              0u);

    result = run({"show", "-system"});
    EXPECT_EQ(result.out, "- ZEMTA Config -\nEnableLog: TRUE\nLogFile: " + log + "\n\n\n");

    // The drive feature takes it as true.
    run({"show", "-orvexssd"});
    // One recorded EnableLogger call shows that the value TRUE, in capitals, switched logging on.
    EXPECT_EQ(callsOf("EnableLogger").size(), 1u) << readText(callsPath);
}

TEST_F(Configuration, SetLogFileRewritesTheWholeFile)
{
    // Creates the file with the defaults, so that the set below starts from a known text.
    run({"version"});
    RunResult result = run({"set", "-system", "LogFile=/tmp/my.log"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Set LogFile successful.\n");
    EXPECT_EQ(readText(configFile()), configText("false", "/tmp/my.log", "false"));

    // Sets the value that is already there: the command still succeeds, and the log file from the
    // first set must survive.
    result = run({"set", "-system", "EnableLog=false"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(readText(configFile()), configText("false", "/tmp/my.log", "false"));
    // Written through a temporary file that does not stay behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(homeDir()), fs::directory_iterator()), 1);
}

TEST_F(Configuration, LogFileWithMarkupCharactersIsEscapedAndReadsBack)
{
    const std::string log = "/tmp/a&b\"c<d>.log";
    RunResult result = run({"set", "-system", "LogFile=" + log});
    EXPECT_EQ(result.exitCode, 0);
    const std::string written = readText(configFile());
    // The size counts the characters as typed, plus the closing zero byte.
    const std::string escaped = "/tmp/a&amp;b&quot;c&lt;d&gt;.log";
    // configText takes the size from the text it is given, here the escaped one of 32 characters,
    // and so writes 33. The program counts the 17 characters as typed and writes 18, so that one
    // attribute is exchanged before the comparison. Should the size not be found, replace throws
    // and the test fails.
    std::string expected = configText("false", escaped, "false");
    const std::string wrongSize = "size=\"" + std::to_string(escaped.size() + 1) + "\"";
    expected.replace(expected.find(wrongSize), wrongSize.size(),
                     "size=\"" + std::to_string(log.size() + 1) + "\"");
    EXPECT_EQ(written, expected);

    result = run({"show", "-system"});
    EXPECT_EQ(result.out, "- ZEMTA Config -\nEnableLog: false\nLogFile: " + log + "\n\n\n");
    EXPECT_EQ(readText(configFile()), written) << "valid, so not rewritten";

    result = run({"show", "-output", "json", "-system"});
    // The JSON form shows the double quote as a single one, while the nvmxml form below keeps it
    // as an entity.
    EXPECT_EQ(nlohmann::json::parse(result.out)["ZEMTA Config"]["LogFile"], "/tmp/a&b'c<d>.log");
    result = run({"show", "-output", "nvmxml", "-system"});
    EXPECT_NE(result.out.find("<LogFile>/tmp/a&amp;b&quot;c&lt;d&gt;.log</LogFile>"), std::string::npos)
        << result.out;
}

// A set finds its entry in any letter case of the key. Were the comparison exact, EnableLog would
// be added next to enablelog and the file would hold two contradicting values.
TEST_F(Configuration, SetWithDifferentlyCasedKeysReplacesTheEntry)
{
    const std::string text =
        document("ZEMTA Config", property("enablelog", "false") + property("logfile", "/tmp/a.log") +
                                     property("enablelsiadapter", "false"));
    writeText(configFile(), text);
    RunResult result = run({"set", "-system", "EnableLog=true"});
    EXPECT_EQ(result.exitCode, 0);
    const std::string written = readText(configFile());
    std::string lower = written;
    // Compares in lower case, because either spelling of the key is acceptable after the set. The
    // lambda takes an unsigned char since tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    size_t entries = 0;
    // Counts the entries; going on from at + 1 keeps the search from finding the same one again.
    for (size_t at = lower.find("name=\"enablelog\""); at != std::string::npos;
         at = lower.find("name=\"enablelog\"", at + 1))
    {
        ++entries;
    }
    EXPECT_EQ(entries, 1u) << written;
    EXPECT_NE(lower.find("name=\"enablelog\" size=\"5\" type=\"string\" value=\"true\""), std::string::npos)
        << written;
    std::string shown = run({"show", "-system"}).out;
    std::transform(shown.begin(), shown.end(), shown.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    EXPECT_NE(shown.find("\nenablelog: true\n"), std::string::npos) << shown;
    // EnableLSIAdapter is false too, but a plain show does not list it, so a false here could only
    // be the old value of EnableLog.
    EXPECT_EQ(shown.find("false"), std::string::npos) << shown;
}

// An empty out stands for a syntax error, of which only the beginning of the message is compared.
struct SetErrorCase
{
    std::vector<std::string> args;
    int exitCode;
    std::string out;
};

// A value that is present but not supported ends with code 6, an empty one is a syntax error with
// code 201. Neither may touch the file.
TEST_F(Configuration, RejectedSetsLeaveTheFileAlone)
{
    const SetErrorCase ERRORS[] = {
        {{"set", "-system", "EnableLog=yes"},
         6,
         "Error: Invalid value for EnableLog property. Supported values are 'true' and 'false'.\n"},
        {{"set", "-system", "EnableLog=1"},
         6,
         "Error: Invalid value for EnableLog property. Supported values are 'true' and 'false'.\n"},
        {{"set", "-system", "EnableLog="}, 201, ""},
        {{"set", "-system", "LogFile="}, 201, ""},
    };
    for (const SetErrorCase& error : ERRORS)
    {
        SCOPED_TRACE(error.args.back());
        writeText(configFile(), defaultConfigText());
        // Comparing the text alone would miss a rewrite with the same content, so the time of the
        // last write is compared too.
        const auto before = fs::last_write_time(configFile());
        RunResult result = run(error.args);
        EXPECT_EQ(result.exitCode, error.exitCode);
        if (error.out.empty())
        {
            EXPECT_EQ(result.out.rfind("Syntax Error: ", 0), 0u) << result.out;
        }
        else
        {
            EXPECT_EQ(result.out, error.out);
        }
        EXPECT_EQ(readText(configFile()), defaultConfigText());
        EXPECT_EQ(fs::last_write_time(configFile()), before);
    }
}

TEST_F(Configuration, SetWithoutTheToolFolderIsCodeFive)
{
    removeAll(homeDir());
    for (const char* property : {"EnableLog=true", "LogFile=/tmp/x.log"})
    {
        SCOPED_TRACE(property);
        RunResult result = run({"set", "-system", property});
        EXPECT_EQ(result.exitCode, 5);
        EXPECT_EQ(result.out, "Error: Failed to write ZEMTA configuration file. " + configFile() + "\n");
        EXPECT_FALSE(exists(homeDir()));
    }
}

TEST_F(Configuration, FailedWriteLeavesNoTemporaryFileAndTheOldFileWhole)
{
    writeText(configFile(), defaultConfigText());
    // Declared outside the block so that the result can be checked after the two guards are gone.
    RunResult result;
    {
        // Both guards live only until the end of the block, so they are destroyed before the file
        // and its folder are examined. The skip returns from the test and destroys them as well.
        Unwritable file(configFile());
        Unwritable folder(homeDir());
        if (!file.unwritable() || !folder.unwritable())
        {
            GTEST_SKIP() << "no way to make a folder unwritable here";
        }
        result = run({"set", "-system", "EnableLog=true"});
    }
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.out, "Error: Failed to write ZEMTA configuration file. " + configFile() + "\n");
    EXPECT_EQ(readText(configFile()), defaultConfigText());
    EXPECT_EQ(std::distance(fs::directory_iterator(homeDir()), fs::directory_iterator()), 1);
}

// The file is replaced whole or not at all: a write that cannot complete keeps the old one.
TEST_F(Configuration, AWriteThatCannotCompleteKeepsTheOldFileByteForByte)
{
    // Holds a further setting and no sizes, so neither the defaults nor a rewritten file could
    // pass for it.
    const std::string old =
        document("ZEMTA Config", settings("TRUE", "/old.log", "false") + property("Extra", "kept"));
    writeText(configFile(), old);
    RunOptions noRoom;
    // Unlike in the test before, the folder stays as it is; a limit of 0 bytes is what keeps the
    // new content from being written.
    noRoom.fileSizeLimit = 0;
    // One change shortens the configuration's values by nothing much and the other makes them far
    // longer; both must fail alike, with code 5.
    for (const char* setting : {"EnableLog=false", "LogFile=/a/much/longer/name/of/the/new.log"})
    {
        SCOPED_TRACE(setting);
        RunResult result = run({"set", "-system", setting}, {}, noRoom);
        EXPECT_EQ(result.exitCode, 5);
        EXPECT_EQ(result.out, "Error: Failed to write ZEMTA configuration file. " + configFile() + "\n");
        EXPECT_EQ(readText(configFile()), old);
        // The count of 1 is the configuration file itself, so a temporary file left by the failed
        // write would show.
        EXPECT_EQ(std::distance(fs::directory_iterator(homeDir()), fs::directory_iterator()), 1);
    }
}

} // namespace
} // namespace e2e
