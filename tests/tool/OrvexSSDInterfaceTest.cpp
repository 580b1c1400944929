// The drive feature against builds of the stand-in Interface library.
#include "tool/OrvexSSDFeature.h"

#include "ToolTestSupport.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "support/EnvironmentVariable.h"
#include "support/JsonMembers.h"
#include "tool/OrvexSSDCommands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>

using zemta::orvexssd::OrvexSSDFeature;
using zemta::testing::readWholeFile;

namespace
{
// These constants are built from one another, so their order matters: STANDIN reads BIN and
// LIBRARY_NAME, and variables in one source file are initialised from top to bottom.
const std::string BIN = ZEMTA_TEST_BIN_DIR;
// The expected "Failed to find valid library" texts are built from this name as well, so it has to
// match the name the feature prints.
const std::string LIBRARY_NAME = "libOrvex.SSDFeatures.so.2.0.0";
const std::string STANDIN = BIN + "/" + LIBRARY_NAME;

// Each variant keeps the same file name and differs only in its folder, so the loader sees an
// ordinary library path.
std::string variant(const std::string& name)
{
    return BIN + "/variants/" + name + "/" + LIBRARY_NAME;
}

// The values are pasted in without XML escaping, so an argument holding a quote, an ampersand or
// an angle bracket would break the document. The LSI switch comes first in the text but last in
// the parameter list.
std::string config(const std::string& enableLog, const std::string& logFile, const std::string& enableLsi)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object category=\"attributeList\" name=\"ZEMTA "
           "Config\">"
           "<Property category=\"attribute\" displayName=\"Enable LSI Adapter\" name=\"EnableLSIAdapter\" "
           "size=\"6\" type=\"string\" value=\"" +
           enableLsi +
           "\"/><Property category=\"attribute\" displayName=\"Enable Log\" name=\"EnableLog\" size=\"6\" "
           "type=\"string\" value=\"" +
           enableLog +
           "\"/><Property category=\"attribute\" displayName=\"Log File\" name=\"LogFile\" size=\"18\" "
           "type=\"string\" value=\"" +
           logFile + "\"/></Object>";
}

// A final newline adds no empty entry, while a blank line in the middle is kept: "a\n\nb\n" gives
// "a", "" and "b". Empty text gives an empty list.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        result.push_back(line);
    }
    return result;
}

// GoogleTest builds a new fixture for each test, so the folder, the config file and the recorded
// calls start afresh. The tests steer the library through environment variables and read back what
// it received from files in the folder.
class InterfaceLibrary : public ::testing::Test
{
protected:
    InterfaceLibrary()
        : state("ZEMTA_STANDIN_STATE", folder.file("state.txt")),
          record("ZEMTA_STANDIN_RECORD", folder.file("request.xml")),
          calls("ZEMTA_STANDIN_CALLS", folder.file("calls.txt")), faults("ZEMTA_STANDIN_FAULT", ""),
          drives("ZEMTA_STANDIN_DRIVES", "2")
    {
        // Both switches start as "false", so a test that leaves the config alone gets a load that
        // records only GetVer and Load.
        zemta::testing::writeWholeFile(configPath(), config("false", folder.file("qvki.log"), "false"));
    }

    std::string configPath() const { return folder.file("zemta_config.xml"); }

    // Building the feature does not load the library; that happens in loadInterface() or on the
    // first run(). A test can therefore still change the config or the fault names after this
    // call, as long as nothing has been run. The two LSI paths are fixed and their order is the
    // order in which they are tried.
    std::unique_ptr<OrvexSSDFeature> feature(const std::vector<std::string>& libraries = {STANDIN})
    {
        return std::make_unique<OrvexSSDFeature>(OrvexSSDFeature::Locations{
            libraries, {folder.file("lsi1/libLSI.so"), folder.file("lsi2/libLSI.so")}, configPath()});
    }

    // Loads the library and returns the loader's outcome text ("" for success).
    std::string load(OrvexSSDFeature& drives)
    {
        auto result = drives.loadInterface();
        // A null result means success. Otherwise the code is appended to the text, so one
        // comparison covers both, as in "Error: Invalid QVK Interface version. (1)".
        return result ? result->outputText() + " (" + std::to_string(result->getErrorCode()) + ")" : "";
    }

