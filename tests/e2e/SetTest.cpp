// Set commands: the value checks of every settable property, the choices their hints list, and
// values that persist.
#include "e2e/E2eFixture.h"
#include "e2e/RequestText.h"
#include "tool/OrvexSSDCommands.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

namespace e2e
{
namespace
{

// Searched for in stderr as one contiguous piece, so the wording, the spacing and the final
// newline must all match what the tool prints.
const std::string TEMP_THRESHOLD_NOTE =
    "NOTE: NVMe* 2.5\" Drives begin thermal throttling at 66 deg C and NVMe* AIC drives begin thermal "
    "throttling at "
    "75 deg C. Setting a TempThreshold value above these temperatures will mean the drive will start being "
    "thermally throttled before the drive generates a warning. Please consult the product specifications for "
    "the "
    "drive being used to set this value correctly.\n";

// One row drives one pass of the table test: show, two kinds of bad value, a good value, show
// again. An empty refused or wrongType skips that step. The split between the two matters because
// they end in different exit codes: 8 when the tool cannot convert the value, 3 when the value
// converts and the library turns it down.
struct SettableCase
{
    const char* verb;
    const char* key;
    const char* drive;
    const char* before;         // shown value before any set
    const char* value;          // accepted value
    const char* shown;          // shown value after it was set
    const char* refused;        // converts, but the library refuses it ("" for none)
    const char* refusedMessage; // the library's message for it
    const char* wrongType;      // does not convert to the property's type ("" for none)
};

// The rows run in order within one test and share the drives' state, so a row's before value must
// not be disturbed by an earlier row. In each row, shown differs from before, which exposes a set
// that reports success but changes nothing. Some values are derived: 50% of 1875385007 is
// 937692503.5, shown as 937692503. The wrongType values 65536 and 4294967296 are one past the
// largest 16-bit and 32-bit unsigned numbers.
const SettableCase SETTABLE[] = {
    {"set", "EnduranceAnalyzer", "0", "1324.51 years", "reset",
     "Media Workload Indicators have reset values. Run 60+ minute workload prior to running the endurance "
     "analyzer.",
     "restart", "Invalid input", ""},
    {"set", "MaximumLBA", "1", "1875385007", "50%", "937692503", "200%",
     "Invalid max address value. Please select a positive value less than or equal to the native max LBA.",
     ""},
    {"set", "PhyConfig", "1", "0", "2", "2", "5",
     "Invalid PHY Config value given. Supported values are: 0 1 2 and 3.", "70000"},
    {"set", "PhysicalSectorSize", "1", "512", "4096", "4096", "1024", "Invalid sector size.", "4k"},
    {"set", "PLITestTimeInterval", "1", "3", "5", "5", "7",
     "Invalid value given for PLI test time interval. Valid values are: 0-6 (inclusive).", "65536"},
    {"set", "PowerGovernorMode", "0", "0", "2", "2", "3",
     "Invalid power mode given. Valid modes are 0 1 and 2.", "4294967296"},
    {"set", "ReadErrorRecoveryTimer", "1", "65", "100", "100", "601", "Invalid Error Recovery Timer value.",
     "1.5"},
    {"set", "PhySpeed", "1", "6.0", "3", "3.0", "2",
     "Invalid PHY speed given. Supported values are: 1.5 3.0 and 6.0.", ""},
    {"set", "SSCEnabled", "1", "False", "true", "True", "", "", "yes"},
    {"set", "TemperatureLoggingInterval", "1", "1", "60", "60", "0", "Invalid SCT Feature Control command.",
     "65536"},
    {"set", "TempThreshold", "0", "70", "75", "75", "90", "Invalid temperature threshold given.", "hot"},
    {"set", "WriteCacheState", "1", "1", "2", "2", "4",
     "Invalid write cache state option given. Valid options are: 1 2 and 3.", "-1"},
    {"set", "WriteCacheReorderingStateEnabled", "1", "True", "false", "False", "", "", "2"},
    {"set", "DIPMEnabled", "1", "False", "TRUE", "True", "", "", "on"},
    {"set", "WriteErrorRecoveryTimer", "1", "65", "200", "200", "700", "Invalid Error Recovery Timer value.",
     "xyz"},
    {"set", "WriteCacheEnabled", "0", "True", "0", "False", "", "", "nope"},
    {"set", "SMBusAddress", "0", "106", "99", "99", "256", "Invalid SM Bus address.", "x"},
    {"set", "LatencyTrackingEnabled", "0", "False", "1", "True", "", "", "y"},
    {"set", "AggregationThreshold", "0", "0", "10", "10", "256", "Invalid Aggregate threshold given.", "ten"},
    {"set", "AggregationTime", "0", "0", "20", "20", "300", "Invalid Aggregate Time given.", "-3"},
};

// The set commands whose value hint lists the choices ("0|1|2"), with the stand-in drives that
// take their property.
struct ChoiceCommand
{
    // Matched against the command's name. The property key that goes on the command line is read
    // from the command's spec and can differ from it.
    const char* name;
    // Indexes of the drives on which the listed choices are tried; WriteCache is tried on both.
    std::vector<const char*> drives;
};

// The test checks this table in both directions: a command that lists choices but has no row
// fails, and so does a row whose command no longer lists any. Adding or renaming such a command
// therefore means editing this table too.
const ChoiceCommand CHOICE_COMMANDS[] = {
    {"PhyConfig", {"1"}},
    {"PhysicalSectorSize", {"1"}},
    {"PowerGovernorMode", {"0"}},
    {"PhySpeed", {"1"}},
    {"SSCEnabled", {"1"}},
    {"WriteCacheState", {"1"}},
    {"WriteCacheReorderingState", {"1"}},
    {"DIPM", {"1"}},
    {"WriteCache", {"0", "1"}},
    {"LatencyTrackingEnabled", {"0"}},
};

// Set commands whose hint lists forms of a value (numGB, LBA, ...), not the values themselves.
const std::set<std::string> FORM_HINTS = {"MaximumLBA"};

// The choices of a hint, without the blanks and quotes around each.
std::vector<std::string> choicesOf(const std::string& hint)
{
    std::vector<std::string> choices;
    std::size_t start = 0;
    // The bound is inclusive so that a hint ending in a bar still yields its last, empty choice:
    // "0|1|" gives 0, 1 and "". An empty hint gives one empty choice. The loop ends because the
    // last piece sets end to the hint's size and start to one beyond it.
    while (start <= hint.size())
    {
        std::size_t end = std::min(hint.find('|', start), hint.size());
        std::string choice = hint.substr(start, end - start);
        const std::size_t first = choice.find_first_not_of(" '");
        const std::size_t last = choice.find_last_not_of(" '");
        // A piece made up of blanks and quotes alone has no first character to keep, so it becomes
        // "" rather than being cut with an npos position.
        choices.push_back(first == std::string::npos ? "" : choice.substr(first, last - first + 1));
        start = end + 1;
    }
    return choices;
}

// The whole number after the largest choice; "" when a choice is not a number.
std::string pastLargest(const std::vector<std::string>& choices)
{
    double largest = 0;
    for (const std::string& choice : choices)
    {
        // Word choices such as true and false have no successor, so one of them is enough to give
        // up on the whole hint. A minus sign is not in the accepted set either.
        if (choice.empty() || choice.find_first_not_of("0123456789.") != std::string::npos)
        {
            return "";
        }
        largest = std::max(largest, std::stod(choice));
    }
    // Rounding down before adding one gives a whole number strictly above the largest choice, also
    // when that is a fraction: 0, 1, 2 gives 3; 1.5, 3.0, 6.0 gives 7; a largest choice of 6.5
    // would give 7.
    return std::to_string(static_cast<long long>(std::floor(largest)) + 1);
}

// Key and value travel as one argument, so a row for drive 1 with PhyConfig and 2 becomes: set,
// -orvexssd, 1, PhyConfig=2.
std::vector<std::string> setLine(const SettableCase& setting, const std::string& value)
{
    return {setting.verb, "-orvexssd", setting.drive, std::string(setting.key) + "=" + value};
}

// Reads a setting back with a separate show run, so a comparison covers what the set run left
// behind and not just what it reported. shownText gives the complete expected output. Its heading
// holds the drive's index, so drive must be an index here and not a serial number.
class Set : public E2eTest
{
protected:
    std::string shown(const std::string& key, const std::string& drive)
    {
        return run({"show", "-display", key, "-orvexssd", drive}).out;
    }
    static std::string shownText(const std::string& key, const std::string& drive, const std::string& value)
    {
        return "\n- Orvex SSD " + drive + " -\n\n" + key + " : " + value + "\n\n";
    }
};

TEST_F(Set, EverySettablePropertyChecksItsValueAndKeepsTheNewOne)
{
    for (const SettableCase& setting : SETTABLE)
    {
        SCOPED_TRACE(setting.key);
        const std::string key = setting.key;
        EXPECT_EQ(shown(key, setting.drive), shownText(key, setting.drive, setting.before));

        // The show above has already sent a request, so the record must be deleted first;
        // otherwise the check that nothing was sent would find the old one.
        if (*setting.wrongType != '\0')
        {
            removeAll(recordPath);
            RunResult result = run(setLine(setting, setting.wrongType));
            EXPECT_EQ(result.exitCode, 8);
            EXPECT_EQ(result.out, "Error: Invalid value given for " + key + "\n");
            EXPECT_FALSE(exists(recordPath)) << "nothing is sent";
        }
        // This value passes the tool's conversion, so the error text is the library's own message
        // behind the tool's "Error: " prefix.
        if (*setting.refused != '\0')
        {
            RunResult result = run(setLine(setting, setting.refused));
            EXPECT_EQ(result.exitCode, 3);
            EXPECT_EQ(result.out, std::string("Error: ") + setting.refusedMessage + "\n");
        }

        // The good value comes last, after both failures, so the final show also proves that a
        // refused value does not block a later valid one.
        RunResult result = run(setLine(setting, setting.value));
        EXPECT_EQ(result.exitCode, 0) << result.out;
        EXPECT_EQ(result.out, "Set " + key + " successful.\n");
        EXPECT_EQ(shown(key, setting.drive), shownText(key, setting.drive, setting.shown));
    }
}

// The hints come from the tool's own command specs, so a hint that lists a value the drive refuses,
// or leaves out one it takes, fails here.
TEST_F(Set, EveryListedChoiceIsTakenAndTheNumberPastTheLargestRefused)
{
    std::vector<cli::framework::CommandSpec> commands;
    zemta::orvexssd::appendDriveCommands(commands);
    std::set<std::string> listed;
    for (const cli::framework::CommandSpec& command : commands)
    {
        // The list holds other drive commands as well; those that have no set command behind their
        // id are passed over.
        if (zemta::orvexssd::findSetCommand(command.id) == nullptr)
        {
            continue;
        }
        // Stops the test rather than continuing, because front() is read next and needs a property
        // to be there.
        ASSERT_EQ(command.properties.size(), 1u) << command.name;
        const std::string key = command.properties.front().name;
        const std::string hint = command.properties.front().value;
        // A hint without a bar describes one value and offers nothing to try. The commands in
        // FORM_HINTS do have bars, but their pieces are not values that could be typed.
        if (hint.find('|') == std::string::npos || FORM_HINTS.count(command.name) != 0)
        {
            continue;
        }
        SCOPED_TRACE(command.name + " " + hint);
        listed.insert(command.name);
        const ChoiceCommand* row =
            std::find_if(std::begin(CHOICE_COMMANDS), std::end(CHOICE_COMMANDS),
                         [&](const ChoiceCommand& candidate) { return command.name == candidate.name; });
        // Has to be an assertion that ends the test: row is dereferenced below, and the end of the
        // array is not a row.
        ASSERT_NE(row, std::end(CHOICE_COMMANDS)) << "no stand-in drive named for " << command.name;

        const std::vector<std::string> choices = choicesOf(hint);
        const std::string past = pastLargest(choices);
        for (const char* drive : row->drives)
        {
            // The choices are set one after another on the same drive without a reset, so each
            // must be accepted whatever the previous one left in place.
            for (const std::string& choice : choices)
            {
                SCOPED_TRACE(std::string("drive ") + drive + " " + key + "=" + choice);
                RunResult result = run({command.verb, "-orvexssd", drive, key + "=" + choice});
                EXPECT_EQ(result.exitCode, 0) << result.out;
                EXPECT_EQ(result.out, "Set " + key + " successful.\n");
            }
            // Empty when the hint lists words, and then there is no neighbouring number to try.
            if (!past.empty())
            {
                SCOPED_TRACE(std::string("drive ") + drive + " " + key + "=" + past);
                RunResult result = run({command.verb, "-orvexssd", drive, key + "=" + past});
                EXPECT_EQ(result.exitCode, 3) << "the drive refuses it: " << result.out;
                // Searching backwards from position 0 can match only at the start, so this tests
                // for the prefix and leaves the message itself free.
                EXPECT_EQ(result.out.rfind("Error: ", 0), 0u) << result.out;
            }
        }
    }
    // Catches the silent case: a command whose hint lost its bars is skipped by the loop above and
    // would otherwise go untested without a failure.
    for (const ChoiceCommand& row : CHOICE_COMMANDS)
    {
        EXPECT_EQ(listed.count(row.name), 1u) << row.name << " no longer lists its choices";
    }
}

TEST_F(Set, ResetCrcClearsTheErrorCount)
{
    // The counter is read through the sensor view, whose heading is the drive's serial number and
    // not "Orvex SSD 0".
    const std::vector<std::string> show = {"show", "-display", "CrcErrorCount", "-sensor", "-orvexssd", "0"};
    const std::string heading = "\n- ZN7000X41Q0Z -\n\n";
    EXPECT_EQ(run(show).out, heading + "CrcErrorCount : 3\n\n");

    // A word that is no boolean fails in the tool with code 8, before the real reset is tried.
    RunResult result = run({"reset", "-orvexssd", "0", "ResetCRCError=maybe"});
    EXPECT_EQ(result.exitCode, 8);
    EXPECT_EQ(result.out, "Error: Invalid value given for ResetCRCError\n");

    result = run({"reset", "-orvexssd", "0", "ResetCRCError=true"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out, "Set ResetCRCError successful.\n");
    EXPECT_EQ(run(show).out, heading + "CrcErrorCount : 0\n\n");
}

TEST_F(Set, SettingsOfTheOtherProtocolAreRefusedByTheLibrary)
{
    // Each value converts, so these end in code 3 with the library's message and not in code 8.
    // The last row names a drive index that does not exist.
    const std::pair<std::vector<std::string>, std::string> REFUSED[] = {
        {{"set", "-orvexssd", "0", "PhyConfig=1"}, "The selected drive does not support this feature."},
        {{"set", "-orvexssd", "0", "DIPMEnabled=true"}, "Drive does not support DIPM."},
        {{"set", "-orvexssd", "1", "TempThreshold=50"}, "The selected drive does not support this feature."},
        {{"set", "-orvexssd", "5", "PhyConfig=1"},
         "Provided device index is invalid. Device could not be found."},
    };
    for (const auto& [args, message] : REFUSED)
    {
        SCOPED_TRACE(args[3]);
        RunResult result = run(args);
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_EQ(result.out, "Error: " + message + "\n");
    }
}

TEST_F(Set, RequestCarriesTheConvertedValueWithItsSize)
{
    RunResult result = run({"set", "-orvexssd", "zs3001k27m5t", "WriteCacheState=0x2"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The product list is taken from the captured request itself, so this comparison says nothing
    // about its content; it pins down the rest of the document. The typed 0x2 must be sent as
    // decimal 2 with size 2 for a uint16, and the lower-case serial in capitals.
    const std::string products = rootPropertyValue(record(), "SupportedProducts");
    EXPECT_EQ(record(),
              requestText(
                  "WriteCache", "SetProperty", "", products, deviceList("SerialNumber", "ZS3001K27M5T"),
                  "<Object name=\"Properties\"><Property category=\"attribute\" displayName=\"Write Cache "
                  "State\" name=\"WriteCacheState\" size=\"2\" type=\"uint16\" value=\"2\"/></Object>"));

    result = run({"set", "-orvexssd", "0", "PowerGovernorMode=1"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // A uint32 has size 4. The two closing tags show that the property is the last one and that
    // its block ends the document.
    EXPECT_NE(record().find(
                  "name=\"PowerGovernorMode\" size=\"4\" type=\"uint32\" value=\"1\"/></Object></Object>"),
              std::string::npos)
        << record();
    EXPECT_NE(record().find("<Object name=\"PowerGovernor\" type=\"SetProperty\">"), std::string::npos);
}

TEST_F(Set, TempThresholdNoteGoesToTheLogStreamOnly)
{
    RunResult result = run({"set", "-orvexssd", "0", "TempThreshold=60"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Set TempThreshold successful.\n");
    EXPECT_NE(result.err.find(TEMP_THRESHOLD_NOTE), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("Proceed with setting"), std::string::npos) << "nothing is asked";

    // Nothing is read from standard input.
    RunOptions answer;
    // A refusal is waiting on standard input. If the tool asked and read it, 61 would not be
    // stored, so the show below proves that the input is ignored.
    answer.input = "n\n";
    result = run({"set", "-orvexssd", "0", "TempThreshold=61"}, {}, answer);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Set TempThreshold successful.\n");
    EXPECT_EQ(shown("TempThreshold", "0"), shownText("TempThreshold", "0", "61"));

    // The note comes before the value check.
    result = run({"set", "-orvexssd", "0", "TempThreshold=hot"});
    EXPECT_EQ(result.exitCode, 8);
    EXPECT_EQ(result.out, "Error: Invalid value given for TempThreshold\n");
    EXPECT_NE(result.err.find(TEMP_THRESHOLD_NOTE), std::string::npos);

    // Other settings print no note.
    result = run({"set", "-orvexssd", "0", "SMBusAddress=12"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err.find("NOTE"), std::string::npos) << result.err;
}

TEST_F(Set, ValuesPersistAcrossProcessesPerDrive)
{
    EXPECT_EQ(run({"set", "-orvexssd", "0", "WriteCacheEnabled=false"}).exitCode, 0);
    EXPECT_EQ(run({"set", "-orvexssd", "1", "WriteCacheState=3"}).exitCode, 0);
    EXPECT_EQ(shown("WriteCacheEnabled", "0"), shownText("WriteCacheEnabled", "0", "False"));
    // Drive 1 was given a WriteCacheState, not a WriteCacheEnabled, so this value must still be
    // the initial one even though drive 0's was changed.
    EXPECT_EQ(shown("WriteCacheEnabled", "1"), shownText("WriteCacheEnabled", "1", "True"));
    EXPECT_EQ(shown("WriteCacheState", "1"), shownText("WriteCacheState", "1", "3"));

    // A fresh state file is a fresh set of drives.
    removeAll(statePath);
    EXPECT_EQ(shown("WriteCacheEnabled", "0"), shownText("WriteCacheEnabled", "0", "True"));
}

} // namespace
} // namespace e2e
