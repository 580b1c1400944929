/*
 * Changes drive settings by request and checks the status, the stored form and what later requests
 * show. An accepted set is written to a state file, which the following show requests read, so
 * most checks go through a set and then a show. Two tables hold the refused and the accepted
 * values, each run by one loop. The remaining tests cover resetting a counter, malformed set
 * requests and a state file that cannot be written.
 */
#include "StandinFixture.h"

#include <filesystem>
#include <fstream>

using namespace zemta::standin::testing;

namespace
{

class StandinSet : public StandinTest
{
protected:
    // Asks for one key of one drive and reads it from the first drive entry. "<no output>" stands
    // for a refused show, so a failed request is not mistaken for a value.
    std::string shown(const std::string& job, const std::string& index, const std::string& key)
    {
        Answer answer = ask(showRequest(job, "Index", index, {key}));
        const auto* output = answer.output();
        if (output == nullptr || children(*output, "Object").empty())
        {
            return "<no output>";
        }
        return propertyValue(*children(*output, "Object").front(), key);
    }

    std::string status(const std::string& request)
    {
        Answer answer = ask(request);
        return answer.category + "/" + answer.code;
    }
};

// The table separates two kinds of bad value. Text that does not fit the declared type gets 0/40,
// while a readable number outside the setting's range gets the setting's own code: for
// AggregationTime, 4294967296 is one too many for 32 bits and gives 0/40, but 256 gives 10/202.
struct SetCase
{
    const char* job;
    const char* key;
    const char* type;
    const char* value;
    const char* index;
    const char* expected; // category/code
};

// Each setting's range and protocol, and the statuses for what a drive refuses.
const SetCase REFUSED[] = {
    {"PhyConfig", "PhyConfig", "uint16", "4", "1", "10/89"},
    {"PhyConfig", "PhyConfig", "uint16", "1", "0", "10/3"},
    {"DIPM", "DIPMEnabled", "boolean", "True", "0", "10/47"},
    {"DIPM", "DIPMEnabled", "boolean", "yes", "1", "0/40"},
    {"PowerGovernor", "PowerGovernorMode", "uint32", "3", "0", "10/18"},
    {"PowerGovernor", "PowerGovernorMode", "uint32", "1", "1", "10/3"},
    {"NVMeFeatures", "TempThreshold", "sint32", "86", "0", "10/19"},
    {"NVMeFeatures", "TempThreshold", "sint32", "abc", "0", "0/40"},
    {"NVMeFeatures", "SMBusAddress", "uint32", "256", "0", "10/35"},
    {"NVMeFeatures", "AggregationThreshold", "uint32", "300", "0", "10/201"},
    {"NVMeFeatures", "AggregationTime", "uint32", "4294967296", "0", "0/40"},
    {"NVMeFeatures", "AggregationTime", "uint32", "256", "0", "10/202"},
    {"NVMeFeatures", "ResetCRCError", "boolean", "True", "1", "10/3"},
    {"WriteCache", "WriteCacheState", "uint16", "0", "1", "10/57"},
    {"WriteCache", "WriteCacheReorderingStateEnabled", "boolean", "True", "0", "10/3"},
    {"WriteCache", "PhyConfig", "uint16", "1", "1", "10/36"},
    {"SCTFeatureControl", "PhysicalSectorSize", "uint16", "1024", "1", "10/59"},
    {"SCTFeatureControl", "PLITestTimeInterval", "uint16", "7", "1", "10/58"},
    {"SCTFeatureControl", "PLITestTimeInterval", "uint16", "70000", "1", "0/40"},
    {"SCTFeatureControl", "TemperatureLoggingInterval", "uint16", "0", "1", "10/56"},
    {"ErrorRecoveryControl", "ReadErrorRecoveryTimer", "uint16", "601", "1", "10/62"},
    {"PhySpeed", "PhySpeed", "string", "4.5", "1", "10/51"},
    {"MaxAddress", "MaximumLBA", "string", "lots", "1", "10/43"},
    {"MaxAddress", "MaximumLBA", "string", "99999999999", "1", "10/42"},
    {"MaxAddress", "MaximumLBA", "string", "101%", "1", "10/42"},
    {"MaxAddress", "MaximumLBA", "string", "native", "0", "10/3"},
    {"EnduranceAnalyzer", "EnduranceAnalyzer", "string", "start", "0", "11/6"},
    {"LatencyTracking", "LatencyTrackingEnabled", "boolean", "False", "1", "10/3"},
    {"SMART", "PhyConfig", "uint16", "1", "1", "10/34"},
};

// The key that is set and the key that is shown can differ: setting PhySpeed to 3 is read back as
// SataNegotiatedSpeed 3.0Gb/s, and a new MaximumLBA also changes PhysicalSize.
struct StoredCase
{
    const char* job;
    const char* key;
    const char* type;
    const char* value;
    const char* index;
    const char* shownKey;
    const char* shown;
};

// Accepted values and how the next show reads them.
const StoredCase ACCEPTED[] = {
    {"SpreadSpectrumClocking", "SSCEnabled", "boolean", "TRUE", "1", "SSCEnabled", "True"},
    {"WriteCache", "WriteCacheEnabled", "boolean", "False", "0", "WriteCacheEnabled", "False"},
    {"NVMeFeatures", "TempThreshold", "sint32", "0x3C", "0", "TempThreshold", "60"},
    {"PhySpeed", "PhySpeed", "string", "3", "1", "SataNegotiatedSpeed", "3.0Gb/s"},
    {"MaxAddress", "MaximumLBA", "string", "480GB", "1", "MaximumLBA", "937499999"},
    {"MaxAddress", "MaximumLBA", "string", "50%", "1", "PhysicalSize", "480098562048"},
    {"MaxAddress", "MaximumLBA", "string", "1000000", "1", "PhysicalSize", "512000512"},
    {"EnduranceAnalyzer", "EnduranceAnalyzer", "string", "Reset", "0", "EnduranceAnalyzer",
     "Media Workload Indicators have reset values. Run 60+ minute workload prior to running the endurance "
     "analyzer."},
};

} // namespace