    std::vector<std::string> calledEntryPoints() const
    {
        std::vector<std::string> names;
        for (const auto& line : lines(readWholeFile(folder.file("calls.txt"))))
        {
            // The name ends at the first space: "Load 1" gives "Load". With no space find()
            // returns npos and substr() keeps the whole line, so "Unload" stays as it is.
            names.push_back(line.substr(0, line.find(' ')));
        }
        return names;
    }

    // Several names are joined by commas, as in "logger_reject,lsi_accept", and an empty string
    // clears them. A call replaces the previous names instead of adding to them.
    void setFault(const std::string& names) { faults.set(names); }

    std::unique_ptr<cli::framework::ResultBase> run(OrvexSSDFeature& drives, int id,
                                                    const cli::framework::ParsedCommand& parsed)
    {
        // The feature works on a copy, so callers can pass temporaries and can reuse one command
        // for several runs with only a property changed.
        cli::framework::ParsedCommand copy = parsed;
        return std::unique_ptr<cli::framework::ResultBase>(drives.run(id, copy));
    }

    // This has to stay the first member. The variables below take their values from folder.file(),
    // and members are initialised in declaration order whatever the initialiser list says. It is
    // also destroyed last, after the variables that point into it.
    zemta::testing::TempFolder folder;
    zemta::testing::EnvironmentVariable state;
    zemta::testing::EnvironmentVariable record;
    zemta::testing::EnvironmentVariable calls;
    zemta::testing::EnvironmentVariable faults;
    // Parameters and locals named drives hide this member in the helpers and tests, where the name
    // means the feature.
    zemta::testing::EnvironmentVariable drives;
};

// An empty drive keeps the target present but without an index, which differs from leaving the
// target out: a set command answers the two with different errors. The command id is not part of
// the result and is passed to run() separately.
cli::framework::ParsedCommand showDrive(const std::string& drive)
{
    cli::framework::ParsedCommand parsed;
    parsed.verb = "show";
    parsed.targets["-orvexssd"] = drive;
    return parsed;
}

// The key is stored exactly as given. Property lookup is case-sensitive, which the "phyconfig" row
// in SetValueChecks relies on.
cli::framework::ParsedCommand setOnDrive(const std::string& drive, const std::string& key,
                                         const std::string& value)
{
    cli::framework::ParsedCommand parsed;
    parsed.verb = "set";
    parsed.targets["-orvexssd"] = drive;
    parsed.properties[key] = value;
    return parsed;
}
} // namespace

// The rows pin how the list of paths is used: missing files are passed over and the last existing
// one decides. With the good library first and wrong_version second the load fails; in the reverse
// order it succeeds. An empty list gives the same error as a list of missing files. A library
// without its version function counts as a wrong version, while one lacking only the optional
// functions or the unload function still loads.
TEST_F(InterfaceLibrary, LoaderOutcomes)
{
    struct Case
    {
        std::vector<std::string> libraries;
        std::string outcome;
    } cases[] = {
        {{folder.file("none.so")}, "Error: Failed to find valid library: " + LIBRARY_NAME + " (1)"},
        {{}, "Error: Failed to find valid library: " + LIBRARY_NAME + " (1)"},
        {{STANDIN, folder.file("none.so")}, ""},
        {{variant("wrong_version"), STANDIN}, ""},
        {{STANDIN, variant("wrong_version")}, "Error: Invalid QVK Interface version. (1)"},
        {{STANDIN, variant("not_a_library")}, "Error: Failed to open connection to QVK Interface. (1)"},
        {{variant("no_getver")}, "Error: Invalid QVK Interface version. (1)"},
        {{variant("wrong_version_high")}, "Error: Invalid QVK Interface version. (1)"},
        {{variant("no_load")}, "Error: Failed to load QVK Interface functions. (1)"},
        {{variant("no_send")}, "Error: Failed to load QVK Interface functions. (1)"},
        {{variant("no_receive")}, "Error: Failed to load QVK Interface functions. (1)"},
        {{variant("no_optional")}, ""},
        {{variant("no_unload")}, ""},
    };
    for (const auto& c : cases)
    {
        auto drives = feature(c.libraries);
        // back() may not be called on an empty vector, so the row with no libraries gets an empty
        // label.
        EXPECT_EQ(load(*drives), c.outcome) << (c.libraries.empty() ? "" : c.libraries.back());
    }
}

