// The drive feature's start commands: self-test, standby and the parsed drive logs.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/features/DriveSelfTestProperties.h"
#include "qvk/features/FeatureConstants.h"
#include "qvk/features/LatencyTrackingProperties.h"
#include "qvk/features/NVMeGetLogProperties.h"
#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"
#include "tool/ExitCodes.h"
#include "tool/OrvexSSDCommands.h"
#include "tool/OrvexSSDTargets.h"

#include <cstdint>
#include <iostream>
#include <utility>

namespace zemta
{
namespace orvexssd
{

namespace qvki = qvk::interfaces::qvki;
namespace requestTypes = qvk::interfaces::qvki::xml::tags::types;
namespace self_test = qvk::features::drive_self_test;
namespace nvme_log = qvk::features::nvme_get_log;

namespace
{
// Letter case is ignored, so the branches in startOperation match a job name however the caller
// spells it.
bool isJob(const std::string& jobName, const std::string& job)
{
    return qvk::core::strings::equals(jobName, job, true);
}

// The LogId text of an NVMe log name, compared without regard to case; false when it names none.
bool nvmeLogId(const std::string& value, std::string& logId)
{
    // Each row pairs a log name with its numeric id. A further log needs a row here, and its name
    // also belongs in the error text of startOperation and in the value hint of TARGET_NVMELOG,
    // which list the same five names by hand.
    const struct
    {
        const std::string& name;
        std::uint32_t id;
    } logs[] = {
        {nvme_log::log_names::ErrorInfo, nvme_log::log_ids::ERROR_INFO},
        {nvme_log::log_names::SmartHealthInfo, nvme_log::log_ids::SMART_HEALTH},
        {nvme_log::log_names::FirmwareSlotInfo, nvme_log::log_ids::FIRMWARE_SLOT_INFO},
        {nvme_log::log_names::TemperatureStatistics, nvme_log::log_ids::TEMP_STATISTICS},
        {nvme_log::log_names::QueueMetrics, nvme_log::log_ids::QUEUE_METRICS},
    };
    for (const auto& log : logs)
    {
        if (qvk::core::strings::equals(value, log.name, true))
        {
            // The id is handed out as text because the request property is filled from a string.
            // logId is written on a match only, so a caller must check the return value before
            // using it.
            logId = qvk::core::strings::toString(log.id);
            return true;
        }
    }
    return false;
}

// Gives back a pointer to the library's own constant, not to the user's text. The request
// therefore carries the constant's spelling whatever letter case was typed, and the pointer stays
// valid after value is gone. Null means that no type matched.
const std::string* selfTestType(const std::string& value)
{
    for (const std::string* type :
         {&self_test::constants::TEST_TYPE_SHORT, &self_test::constants::TEST_TYPE_EXTENDED,
          &self_test::constants::TEST_TYPE_CONVEYANCE})
    {
        if (qvk::core::strings::equals(value, *type, true))
        {
            return type;
        }
    }
    return nullptr;
}
} // namespace

// Appends to the list and leaves the entries already in it. The defaults promised in the help
// texts (a short test, all logs) are not set here but come from the branches of startOperation.
void addStartCommands(std::vector<cli::framework::CommandSpec>& commands)
{
    // The two start commands use TARGET_ORVEXSSD_REQUIRED, whose value is mandatory, so the user
    // has to name a drive. The show commands below use TARGET_ORVEXSSD, which may be left out.
    commands.push_back(driveCommand(START_DRIVE_SELF_TEST, "DriveSelfTest", cli::framework::VERB_START,
                                    "Run a device self-test on the selected ATA device. If no test "
                                    "is specified a short test is executed.",
                                    {}, {TARGET_ORVEXSSD_REQUIRED, TARGET_SELFTEST}));
    commands.push_back(driveCommand(START_STANDBY, "Standby", cli::framework::VERB_START,
                                    "Issue an ATA Standby Immediate command to the selected device.", {},
                                    {TARGET_ORVEXSSD_REQUIRED, TARGET_STANDBY}));
    commands.push_back(driveCommand(SHOW_HDA_TEMPERATURE, "HDATemperature", cli::framework::VERB_SHOW,
                                    "Parse the SATA HDA Temperature data. Includes temperature history data.",
                                    {}, {TARGET_HDATEMPERATURE, TARGET_ORVEXSSD}));
    commands.push_back(driveCommand(SHOW_PHY_COUNTERS, "PhyCounters", cli::framework::VERB_SHOW,
                                    "Parse the SATA PHY Counters log page.", {},
                                    {TARGET_PHYCOUNTERS, TARGET_ORVEXSSD}));
    commands.push_back(driveCommand(SHOW_LATENCY_STATISTICS, "LatencyStatistics", cli::framework::VERB_SHOW,
                                    "Parse the latency statistics log for read or write commands. "
                                    "LatencyTrackingEnabled must be True for this command to work.",
                                    {}, {TARGET_LATENCYSTATISTICS, TARGET_ORVEXSSD}));
    // The value of TARGET_NVMELOG is optional, which is what lets the bare word stand for all
    // logs.
    commands.push_back(driveCommand(SHOW_NVME_LOG, "NVMeLog", cli::framework::VERB_SHOW,
                                    "Show the NVMe log page. If a log is not specified all logs are parsed.",
                                    {}, {TARGET_ORVEXSSD, TARGET_NVMELOG}));
}

// Works in a fixed order: resolve the drive, create a Method request for it, add the properties
// its job needs, print the note, send. A job that matches none of the three branches is sent
// without added properties. Each error return comes before sendAndConvert, so a refused value
// never reaches that call.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::startOperation(const std::string& jobName,
                                                           const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    // A non-null result is the failure to hand back unchanged; on null, identifier names the drive
    // that the request is made for.
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(jobName, requestTypes::Method, true, identifier);
    std::string note;