TEST_F(StandinSet, SetIsShownByTheNextRequestThroughTheStateFile)
{
    Answer set = ask(setRequest("WriteCache", "Index", "1", "WriteCacheState", "uint16", "2"));
    EXPECT_EQ(set.category + "/" + set.code, "0/0");
    EXPECT_EQ(set.message, "");
    // A stored setting is one line of drive index, dot, key, equals sign and value. The newline is
    // part of the search, so a longer value such as 20 would not match.
    EXPECT_EQ(readFile(statePath()).find("1.WriteCacheState=2\n") != std::string::npos, true);
    EXPECT_EQ(shown("OrvexSSD", "1", "WriteCacheState"), "2");
    // The set named drive 1; drive 0 keeps its enabled cache.
    EXPECT_EQ(shown("OrvexSSD", "0", "WriteCacheEnabled"), "True");

    // Another library instance reading the same file (the next process) sees it too.
    std::ofstream(statePath(), std::ios::app) << "0.TempThreshold=55\ngarbage line\n9x.Nope=1\n";
    LoadedLibrary other(libraryPath("no_optional"));
    ASSERT_TRUE(other.isOpen());
    // The line added from outside is picked up by the next request, and the two unreadable lines
    // behind it do not spoil the file.
    EXPECT_EQ(shown("OrvexSSD", "0", "TempThreshold"), "55");
    EXPECT_EQ(shown("OrvexSSD", "1", "WriteCacheState"), "2");
}

TEST_F(StandinSet, RefusedValuesAnswerTheirStatusAndChangeNothing)
{
    for (const SetCase& c : REFUSED)
    {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value + " on " + c.index);
        // The loop goes on after a mismatch, and the trace above names the row, so one run reports
        // every wrong status.
        EXPECT_EQ(status(setRequest(c.job, "Index", c.index, c.key, c.type, c.value)), c.expected);
    }
    // No row may store anything, so the file must not even have been created. One accepted value
    // in the table would break this check.
    EXPECT_FALSE(std::filesystem::exists(statePath()));
}