TEST_F(InterfaceLibrary, ACommandAfterAFailedLoadSendsNothingAndTeardownSkipsUnload)
{
    auto drives = feature({variant("wrong_version")});
    // load() is not called here: run() does the loading itself and returns the loader's error in
    // place of a command result.
    auto result = run(*drives, 0, showDrive(""));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getErrorCode(), 1);
    // The feature is destroyed before the record is read, so an Unload call made during teardown
    // would show up in the list and fail the comparison.
    drives.reset();
    EXPECT_EQ(calledEntryPoints(), std::vector<std::string>{"GetVer"});
}

TEST_F(InterfaceLibrary, CallOrderFromLoadToTeardown)
{
    // The mixed spellings "True" and "TRUE" check that the switches are compared without regard to
    // case.
    zemta::testing::writeWholeFile(configPath(), config("True", folder.file("qvki.log"), "TRUE"));
    // With each LSI path refused, the feature goes on to the next, so both appear in the record.
    // When a path is accepted, as in the next test, the search stops after one call.
    setFault("lsi_reject");
    auto drives = feature();
    EXPECT_EQ(load(*drives), "");
    drives.reset();
    auto log = lines(readWholeFile(folder.file("calls.txt")));
    // Whole lines are compared here, arguments included. The number after the log path is the
    // length of that path in characters, so it changes with the temporary folder and has to be
    // computed.
    EXPECT_EQ(log, (std::vector<std::string>{"GetVer", "Load 1",
                                             "EnableLogger " + folder.file("qvki.log") + " " +
                                                 std::to_string(folder.file("qvki.log").size()) + " 0 1",
                                             "SetLSIPath " + folder.file("lsi1/libLSI.so"),
                                             "SetLSIPath " + folder.file("lsi2/libLSI.so"), "Unload"}));
}

// Only "true" in some letter case turns a switch on; "yes" and "1" leave it off. A refused log
// file fails the load with code 4, but the logger_reject fault has no effect when logging is off.
// The config is read after Load, so a missing or malformed one still leaves GetVer and Load in the
// record. With the no_optional library even a missing config is no error.
TEST_F(InterfaceLibrary, LoggerAndLsiSettings)
{
    struct Case
    {
        std::string configText; // "-" : no file
        std::string fault;
        std::string library;
        std::string outcome;
        std::vector<std::string> calls;
    } cases[] = {
        {config("false", "x", "false"), "", STANDIN, "", {"GetVer", "Load"}},
        {config("yes", "x", "1"), "", STANDIN, "", {"GetVer", "Load"}},
        {config("true", folder.file("q.log"), "true"),
         "lsi_accept",
         STANDIN,
         "",
         {"GetVer", "Load", "EnableLogger", "SetLSIPath"}},
        {config("true", folder.file("q.log"), "false"),
         "logger_reject",
         STANDIN,
         "Error: Invalid debug LogFile given: " + folder.file("q.log") + " (4)",
         {"GetVer", "Load", "EnableLogger"}},
        {config("false", "x", "true"),
         "logger_reject,lsi_accept",
         STANDIN,
         "",
         {"GetVer", "Load", "SetLSIPath"}},
        {"-",
         "",
         STANDIN,
         "Error: Invalid or corrupted configuration file: " + configPath() + " (4)",
         {"GetVer", "Load"}},
        {"not xml",
         "",
         STANDIN,
         "Error: Invalid or corrupted configuration file: " + configPath() + " (4)",
         {"GetVer", "Load"}},
        {"-", "", variant("no_optional"), "", {"GetVer", "Load"}},
        {config("true", "x", "true"), "", variant("no_optional"), "", {"GetVer", "Load"}},
    };
    for (const auto& c : cases)
    {
        // Each case starts without a config and without a call record. This also drops the config
        // written by the fixture, which the "-" rows need gone, and the calls left by the previous
        // case, whose feature was torn down at the end of its iteration.
        boost::filesystem::remove(configPath());
        boost::filesystem::remove(folder.file("calls.txt"));
        if (c.configText != "-")
        {
            zemta::testing::writeWholeFile(configPath(), c.configText);
        }
        setFault(c.fault);
        auto drives = feature({c.library});
        EXPECT_EQ(load(*drives), c.outcome) << c.configText;
        // The feature is still alive at this point, which is why no expected list ends in Unload.
        EXPECT_EQ(calledEntryPoints(), c.calls) << c.configText;
    }
}

