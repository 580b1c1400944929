// The drive feature's start commands: self-test, standby and the parsed drive logs.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/features/DriveSelfTestProperties.h"
#include "qvk/features/FeatureConstants.h"
#include "qvk/features/LatencyTrackingProperties.h"
#include "qvk/features/NVMeGetLogProperties.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"
#include "tool/OrvexSSDTargets.h"

#include <cstdint>
#include <iostream>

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
bool isJob(const std::string& jobName, const std::string& job)
{
    return qvk::core::strings::equals(jobName, job, true);
}

// The LogId text of an NVMe log name, compared without regard to case; false when it names none.
bool nvmeLogId(const std::string& value, std::string& logId)
{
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
            logId = qvk::core::strings::toString(log.id);
            return true;
        }
    }
    return false;
}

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

OrvexSSDFeature::ResultPtr OrvexSSDFeature::startOperation(const std::string& jobName,
                                                           const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(jobName, requestTypes::Method, true, identifier);
    std::string note;

    if (isJob(jobName, qvki::jobs::LatencyTracking))
    {
        auto target = parsed.targets.find(TARGET_LATENCYSTATISTICS.name);
        if (target != parsed.targets.end())
        {
            const auto definition =
                qvk::features::latency_tracking::properties::LatencyStatisticsForReadCommands();
            if (qvk::core::strings::equals(target->second, "reads", true))
            {
                qvki::addPropertyValue(*request, definition, "True");
            }
            else if (qvk::core::strings::equals(target->second, "writes", true))
            {
                qvki::addPropertyValue(*request, definition, "False");
            }
            else
            {
                return OrvexSSDFeature::errorResult(
                    8, "Invalid latency log given. Supported values are 'reads' and 'writes'.");
            }
        }
    }
    else if (isJob(jobName, qvki::jobs::NVMeGetLog))
    {
        auto target = parsed.targets.find(TARGET_NVMELOG.name);
        if (target != parsed.targets.end() && !target->second.empty())
        {
            std::string logId;
            if (!nvmeLogId(target->second, logId))
            {
                return OrvexSSDFeature::errorResult(
                    8, "Invalid NVMe log given. Supported values are 'ErrorInfo', 'SmartHealthInfo', "
                       "'FirmwareSlotInfo', 'TemperatureStatistics', 'QueueMetrics', or not specified "
                       "for all of them.");
            }
            qvki::addPropertyValue(*request, nvme_log::properties::LogId(), logId);
        }
    }
    else if (isJob(jobName, qvki::jobs::DriveSelfTest))
    {
        const auto testType = self_test::properties::TestType();
        qvki::addPropertyValue(*request, testType, self_test::constants::TEST_TYPE_SHORT);
        qvki::addPropertyValue(*request, self_test::properties::Mode(), self_test::constants::CAPTIVE_MODE);
        auto target = parsed.targets.find(TARGET_SELFTEST.name);
        if (target != parsed.targets.end())
        {
            note = "Running drive self-test routine. This can take several minutes to complete.";
            if (!target->second.empty())
            {
                const std::string* chosen = selfTestType(target->second);
                if (chosen == nullptr)
                {
                    return OrvexSSDFeature::errorResult(
                        8, "Invalid self test given. Supported values are 'short', 'extended', and "
                           "'conveyance'. If nothing is specified, a short test will be ran.");
                }
                qvki::addPropertyValue(*request, testType, *chosen);
            }
        }
    }

    if (!note.empty())
    {
        std::clog << note << std::endl;
    }

    AnswerPtr answer;
    if (ResultPtr failure = sendRequest(*request, answer))
    {
        return failure;
    }
    return convertResponse(*answer);
}

} // namespace orvexssd
} // namespace zemta