// Rows run in order on one state, so the three MaximumLBA rows overwrite each other on drive 1.
// Each is therefore shown right after its set and not at the end.
TEST_F(StandinSet, AcceptedValuesAreStoredInTheirOwnForm)
{
    for (const StoredCase& c : ACCEPTED)
    {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        EXPECT_EQ(status(setRequest(c.job, "Index", c.index, c.key, c.type, c.value)), "0/0");
        // For 480GB, 480000000000 / 512 = 937500000 sectors, and the last address is one less,
        // 937499999. The other way round, address 1000000 means 1000001 sectors, or 512000512
        // bytes. A hex value is shown in decimal: 0x3C as 60.
        EXPECT_EQ(shown("OrvexSSD", c.index, c.shownKey), c.shown);
    }
    // Row 7 is the EnduranceAnalyzer row on drive 0; a row inserted ahead of it shifts this index.
    // The same text must appear under a second job.
    EXPECT_EQ(shown("HealthMetrics", "0", "EnduranceAnalyzer"), ACCEPTED[7].shown);
}

// ResetCRCError acts as a command: setting it to True changes another value, CrcErrorCount, from 3
// to 0.
TEST_F(StandinSet, ResetCrcErrorClearsTheCount)
{
    EXPECT_EQ(shown("HealthMetrics", "0", "CrcErrorCount"), "3");
    EXPECT_EQ(status(setRequest("NVMeFeatures", "Index", "0", "ResetCRCError", "boolean", "True")), "0/0");
    EXPECT_EQ(shown("HealthMetrics", "0", "CrcErrorCount"), "0");
}

// Starts from a well-formed request and edits its text to break one rule at a time. The edits rely
// on the exact text the fixture writes: if find misses, replace throws std::out_of_range and the
// test fails.
TEST_F(StandinSet, RequestNeedsExactlyOneDriveAndOneProperty)
{
    std::string noDrive = setRequest("WriteCache", "", "", "WriteCacheEnabled", "boolean", "True");
    EXPECT_EQ(status(noDrive), "10/5");

    std::string twoDrives = setRequest("WriteCache", "Index", "0", "WriteCacheEnabled", "boolean", "True");
    // Replaces the 7 characters of the closing tag by a second device and the tag again, so the
    // request names drives 0 and 1.
    twoDrives.replace(twoDrives.find("</List>"), 7,
                      R"(<Object name="Device"><Property name="Index" value="1"/></Object></List>)");
    EXPECT_EQ(status(twoDrives), "10/6");

    std::string none = showRequest("WriteCache", "Index", "0");
    // Made from a show request because that one carries no property; swapping the 13 characters of
    // its type turns it into a set with nothing to set.
    none.replace(none.find("GetProperties"), 13, "SetProperty");
    EXPECT_EQ(status(none), "10/38");

    std::string two = setRequest("WriteCache", "Index", "0", "WriteCacheEnabled", "boolean", "True");
    // Length 0 replaces nothing, so this inserts ahead of the closing tags. Two properties are
    // refused even when both have the same name.
    two.replace(two.find("</Object></Object>"), 0, R"(<Property name="WriteCacheEnabled" value="False"/>)");
    EXPECT_EQ(status(two), "10/37");

    std::string noValue = setRequest("WriteCache", "Index", "0", "WriteCacheEnabled", "boolean", "True");
    // Cuts the value attribute with its leading space, 13 characters, and leaves the property in
    // place. That gets 10/39, apart from 10/38 for no property at all.
    noValue.replace(noValue.find(" value=\"True\""), 13, "");
    EXPECT_EQ(status(noValue), "10/39");
}

TEST_F(StandinSet, UnwritableStateFileFailsTheSet)
{
    // The parent folder does not exist, so the file cannot be created. The set itself is valid, as
    // the same value on drive 0 is accepted above, so 10/168 comes from storing it.
    state_.set(folder() + "/missing/state.txt");
    EXPECT_EQ(status(setRequest("WriteCache", "Index", "0", "WriteCacheEnabled", "boolean", "False")),
              "10/168");
}