TEST_F(InterfaceLibrary, ShowSendsTheDefaultPropertiesAndConvertsTheAnswer)
{
    auto drives = feature();
    auto result = run(*drives, 0, showDrive("0"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getErrorCode(), 0) << result->outputText();

    const std::string request = readWholeFile(folder.file("request.xml"));
    // rfind() with position 0 matches only at the start, so this is a prefix check. The prefix
    // stops right before the size of the product list, so that number is not pinned.
    EXPECT_EQ(request.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"OrvexSSD\" "
                            "type=\"GetProperties\"><Property category=\"attribute\" displayName=\"Scan\" "
                            "name=\"Scan\" size=\"0\" type=\"boolean\" value=\"true\"/>"
                            "<Property category=\"attribute\" displayName=\"Supported Products\" "
                            "name=\"SupportedProducts\" size=\"",
                            0),
              0u)
        << request;
    EXPECT_NE(request.find("value=\"Altair~Borealis~"), std::string::npos);
    // ZEMTA_HOME_DIR is joined by literal concatenation, so it has to be a string literal, and it
    // has to bring its own trailing separator because none is added before FirmwareModules.
    EXPECT_NE(request.find("~Tucana M2\"/><Property category=\"attribute\" displayName=\"Additional Module "
                           "Directories\" name=\"AdditionalModuleDirs\" size=\"0\" type=\"vectorOfStrings\" "
                           "value=\"" ZEMTA_HOME_DIR "FirmwareModules\"/><List name=\"Devices\"><Object "
                           "name=\"Device\"><Property category=\"attribute\" name=\"Index\" type=\"string\" "
                           "value=\"0\"/></Object></List><Object name=\"Properties\"><Property "
                           "category=\"attribute\" displayName=\"\" name=\"ModelNumber\" size=\"0\" "
                           "type=\"string\" value=\"\"/>"),
              std::string::npos)
        << request;
    // The two closing tags directly after DeviceStatus show that it is the last default property
    // and that nothing follows the property list.
    EXPECT_NE(request.find("name=\"DeviceStatus\" size=\"0\" type=\"string\" value=\"\"/></Object></Object>"),
              std::string::npos);

    // The output type has to be set before output() is called. accept() only checks that the text
    // is valid JSON and returns false instead of throwing.
    result->setOutputType(cli::framework::OUTPUT_TYPE_JSON);
    EXPECT_TRUE(nlohmann::json::accept(result->output())) << result->output();
}

TEST_F(InterfaceLibrary, ShowOptionsShapeTheRequest)
{
    auto drives = feature();
    cli::framework::ParsedCommand all = showDrive("");
    all.options["-all"] = "";
    EXPECT_EQ(run(*drives, 0, all)->getErrorCode(), 0);
    std::string request = readWholeFile(folder.file("request.xml"));
    // With -all no property names are listed, and with no index the device list is left out
    // entirely, where ShowSendsTheDefaultPropertiesAndConvertsTheAnswer finds both.
    EXPECT_EQ(request.find("name=\"Properties\""), std::string::npos);
    EXPECT_EQ(request.find("<List"), std::string::npos);

    cli::framework::ParsedCommand smart = showDrive("1");
    smart.targets["-smart"] = "5";
    // The empty name between the commas is kept: "A,,B" has to give three properties, named "A",
    // "" and "B".
    smart.options["-display"] = "A,,B";
    run(*drives, 18, smart);
    request = readWholeFile(folder.file("request.xml"));
    EXPECT_NE(request.find("<Object name=\"SMART\" type=\"GetProperties\">"), std::string::npos);
    EXPECT_NE(request.find("name=\"ID\" size=\"0\" type=\"string\" value=\"5\"/>"), std::string::npos);
    EXPECT_NE(
        request.find("<Object name=\"Properties\"><Property category=\"attribute\" displayName=\"\" "
                     "name=\"A\" size=\"0\" type=\"string\" value=\"\"/><Property category=\"attribute\" "
                     "displayName=\"\" name=\"\" size=\"0\" type=\"string\" value=\"\"/><Property "
                     "category=\"attribute\" displayName=\"\" name=\"B\""),
        std::string::npos)
        << request;
}

