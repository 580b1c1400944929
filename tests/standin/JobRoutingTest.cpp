#include "StandinFixture.h"

#include <set>

using namespace zemta::standin::testing;

namespace
{

// Every job name the stand-in knows, by the request types it simulates.
const std::set<std::string> SHOW_JOBS = {"OrvexSSD", "SMART", "HealthMetrics", "Performance", "EyeDiagram"};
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
    ASSERT_EQ(known.size(), 55u);
    const std::pair<const char*, const std::set<std::string>*> types[] = {
        {"GetProperties", &SHOW_JOBS}, {"SetProperty", &SET_JOBS}, {"Method", &METHOD_JOBS}};
    for (const std::string& job : known)
    {
        for (const auto& [type, handled] : types)
        {
            SCOPED_TRACE(job + " " + type);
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
    for (const char* unknown : {"Smart", "nlog", "NoSuchJob", "OrvexSSD "})
    {
        SCOPED_TRACE(unknown);
        Answer answer = ask(std::string("<Object name=\"") + unknown + "\" type=\"Method\"/>");
        EXPECT_EQ(answer.category + "/" + answer.code, INVALID_JOB_NAME);
    }
}
