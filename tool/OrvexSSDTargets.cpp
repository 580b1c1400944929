#include "tool/OrvexSSDTargets.h"

namespace zemta
{
namespace orvexssd
{
namespace
{
// name, required, value hint, value required, description, takes no value
cli::framework::CommandPart target(const char* name, bool required, const char* valueHint, bool valueRequired,
                                   const char* description, bool noValue)
{
    cli::framework::CommandPart part;
    part.name = name;
    part.required = required;
    part.value = valueHint;
    part.valueRequired = valueRequired;
    part.description = description;
    part.noValue = noValue;
    return part;
}

const char* const DRIVE_HINT = "Index|SerialNumber|PhysicalPath";
} // namespace

const std::string VERB_ATTACH = "attach";
const std::string VERB_DETACH = "detach";

const cli::framework::CommandPart TARGET_ORVEXSSD =
    target("-orvexssd", false, DRIVE_HINT, false, "Device index or serial number or physical path", false);
const cli::framework::CommandPart TARGET_ORVEXSSD_SELECT =
    target("-orvexssd", true, DRIVE_HINT, false,
           "Device index or serial number or physical path can be used to select a single Orvex SSD.", false);
const cli::framework::CommandPart TARGET_ORVEXSSD_REQUIRED =
    target("-orvexssd", true, DRIVE_HINT, true, "Device index or serial number or physical path is required.",
           false);
const cli::framework::CommandPart TARGET_SENSOR =
    target("-sensor", true, "", false, "Sensor target is required.", true);
const cli::framework::CommandPart TARGET_PERFORMANCE =
    target("-performance", true, "", false, "Performance target is required.", true);
const cli::framework::CommandPart TARGET_NAMESPACE_OPTIONAL =
    target("-namespace", false, "namespace id", true,
           "Namespace target is optional. Must specify namespace ID if being used.", false);
const cli::framework::CommandPart TARGET_NAMESPACE =
    target("-namespace", true, "", false, "Namespace target is required.", true);
const cli::framework::CommandPart TARGET_NAMESPACE_IDENTIFY = target(
    "-namespace", false, "integer | 'attached' | 'allocated'", true, "Namespace target is required.", false);
const cli::framework::CommandPart TARGET_NAMESPACE_REQUIRED =
    target("-namespace", true, "namespace id", true, "Namespace target and namespace ID is required.", false);
const cli::framework::CommandPart TARGET_NVMECONTROLLER_OPTIONAL =
    target("-nvmecontroller", false, "controller ID integer", true,
           "NVMe Controller target is option. Must specify controller ID if being used.", false);
const cli::framework::CommandPart TARGET_NVMECONTROLLER =
    target("-nvmecontroller", true, "", false, "NVMeController target.", true);
const cli::framework::CommandPart TARGET_NVMECONTROLLER_FLAG =
    target("-nvmecontroller", false, "", false, "NVMeController target.", true);
const cli::framework::CommandPart TARGET_NVMEFORMAT =
    target("-nvmeformat", true, "", false, "Target for issuing NVMe format.", true);
const cli::framework::CommandPart TARGET_STANDBY =
    target("-standby", true, "", false, "standby target is required.", true);
const cli::framework::CommandPart TARGET_SELFTEST =
    target("-selftest", true, "'short'|'extended'|'conveyance'", false,
           "Run a drive selft test on the selected device(s). Unless specified, a short test is ran.", false);
const cli::framework::CommandPart TARGET_LATENCYSTATISTICS =
    target("-latencystatistics", true, "'reads'|'writes'", true,
           "Latency statistics logs for read and write commands.", false);
const cli::framework::CommandPart TARGET_HDATEMPERATURE =
    target("-hdatemperature", true, "", false, "HDA temperature target is required.", true);
const cli::framework::CommandPart TARGET_PHYCOUNTERS =
    target("-phycounters", true, "", false, "PHY Counters target is required.", true);
const cli::framework::CommandPart TARGET_NVMELOG =
    target("-nvmelog", true,
           "'ErrorInfo'|'SmartHealthInfo'|'FirmwareSlotInfo'|'TemperatureStatistics'|'QueueMetrics'", false,
           "Read and parse the given NVMe log.", false);
const cli::framework::CommandPart TARGET_SMART =
    target("-smart", true, "id", false, "Smart target is required.", false);
const cli::framework::CommandPart TARGET_IDENTIFY =
    target("-identify", true, "", false, "Identify target is required.", true);
const cli::framework::CommandPart TARGET_NLOG =
    target("-nlog", true, "", false, "nlog target is required.", true);
const cli::framework::CommandPart TARGET_EVENTLOG =
    target("-eventlog", true, "", false, "eventlog target is required.", true);
const cli::framework::CommandPart TARGET_ASSERTLOG =
    target("-assertlog", true, "", false, "assertlog target is required.", true);
const cli::framework::CommandPart TARGET_GPL =
    target("-gpl", true, "log address", true, "Specify the GPL log address to ready from", false);
const cli::framework::CommandPart TARGET_EYE_DIAGRAM =
    target("-eye_diagram", true, "", false, "Target for reading the eye diagram.", true);
const cli::framework::CommandPart TARGET_SYSTEM =
    target("-system", true, "", false, "System target is required.", false);
} // namespace orvexssd
} // namespace zemta