TEST_F(InterfaceLibrary, EyeDiagramChecksLaneBeforeSending)
{
    auto drives = feature();
    cli::framework::ParsedCommand eye = showDrive("0");
    eye.targets["-eye_diagram"] = "";
    // Lane is sent as a uint16, whose largest value is 65535, so 70000 has to be refused.
    eye.properties["Lane"] = "70000";
    auto result = run(*drives, 45, eye);
    EXPECT_EQ(result->outputText(), "Error: Invalid Lane given 70000");
    EXPECT_EQ(result->getErrorCode(), 8);
    // This has to be checked before the second run, which writes the request file.
    EXPECT_FALSE(boost::filesystem::exists(folder.file("request.xml")));

    eye.properties["Lane"] = "1";
    eye.properties["Group"] = "C";
    run(*drives, 45, eye);
    const std::string request = readWholeFile(folder.file("request.xml"));
    const auto group = request.find("name=\"Group\" size=\"0\" type=\"string\" value=\"C\"/>");
    const auto lane = request.find("name=\"Lane\" size=\"0\" type=\"uint16\" value=\"1\"/>");
    EXPECT_NE(group, std::string::npos) << request;
    EXPECT_NE(lane, std::string::npos) << request;
    // Group has to come before Lane in the request. The two checks above are needed for this one
    // to mean anything: a missing Lane would give npos, which is larger than any position.
    EXPECT_LT(group, lane);
}

TEST_F(InterfaceLibrary, SetSendsTheConvertedValueAndShowSeesIt)
{
    auto drives = feature();
    auto result = run(*drives, 6, setOnDrive("0", "PowerGovernorMode", "2"));
    EXPECT_EQ(result->getErrorCode(), 0) << result->outputText();
    EXPECT_EQ(result->outputText().rfind("Set PowerGovernorMode successful.", 0), 0u) << result->outputText();
    const std::string request = readWholeFile(folder.file("request.xml"));
    EXPECT_NE(request.find("<Object name=\"PowerGovernor\" type=\"SetProperty\">"), std::string::npos);
    // The text "2" is sent as a typed value, a uint32 of size 4, unlike the string properties of
    // size 0 that a show command sends.
    EXPECT_NE(request.find("<Object name=\"Properties\"><Property category=\"attribute\" displayName=\"Power "
                           "Governor Mode\" name=\"PowerGovernorMode\" size=\"4\" type=\"uint32\" "
                           "value=\"2\"/></Object>"),
              std::string::npos)
        << request;

    // Two different values are set in turn, so an answer that did not change could not pass both
    // rounds.
    for (const char* value : {"2", "1"})
    {
        // The set and the show use separate features, so the value has to survive outside the
        // feature object. The new feature is built before the old one is destroyed, but it loads
        // nothing until run(), by which time the old one is gone.
        drives = feature();
        run(*drives, 6, setOnDrive("0", "PowerGovernorMode", value));
        cli::framework::ParsedCommand show = showDrive("0");
        show.options["-display"] = "PowerGovernorMode";
        drives = feature();
        result = run(*drives, 0, show);
        result->setOutputType(cli::framework::OUTPUT_TYPE_JSON);
        const auto json = nlohmann::json::parse(result->output());
        // This has to be an ASSERT: json is const, and operator[] on a const object with a missing
        // key is undefined behaviour.
        ASSERT_TRUE(zemta::testing::holdsMembers(json, {"/Orvex SSD 0/PowerGovernorMode"}));
        // dump() writes a number as 2 but a string as "2" with its quotes, so the comparison also
        // checks that the value is a JSON number.
        EXPECT_EQ(json["Orvex SSD 0"]["PowerGovernorMode"].dump(), value) << json.dump();
    }
}

