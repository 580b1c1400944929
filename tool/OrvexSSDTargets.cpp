#include "tool/OrvexSSDTargets.h"

#include "tool/PartFlags.h"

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
    target("-orvexssd", PART_OPTIONAL, DRIVE_HINT, VALUE_OPTIONAL,
           "Device index or serial number or physical path", TAKES_VALUE);
const cli::framework::CommandPart TARGET_ORVEXSSD_SELECT = target(
    "-orvexssd", PART_REQUIRED, DRIVE_HINT, VALUE_OPTIONAL,
    "Device index or serial number or physical path can be used to select a single Orvex SSD.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_ORVEXSSD_REQUIRED =
    target("-orvexssd", PART_REQUIRED, DRIVE_HINT, VALUE_REQUIRED,
           "Device index or serial number or physical path is required.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_SENSOR =
    target("-sensor", PART_REQUIRED, "", VALUE_OPTIONAL, "Sensor target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_PERFORMANCE =
    target("-performance", PART_REQUIRED, "", VALUE_OPTIONAL, "Performance target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_NAMESPACE_OPTIONAL =
    target("-namespace", PART_OPTIONAL, "namespace id", VALUE_REQUIRED,
           "Namespace target is optional. Must specify namespace ID if being used.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_NAMESPACE =
    target("-namespace", PART_REQUIRED, "", VALUE_OPTIONAL, "Namespace target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_NAMESPACE_IDENTIFY =
    target("-namespace", PART_OPTIONAL, "integer | 'attached' | 'allocated'", VALUE_REQUIRED,
           "Namespace target is required.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_NAMESPACE_REQUIRED =
    target("-namespace", PART_REQUIRED, "namespace id", VALUE_REQUIRED,
           "Namespace target and namespace ID is required.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_NVMECONTROLLER_OPTIONAL =
    target("-nvmecontroller", PART_OPTIONAL, "controller ID integer", VALUE_REQUIRED,
           "NVMe Controller target is option. Must specify controller ID if being used.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_NVMECONTROLLER =
    target("-nvmecontroller", PART_REQUIRED, "", VALUE_OPTIONAL, "NVMeController target.", NO_VALUE);
const cli::framework::CommandPart TARGET_NVMECONTROLLER_FLAG =
    target("-nvmecontroller", PART_OPTIONAL, "", VALUE_OPTIONAL, "NVMeController target.", NO_VALUE);
const cli::framework::CommandPart TARGET_NVMEFORMAT =
    target("-nvmeformat", PART_REQUIRED, "", VALUE_OPTIONAL, "Target for issuing NVMe format.", NO_VALUE);
const cli::framework::CommandPart TARGET_STANDBY =
    target("-standby", PART_REQUIRED, "", VALUE_OPTIONAL, "standby target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_SELFTEST = target(
    "-selftest", PART_REQUIRED, "'short'|'extended'|'conveyance'", VALUE_OPTIONAL,
    "Run a drive selft test on the selected device(s). Unless specified, a short test is ran.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_LATENCYSTATISTICS =
    target("-latencystatistics", PART_REQUIRED, "'reads'|'writes'", VALUE_REQUIRED,
           "Latency statistics logs for read and write commands.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_HDATEMPERATURE = target(
    "-hdatemperature", PART_REQUIRED, "", VALUE_OPTIONAL, "HDA temperature target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_PHYCOUNTERS =
    target("-phycounters", PART_REQUIRED, "", VALUE_OPTIONAL, "PHY Counters target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_NVMELOG =
    target("-nvmelog", PART_REQUIRED,
           "'ErrorInfo'|'SmartHealthInfo'|'FirmwareSlotInfo'|'TemperatureStatistics'|'QueueMetrics'",
           VALUE_OPTIONAL, "Read and parse the given NVMe log.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_SMART =
    target("-smart", PART_REQUIRED, "id", VALUE_OPTIONAL, "Smart target is required.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_IDENTIFY =
    target("-identify", PART_REQUIRED, "", VALUE_OPTIONAL, "Identify target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_NLOG =
    target("-nlog", PART_REQUIRED, "", VALUE_OPTIONAL, "nlog target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_EVENTLOG =
    target("-eventlog", PART_REQUIRED, "", VALUE_OPTIONAL, "eventlog target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_ASSERTLOG =
    target("-assertlog", PART_REQUIRED, "", VALUE_OPTIONAL, "assertlog target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_GPL =
    target("-gpl", PART_REQUIRED, "log address", VALUE_REQUIRED, "Specify the GPL log address to ready from",
           TAKES_VALUE);
const cli::framework::CommandPart TARGET_EYE_DIAGRAM = target(
    "-eye_diagram", PART_REQUIRED, "", VALUE_OPTIONAL, "Target for reading the eye diagram.", NO_VALUE);
} // namespace orvexssd
} // namespace zemta
