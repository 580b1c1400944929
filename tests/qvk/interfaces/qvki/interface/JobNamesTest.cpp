/*
 * Pins the strings behind the job name constants and the request type constants, so that a changed
 * value is noticed. A table pairs each listed constant's identifier with its runtime value; a loop
 * compares the two, with two named exceptions, and gathers the values to prove them distinct.
 */
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

namespace jobs = qvk::interfaces::qvki::jobs;
namespace qtags = qvk::interfaces::qvki::xml::tags;

TEST(JobNames, ValueIsTheConstantNameExceptTwo)
{
    struct Job
    {
        std::string constant;
        std::string value;
    };
// The # operator turns the argument into a string while jobs::name reads the constant, so
// JOB(Trim) becomes Job{"Trim", jobs::Trim}. A name that doesn't exist in the namespace fails to
// compile.
#define JOB(name)                                                                                            \
    Job                                                                                                      \
    {                                                                                                        \
#name, jobs::name                                                                                    \
    }
    const Job all[] = {
        JOB(AssertLog),
        JOB(BackgroundProcessing),
        JOB(BridgeNlog),
        JOB(DIPM),
        JOB(Directives),
        JOB(DriveSelfTest),
        JOB(EnduranceAnalyzer),
        JOB(EnduranceManager),
        JOB(EraseAssert),
        JOB(ErrorRecoveryControl),
        JOB(EventLog),
        JOB(EyeDiagram),
        JOB(FirmwareActivate),
        JOB(FirmwareUpdate),
        JOB(ForceFlush),
        JOB(Format),
        JOB(GetFeature),
        JOB(GPL),
        JOB(HDATemperature),
        JOB(HealthMetrics),
        JOB(HealthScan),
        JOB(Identify),
        JOB(IEEE1667),
        JOB(LatencyTracking),
        JOB(LedActivity),
        JOB(LowLevelFormat),
        JOB(MaxAddress),
        JOB(NamespaceManagement),
        JOB(NCQSupport),
        JOB(Nlog),
        JOB(NVMeAdminCommand),
        JOB(NVMeFeatures),
        JOB(NVMeGetLog),
        JOB(Optimizer),
        JOB(OrvexSSD),
        JOB(PartitionInformation),
        JOB(Performance),
        JOB(PhyConfig),
        JOB(PhyCounters),
        JOB(PhySpeed),
        JOB(PowerGovernor),
        JOB(PSIDRevert),
        JOB(SCTFeatureControl),
        JOB(SecurityInformation),
        JOB(SMART),
        JOB(SpreadSpectrumClocking),
        JOB(StandbyImmediate),
        JOB(SystemParser),
        JOB(TelemetryLog),
        JOB(TelemetryLogParse),
        JOB(ThermalThrottle),
        JOB(TimeToReady),
        JOB(Trim),
        JOB(WriteCache),
        JOB(WriteSame),
    };
#undef JOB
    // A set drops repeats, so two constants sharing one value would make it smaller than the
    // table.
    std::set<std::string> values;
    for (const auto& job : all)
    {
        values.insert(job.value);
        if (job.constant == "IEEE1667")
        {
            // The two exceptions are pinned by their literal values, since comparing them with the
            // identifier would fail.
            EXPECT_EQ("EnableEdrive", job.value);
        }
        else if (job.constant == "NVMeGetLog")
        {
            EXPECT_EQ("NVMeLog", job.value);
        }
        else
        {
            EXPECT_EQ(job.constant, job.value);
        }
    }
    // Both counts must change together with the table: the first counts its rows, the second its
    // distinct values.
    EXPECT_EQ(55u, sizeof(all) / sizeof(all[0]));
    EXPECT_EQ(55u, values.size());
}

TEST(RequestTypes, Values)
{
    // The exact spelling matters, as a job rejects a request whose type is "method" instead of
    // "Method".
    EXPECT_EQ("Method", qtags::types::Method);
    EXPECT_EQ("Parser", qtags::types::Parser);
    EXPECT_EQ("GetProperties", qtags::types::GetProperties);
    EXPECT_EQ("SetProperty", qtags::types::SetProperty);
    EXPECT_EQ("Properties", qtags::names::Properties);
}