// The rows separate the ways a set can be refused: code 7 for a property name that is not found,
// code 8 for a bad or empty value, an empty index or a missing target. PhyConfig is refused at
// 70000 and SSCEnabled at "maybe", so the check follows the property's type.
TEST_F(InterfaceLibrary, SetValueChecks)
{
    auto drives = feature();
    struct Case
    {
        int id;
        cli::framework::ParsedCommand parsed;
        int code;
        std::string text;
    } cases[] = {
        {3, setOnDrive("0", "PhyConfig", "70000"), 8, "Error: Invalid value given for PhyConfig"},
        {3, setOnDrive("0", "PhyConfig", ""), 8,
         "Error: Must specify a value for the given property: PhyConfig"},
        {3, setOnDrive("0", "phyconfig", "1"), 7, "Error: Property not found: PhyConfig"},
        {3, setOnDrive("", "PhyConfig", "1"), 8, "Error: Must specify an orvex ssd index."},
        {3, cli::framework::ParsedCommand{}, 8, "Error: -orvexssd target not found."},
        {9, setOnDrive("0", "SSCEnabled", "maybe"), 8, "Error: Invalid value given for SSCEnabled"},
    };
    for (auto& c : cases)
    {
        auto result = run(*drives, c.id, c.parsed);
        EXPECT_EQ(result->getErrorCode(), c.code) << c.text;
        EXPECT_EQ(result->outputText(), c.text);
    }
    // All rows share one folder, so a single check at the end shows that none of them sent a
    // request.
    EXPECT_FALSE(boost::filesystem::exists(folder.file("request.xml")));
}

TEST_F(InterfaceLibrary, SettingTempThresholdPrintsTheNoteOnTheLogStreamOnly)
{
    auto drives = feature();
    std::string logged;
    std::string printed;
    // Declared outside the block so that the result outlives the captures and can be checked once
    // the streams are restored.
    std::unique_ptr<cli::framework::ResultBase> result;
    {
        zemta::testing::StreamCapture log(std::clog);
        zemta::testing::StreamCapture out(std::cout);
        result = run(*drives, 11, setOnDrive("0", "TempThreshold", "70"));
        // The text is copied out while the captures still exist; they end with the block.
        logged = log.text();
        printed = out.text();
    }
    EXPECT_EQ(result->getErrorCode(), 0) << result->outputText();
    EXPECT_EQ(logged.rfind("NOTE: NVMe* 2.5\" Drives begin thermal throttling", 0), 0u) << logged;
    EXPECT_EQ(logged.back(), '\n');
    // The note has to be printed without a question, since nothing here would answer a prompt.
    EXPECT_EQ(logged.find("(Y|N)"), std::string::npos);
    EXPECT_EQ(printed, "");

    {
        // A second property is set to show that the note belongs to TempThreshold and not to set
        // commands in general.
        zemta::testing::StreamCapture log(std::clog);
        run(*drives, 6, setOnDrive("0", "PowerGovernorMode", "1"));
        logged = log.text();
    }
    EXPECT_EQ(logged, "");
}