    if (isJob(jobName, qvki::jobs::LatencyTracking))
    {
        bool given = false;
        const std::string log = parsed.getTargetValue(TARGET_LATENCYSTATISTICS.name, &given);
        if (given)
        {
            // One true/false property covers both logs. It is named for reads, so "reads" becomes
            // "True" and "writes" becomes "False"; typing "Writes" also ends up as "False", while
            // "both" is refused.
            const auto definition =
                qvk::features::latency_tracking::properties::LatencyStatisticsForReadCommands();
            if (qvk::core::strings::equals(log, "reads", true))
            {
                qvki::addPropertyValue(*request, definition, "True");
            }
            else if (qvk::core::strings::equals(log, "writes", true))
            {
                qvki::addPropertyValue(*request, definition, "False");
            }
            else
            {
                return OrvexSSDFeature::errorResult(
                    exit_codes::INVALID_VALUE,
                    "Invalid latency log given. Supported values are 'reads' and 'writes'.");
            }
        }
    }
    else if (isJob(jobName, qvki::jobs::NVMeGetLog))
    {
        // Empty text counts as no choice: no LogId is added and the request stands for all logs,
        // as the error text below tells the user.
        const std::string log = parsed.getTargetValue(TARGET_NVMELOG.name);
        if (!log.empty())
        {
            std::string logId;
            if (!nvmeLogId(log, logId))
            {
                return OrvexSSDFeature::errorResult(
                    exit_codes::INVALID_VALUE,
                    "Invalid NVMe log given. Supported values are 'ErrorInfo', 'SmartHealthInfo', "
                    "'FirmwareSlotInfo', 'TemperatureStatistics', 'QueueMetrics', or not specified "
                    "for all of them.");
            }
            qvki::addPropertyValue(*request, nvme_log::properties::LogId(), logId);
        }
    }
    else if (isJob(jobName, qvki::jobs::DriveSelfTest))
    {
        const auto testType = self_test::properties::TestType();
        // The short test is entered before the target is looked at, so a value that is absent or
        // empty still leaves a request with a test type and a mode.
        qvki::addPropertyValue(*request, testType, self_test::constants::TEST_TYPE_SHORT);
        qvki::addPropertyValue(*request, self_test::properties::Mode(), self_test::constants::CAPTIVE_MODE);
        bool given = false;
        const std::string test = parsed.getTargetValue(TARGET_SELFTEST.name, &given);
        if (given)
        {
            // The note is only stored here and printed after the checks, so a wrong test type
            // returns its error without first announcing a running test. The bare target without a
            // value gets the note too.
            note = "Running drive self-test routine. This can take several minutes to complete.";
            if (!test.empty())
            {
                const std::string* chosen = selfTestType(test);
                if (chosen == nullptr)
                {
                    return OrvexSSDFeature::errorResult(
                        exit_codes::INVALID_VALUE,
                        "Invalid self test given. Supported values are 'short', 'extended', and "
                        "'conveyance'. If nothing is specified, a short test will be ran.");
                }
                // TestType was already added above with the short default, so the chosen test
                // depends on this later value taking its place.
                qvki::addPropertyValue(*request, testType, *chosen);
            }
        }
    }

    if (!note.empty())
    {
        // Goes to the standard error stream, which keeps it out of the command's normal output.
        // The flush by endl makes it visible before the call below, which may take minutes.
        std::clog << note << std::endl;
    }

    return sendAndConvert(*request);
}

} // namespace orvexssd
} // namespace zemta
