/*
 * Holds the constant target records from which the drive commands are put together, along with two
 * verb words. Several records share one command line name and differ in their flags, so a command
 * chooses how strictly a word is treated by choosing the record. The flags and hints only describe
 * what is accepted; the values themselves are checked where a command runs, as startOperation does
 * for its targets. The records are built at run time during static initialization, so the
 * initializers of globals in other source files can't count on them being ready.
 */
#include "tool/OrvexSSDTargets.h"

#include "tool/PartFlags.h"

namespace zemta
{
namespace orvexssd
{
namespace
{
// A plain pointer to a literal is set before any run-time initialization starts, so the records
// below can rely on it.
const char* const DRIVE_HINT = "Index|SerialNumber|PhysicalPath";
} // namespace

const std::string VERB_ATTACH = "attach";
const std::string VERB_DETACH = "detach";

// Both the word and its value may be left out. startOperation hands this record to the resolver
// even for commands registered with TARGET_ORVEXSSD_REQUIRED, so the name "-orvexssd" has to stay
// the same in all three drive records.
const cli::framework::CommandPart TARGET_ORVEXSSD =
    targetPart("-orvexssd", PART_OPTIONAL, DRIVE_HINT, VALUE_OPTIONAL,
               "Device index or serial number or physical path", TAKES_VALUE);
// The word must be there but its value may be missing; the value narrows the choice to a single
// drive.
const cli::framework::CommandPart TARGET_ORVEXSSD_SELECT = targetPart(
    "-orvexssd", PART_REQUIRED, DRIVE_HINT, VALUE_OPTIONAL,
    "Device index or serial number or physical path can be used to select a single Orvex SSD.", TAKES_VALUE);
// The strictest of the three: both the word and a value are mandatory.
const cli::framework::CommandPart TARGET_ORVEXSSD_REQUIRED =
    targetPart("-orvexssd", PART_REQUIRED, DRIVE_HINT, VALUE_REQUIRED,
               "Device index or serial number or physical path is required.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_SENSOR =
    targetPart("-sensor", PART_REQUIRED, "", VALUE_OPTIONAL, "Sensor target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_PERFORMANCE = targetPart(
    "-performance", PART_REQUIRED, "", VALUE_OPTIONAL, "Performance target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_NAMESPACE_OPTIONAL =
    targetPart("-namespace", PART_OPTIONAL, "namespace id", VALUE_REQUIRED,
               "Namespace target is optional. Must specify namespace ID if being used.", TAKES_VALUE);
// Used as a bare word that takes no id, unlike the other "-namespace" records.
const cli::framework::CommandPart TARGET_NAMESPACE =
    targetPart("-namespace", PART_REQUIRED, "", VALUE_OPTIONAL, "Namespace target is required.", NO_VALUE);
// Besides a number, the hint offers two words, so code reading this value can't assume that it is
// numeric.
const cli::framework::CommandPart TARGET_NAMESPACE_IDENTIFY =
    targetPart("-namespace", PART_OPTIONAL, "integer | 'attached' | 'allocated'", VALUE_REQUIRED,
               "Namespace target is required.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_NAMESPACE_REQUIRED =
    targetPart("-namespace", PART_REQUIRED, "namespace id", VALUE_REQUIRED,
               "Namespace target and namespace ID is required.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_NVMECONTROLLER_OPTIONAL =
    targetPart("-nvmecontroller", PART_OPTIONAL, "controller ID integer", VALUE_REQUIRED,
               "NVMe Controller target is option. Must specify controller ID if being used.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_NVMECONTROLLER =
    targetPart("-nvmecontroller", PART_REQUIRED, "", VALUE_OPTIONAL, "NVMeController target.", NO_VALUE);
// Differs from TARGET_NVMECONTROLLER only in that the word may be left out.
const cli::framework::CommandPart TARGET_NVMECONTROLLER_FLAG =
    targetPart("-nvmecontroller", PART_OPTIONAL, "", VALUE_OPTIONAL, "NVMeController target.", NO_VALUE);
const cli::framework::CommandPart TARGET_NVMEFORMAT =
    targetPart("-nvmeformat", PART_REQUIRED, "", VALUE_OPTIONAL, "Target for issuing NVMe format.", NO_VALUE);
const cli::framework::CommandPart TARGET_STANDBY =
    targetPart("-standby", PART_REQUIRED, "", VALUE_OPTIONAL, "standby target is required.", NO_VALUE);
// The value is optional because startOperation falls back to the short test. The quoted words are
// the ones the user is told to type, so they must agree with the constants that selfTestType
// compares.
const cli::framework::CommandPart TARGET_SELFTEST = targetPart(
    "-selftest", PART_REQUIRED, "'short'|'extended'|'conveyance'", VALUE_OPTIONAL,
    "Run a drive selft test on the selected device(s). Unless specified, a short test is ran.", TAKES_VALUE);
// The value is mandatory here, unlike for "-selftest" and "-nvmelog", since there is no default
// between reads and writes.
const cli::framework::CommandPart TARGET_LATENCYSTATISTICS =
    targetPart("-latencystatistics", PART_REQUIRED, "'reads'|'writes'", VALUE_REQUIRED,
               "Latency statistics logs for read and write commands.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_HDATEMPERATURE = targetPart(
    "-hdatemperature", PART_REQUIRED, "", VALUE_OPTIONAL, "HDA temperature target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_PHYCOUNTERS = targetPart(
    "-phycounters", PART_REQUIRED, "", VALUE_OPTIONAL, "PHY Counters target is required.", NO_VALUE);
// The names repeat the table in nvmeLogId and have to change together with it.
const cli::framework::CommandPart TARGET_NVMELOG =
    targetPart("-nvmelog", PART_REQUIRED,
               "'ErrorInfo'|'SmartHealthInfo'|'FirmwareSlotInfo'|'TemperatureStatistics'|'QueueMetrics'",
               VALUE_OPTIONAL, "Read and parse the given NVMe log.", TAKES_VALUE);
// The word is mandatory, while the id after it may be left out.
const cli::framework::CommandPart TARGET_SMART =
    targetPart("-smart", PART_REQUIRED, "id", VALUE_OPTIONAL, "Smart target is required.", TAKES_VALUE);
const cli::framework::CommandPart TARGET_IDENTIFY =
    targetPart("-identify", PART_REQUIRED, "", VALUE_OPTIONAL, "Identify target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_NLOG =
    targetPart("-nlog", PART_REQUIRED, "", VALUE_OPTIONAL, "nlog target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_EVENTLOG =
    targetPart("-eventlog", PART_REQUIRED, "", VALUE_OPTIONAL, "eventlog target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_ASSERTLOG =
    targetPart("-assertlog", PART_REQUIRED, "", VALUE_OPTIONAL, "assertlog target is required.", NO_VALUE);
const cli::framework::CommandPart TARGET_GPL =
    targetPart("-gpl", PART_REQUIRED, "log address", VALUE_REQUIRED,
               "Specify the GPL log address to ready from", TAKES_VALUE);
const cli::framework::CommandPart TARGET_EYE_DIAGRAM = targetPart(
    "-eye_diagram", PART_REQUIRED, "", VALUE_OPTIONAL, "Target for reading the eye diagram.", NO_VALUE);
} // namespace orvexssd
} // namespace zemta