// An answer is received in two steps: a query for its size, then a fetch into a buffer. Each row
// names a fault, the expected code and whether the fetch took place. A failed or zero size query
// ends the exchange before the fetch, while undersized and fetch_fail go wrong during it. After
// send_fail the size is still queried, and the error is the one for receiving.
TEST_F(InterfaceLibrary, ExchangeFaults)
{
    const std::string receiveFailure =
        "Error: QVK Interface failure receiving XML Response. QVK Interface error "
        "code = ";
    struct Case
    {
        std::string fault;
        int code;
        std::string text; // "" : success; a text ending in "=" is followed by anything
        bool fetched;     // whether the size query was followed by a fetch into a buffer
        std::string note = "";
    } cases[] = {
        {"receive_fail", 2, receiveFailure, false},
        {"fetch_fail", 2, receiveFailure, true},
        {"size_zero", 2, receiveFailure + "0", false},
        {"undersized", 2, receiveFailure + "8", true},
        // A size above the limit is neither allocated nor fetched.
        {"absurd_size", 2, receiveFailure + "8", false,
         "The answer's size of 4294967295 bytes is above the 1073741824 bytes the tool accepts.\n"},
        {"send_fail", 2, receiveFailure, false},
        {"oversized", 0, "", true},
        {"oversized_padded", 0, "", true},
        {"oversized_filled", 0, "", true},
        {"not_xml", 10, "Error: QVK Interface failure receiving XML Response. No valid data received.", true},
        {"status_error_no_message", 3, "Error: Category = ", true},
        {"status_zero_text", 0, "", true},
        {"no_status", 0, "", true},
        {"two_statuses", 0, "", true},
        {"inner_status_error", 3, "", true},
        {"inner_status_zero_text", 3, "", true},
        {"no_output", 0, "", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fault);
        setFault(c.fault);
        boost::filesystem::remove(folder.file("calls.txt"));
        auto drives = feature();
        std::unique_ptr<cli::framework::ResultBase> result;
        std::string logged;
        {
            zemta::testing::StreamCapture log(std::clog);
            result = run(*drives, 0, showDrive("0"));
            logged = log.text();
        }
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getErrorCode(), c.code) << result->outputText();
        // The text is compared as a prefix and skipped when empty, so the two inner_status rows
        // are checked by their code alone.
        if (!c.text.empty())
        {
            EXPECT_EQ(result->outputText().rfind(c.text, 0), 0u) << result->outputText();
        }
        // Rows without a note expect an empty log stream, so an unexpected message fails them too.
        EXPECT_EQ(logged, c.note);

        std::vector<std::string> receives;
        for (const auto& line : lines(readWholeFile(folder.file("calls.txt"))))
        {
            if (line.rfind("ReceiveXMLMessage ", 0) == 0)
            {
                // A recorded call that mentions a buffer is the fetch; one without is the size
                // query. Only the order and number of the two are compared, not the sizes.
                receives.push_back(line.find(" buffer ") == std::string::npos ? "query" : "fetch");
            }
        }
        EXPECT_EQ(receives, c.fetched ? (std::vector<std::string>{"query", "fetch"})
                                      : std::vector<std::string>{"query"});
    }
}

TEST_F(InterfaceLibrary, ASetReportsTheAnswersStatusMessage)
{
    setFault("no_status");
    auto drives = feature();
    // Even when the answer carries no status, the set counts as successful and the message still
    // ends in "Completed successfully."
    EXPECT_EQ(run(*drives, 6, setOnDrive("0", "PowerGovernorMode", "1"))->outputText(),
              "Set PowerGovernorMode successful. Completed successfully.");
}

TEST_F(InterfaceLibrary, CommandsWithoutHandlersAreNotImplementedAfterTheLoad)
{
    auto drives = feature();
    for (int id : {21, 46, 47})
    {
        // A valid drive is given, so the error comes from the missing handler and not from the
        // drive check.
        auto result = run(*drives, id, showDrive("0"));
        EXPECT_EQ(result->getErrorCode(), 3) << id;
        EXPECT_EQ(result->outputText(), "Error: CommandSpecId " + std::to_string(id) +
                                            " of Feature OrvexSSD is not supported in the current context.");
    }
    EXPECT_FALSE(boost::filesystem::exists(folder.file("request.xml")));
}

