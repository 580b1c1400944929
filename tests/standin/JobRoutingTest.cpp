/*
 * Checks that a request reaches the handler meant for its job name and type. The first test sends
 * each known job name with each of the three request types and judges only the status, written as
 * category/code. The second sends complete requests to the SATA drive and looks in the answers for
 * names that identify the handler. Both depend on the tables here matching the jobs the library
 * handles.
 */
#include "StandinFixture.h"

#include <set>

using namespace zemta::standin::testing;

namespace
{

// Every job name the stand-in knows, by the request types it simulates.
const std::set<std::string> SHOW_JOBS = {"OrvexSSD", "SMART", "HealthMetrics", "Performance", "EyeDiagram"};
// LatencyTracking is also in METHOD_JOBS: one job name may be handled for more than one request
// type.
const std::set<std::string> SET_JOBS = {"EnduranceAnalyzer", "MaxAddress",
                                        "PhyConfig",         "SCTFeatureControl",
                                        "PowerGovernor",     "ErrorRecoveryControl",
                                        "PhySpeed",          "NVMeFeatures",
                                        "WriteCache",        "DIPM",
                                        "LatencyTracking",   "SpreadSpectrumClocking"};
const std::set<std::string> METHOD_JOBS = {
    "DriveSelfTest", "StandbyImmediate", "HDATemperature",      "PhyCounters", "LatencyTracking",
    "NVMeLog",       "Format",           "NamespaceManagement", "Identify",    "FirmwareUpdate",
    "Nlog",          "EventLog",         "AssertLog",           "GPL"};
// These names are known but have no handler for the three types. They must be answered with 10/34
// and not with 11/3, which is reserved for unknown names.
const std::set<std::string> UNSIMULATED_JOBS = {"BackgroundProcessing",
                                                "BridgeNlog",
                                                "Directives",
                                                "EnduranceManager",
                                                "EraseAssert",
                                                "FirmwareActivate",
                                                "ForceFlush",
                                                "GetFeature",
                                                "HealthScan",
                                                "EnableEdrive",
                                                "LedActivity",
                                                "LowLevelFormat",
                                                "NCQSupport",
                                                "NVMeAdminCommand",
                                                "Optimizer",
                                                "PartitionInformation",
                                                "PSIDRevert",
                                                "SecurityInformation",
                                                "SystemParser",
                                                "TelemetryLog",
                                                "TelemetryLogParse",
                                                "ThermalThrottle",
                                                "TimeToReady",
                                                "Trim",
                                                "WriteSame"};

// Category and code joined by a slash, the same form in which the tests put the answer's status
// together.
constexpr const char* FEATURE_NOT_SUPPORTED = "10/34";
constexpr const char* INVALID_JOB_NAME = "11/3";

} // namespace

// A known job answers each request type it simulates with that type's own answer, and every other
// type with "Feature is not supported."; a name it does not know is an invalid job name.
TEST_F(StandinTest, EveryKnownJobIsAnsweredByTheHandlersOfItsTypes)
{
    std::set<std::string> known;
    for (const auto* group : {&SHOW_JOBS, &SET_JOBS, &METHOD_JOBS, &UNSIMULATED_JOBS})
    {
        known.insert(group->begin(), group->end());
    }
    // The groups hold 5, 12, 14 and 25 names, 56 in all. LatencyTracking occurs twice and the set
    // keeps it once, which leaves 55. A job added to a group needs this number raised, unless its
    // name is already in another group.
    ASSERT_EQ(known.size(), 55u);
    // Pairs each request type with the set of jobs expected to handle it. With 55 names this makes
    // 165 requests.
    const std::pair<const char*, const std::set<std::string>*> types[] = {
        {"GetProperties", &SHOW_JOBS}, {"SetProperty", &SET_JOBS}, {"Method", &METHOD_JOBS}};
    for (const std::string& job : known)
    {
        for (const auto& [type, handled] : types)
        {
            SCOPED_TRACE(job + " " + type);
            // The request names no device and carries no properties, so a handler may well answer
            // with an error of its own. For handled jobs the test therefore only rules out the two
            // routing errors and does not ask for success.
            Answer answer = ask("<Object name=\"" + job + "\" type=\"" + type + "\"/>");
            ASSERT_TRUE(answer.parsed) << answer.text;
            std::string status = answer.category + "/" + answer.code;
            if (handled->count(job) != 0)
            {
                EXPECT_NE(status, FEATURE_NOT_SUPPORTED);
                EXPECT_NE(status, INVALID_JOB_NAME);
            }
            else
            {
                EXPECT_EQ(status, FEATURE_NOT_SUPPORTED);
            }
        }
    }
    // Names must match exactly: "Smart" and "nlog" differ from known jobs only in case, and
    // "OrvexSSD " only by a trailing space.
    for (const char* unknown : {"Smart", "nlog", "NoSuchJob", "OrvexSSD "})
    {
        SCOPED_TRACE(unknown);
        Answer answer = ask(std::string("<Object name=\"") + unknown + "\" type=\"Method\"/>");
        EXPECT_EQ(answer.category + "/" + answer.code, INVALID_JOB_NAME);
    }
}