// Each id has a spec exactly when the dispatch has a handler for it, and a set command reaches the
// settable row of the property its spec names: given a drive but not the property, the handler
// asks for that property by name before anything is sent.
TEST_F(InterfaceLibrary, EveryDriveCommandHasASpecAHandlerAndASetCommandItsSettableRow)
{
    std::vector<cli::framework::CommandSpec> specs;
    zemta::orvexssd::appendDriveCommands(specs);
    auto drives = feature();
    zemta::testing::CurrentFolder inFolder(folder.path());
    std::size_t setCommands = 0;
    // The range goes well past the ids in use, so a handler without a spec is noticed as well as a
    // spec without a handler.
    for (int id = 0; id < 100; ++id)
    {
        SCOPED_TRACE(id);
        const auto spec = std::find_if(specs.begin(), specs.end(),
                                       [id](const cli::framework::CommandSpec& s) { return s.id == id; });
        const bool specified = spec != specs.end();

        // Without a drive the handlers that need one stop at the drive check; the others ask every drive.
        auto result = run(*drives, id, cli::framework::ParsedCommand());
        // Any other kind of result counts as handled, including an error about a missing drive, so
        // handlers can be probed without valid input.
        const bool handled =
            dynamic_cast<cli::framework::NotImplementedErrorResult*>(result.get()) == nullptr;
        EXPECT_EQ(handled, specified) << result->outputText();

        // specified has to be tested first, because spec may be the end iterator and must not be
        // dereferenced then.
        if (specified && (spec->verb == cli::framework::VERB_SET || spec->verb == cli::framework::VERB_RESET))
        {
            ++setCommands;
            // This stops the test before front() is called on an empty list, and it requires each
            // set or reset command to name exactly one property.
            ASSERT_EQ(spec->properties.size(), 1u);
            // The dispatch goes by id, so the "show" verb in this command does not matter. What
            // counts is that it has a drive and no properties.
            auto set = run(*drives, id, showDrive("1"));
            EXPECT_EQ(set->getErrorCode(), 7);
            EXPECT_EQ(set->outputText(), "Error: Property not found: " + spec->properties.front().name);
        }
    }
    // Without this count the checks above could pass unnoticed if no spec matched the two verbs.
    EXPECT_EQ(setCommands, 21u);
}

TEST_F(InterfaceLibrary, RequestsBeforeTheLoadReportTheMissingInterface)
{
    auto drives = feature();
    qvk::core::xml::XmlObject request;
    OrvexSSDFeature::AnswerPtr answer;
    // Unlike run(), sendRequest() does not load the library on its own; it reports code 1 instead.
    auto result = drives->sendRequest(request, answer);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getErrorCode(), 1);
    EXPECT_EQ(result->outputText(), "Error: QVK Interface not loaded");
    qvk::core::Status status;
    EXPECT_EQ(drives->receiveResponse(0, answer, status)->outputText(), "Error: QVK Interface not loaded");
    EXPECT_EQ(answer, nullptr);
}

// One parse serves the status check and the caller: the answer comes back as its tree.
TEST_F(InterfaceLibrary, ARequestHandsBackTheParsedAnswerOnlyWhenItSucceeds)
{
    auto drives = feature();
    // The load has to come first, since sendRequest() refuses to work without it.
    ASSERT_EQ(load(*drives), "");
    std::string identifier = "1";
    auto request = qvk::interfaces::qvki::createRequest("OrvexSSD", "GetProperties", true, identifier);
    OrvexSSDFeature::AnswerPtr answer;
    // A null result means success here too, and only then is the answer filled in.
    ASSERT_EQ(drives->sendRequest(*request, answer), nullptr);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->getAttribute("name"), "OrvexSSD");
    EXPECT_NE(qvk::core::xml::toXmlString(*answer).find("category=\"Output\""), std::string::npos);

    // The fault is set after the library has been loaded and used, and the next request already
    // has to follow it.
    setFault("status_error");
    auto failing = qvk::interfaces::qvki::createRequest("OrvexSSD", "GetProperties", true, identifier);
    OrvexSSDFeature::AnswerPtr refused;
    auto result = drives->sendRequest(*failing, refused);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getErrorCode(), 3);
    // On failure the caller's pointer stays null, so a refused answer cannot be mistaken for a
    // usable one.
    EXPECT_EQ(refused, nullptr);
}

TEST_F(InterfaceLibrary, TheFeatureCarriesThirtyNineProductsAndFortyFiveCommands)
{
    auto drives = feature();
    EXPECT_EQ(drives->getName(), "OrvexSSD");
    ASSERT_EQ(drives->getSupportedProducts().size(), 39u);
    // The order matters as well as the count: the show request joins the products with "~",
    // beginning with Altair and ending with Tucana M2.
    EXPECT_EQ(drives->getSupportedProducts().front(), "Altair");
    EXPECT_EQ(drives->getSupportedProducts().back(), "Tucana M2");
    std::vector<cli::framework::CommandSpec> specs;
    drives->getPaths(specs);
    EXPECT_EQ(specs.size(), 45u);
}