namespace
{

// A Method request for the SATA drive (index 1).
std::string sataMethod(const std::string& job, const std::string& properties)
{
    // The properties are inserted as raw XML, so they must be complete elements or an empty
    // string.
    return "<Object name=\"" + job + "\" type=\"Method\">" + properties +
           "<List name=\"Devices\"><Object name=\"Device\"><Property name=\"Index\" value=\"1\"/></Object>"
           "</List></Object>";
}

// The names of the objects and properties under an element, at any depth.
void collectNames(const boost::property_tree::ptree& node, std::set<std::string>& names)
{
    for (const auto& [tag, child] : node)
    {
        // Only these two tags are followed. Names inside a List are not collected, because the
        // recursion does not enter it.
        if (tag == "Object" || tag == "Property")
        {
            names.insert(attr(child, "name"));
            collectNames(child, names);
        }
    }
}

// The SATA-only method jobs, each with a name that only its handler puts in the answer: a property
// of its own, or the drive object's name where the answer holds no property but the status.
struct SataJob
{
    const char* job;
    const char* properties; // root properties the job needs
    const char* own;
};

// The names in the last column must differ from row to row and must not turn up in another job's
// answer, since the test below checks each answer against all of them.
const SataJob SATA_JOBS[] = {
    {"PhyCounters", "", "CommandFailedICRCError"},
    {"HDATemperature", "", "CurrentTemperature"},
    {"GPL", "<Property name=\"LogAddress\" value=\"4\"/>", "gpl"},
    {"DriveSelfTest",
     "<Property name=\"TestType\" value=\"short\"/><Property name=\"Mode\" value=\"captive\"/>",
     "SelfTestStatus"},
    {"StandbyImmediate", "", "Standby Immediate"},
};

} // namespace

TEST_F(StandinTest, EverySataJobIsAnsweredByItsOwnHandler)
{
    for (const SataJob& row : SATA_JOBS)
    {
        SCOPED_TRACE(row.job);
        Answer answer = ask(sataMethod(row.job, row.properties));
        ASSERT_TRUE(answer.parsed) << answer.text;
        // Here the request is complete, so success is required. An error answer would lack the
        // name that identifies the handler.
        ASSERT_EQ(answer.category + "/" + answer.code, "0/0") << answer.text;
        ASSERT_NE(answer.output(), nullptr) << answer.text;
        std::set<std::string> names;
        collectNames(*answer.output(), names);
        for (const SataJob& other : SATA_JOBS)
        {
            // The row's own name must be present and the other four absent, so an answer from the
            // wrong handler fails twice. Comparing addresses works because both loops take
            // references into the same array; with copies the addresses would never match.
            EXPECT_EQ(names.count(other.own), &other == &row ? 1u : 0u) << other.own << " in " << answer.text;
        }
    }
}
