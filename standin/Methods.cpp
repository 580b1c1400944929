/*
 * Answers Method jobs with XML assembled from the drives' stored values, fixed figures and
 * generated log bytes; no handler here changes a drive. runMethod finds the handler for the job
 * name in METHOD_JOBS, and the handler checks the request and the drive selection before it builds
 * anything. The first check that fails ends the job with one failure status, so the order of the
 * checks decides which status a request with several mistakes gets. The shared data is constant
 * tables. When named is true the caller must pass at least one drive, because the single-drive
 * handlers then read drives.front().
 */
#include "standin/Methods.h"
#include "standin/Text.h"

#include "standin/Settable.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace zemta
{
namespace standin
{
namespace
{

// Unit of the GPL payload size: SectorCount 3 gives 3 * 512 = 1536 bytes, returned as 3072 hex
// digits.
constexpr std::size_t SECTOR_BYTES = 512;
// Caps a GPL answer at 16 * 512 = 8192 bytes, which is 16384 hex digits.
constexpr uint64_t MAX_GPL_SECTORS = 16;
// Serves both as the highest namespace ID that validNamespace accepts and as the
// NumberOfNamespaces that identify reports, so the two stay in step.
constexpr uint64_t NAMESPACE_COUNT = 128;
// Formats are numbered from 0, so the highest LBAFormat a request may give is this count minus
// one, which is 1.
constexpr uint64_t LBA_FORMAT_COUNT = 2;
// The NVMe namespace ID that addresses all namespaces at once; among the handlers only format
// accepts it.
constexpr uint64_t BROADCAST_NAMESPACE = 0xFFFFFFFF;
// The one controller ID that identify reports and that namespaceManagement accepts.
constexpr uint64_t CONTROLLER_ID = 1;

// Builds one reported value, passing key for both of the first two arguments of attributeProperty;
// the unit stays an empty string for values without one.
XmlNode value(const std::string& key, const std::string& type, const std::string& text,
              const std::string& unit = "")
{
    return attributeProperty(key, key, type, text, unit);
}

// One drive's part of an operation's answer: its status and the values the operation reports.
XmlNode driveResult(const std::string& name, const Drive& drive, StatusId status,
                    std::vector<XmlNode> values = {})
{
    XmlNode object("Object");
    object.set("name", name).set("key", drive.serialNumber());
    // The parameter named status hides the function of the same name, so the call has to be fully
    // qualified.
    object.add(statusObject(zemta::standin::status(status)));
    for (XmlNode& node : values)
    {
        object.add(std::move(node));
    }
    return object;
}

// Wraps values in a list whose key tells it apart from its siblings: the serial number when there
// is one list per drive, or the kind or log name when a drive's group holds several lists. The
// values come in by value so that their nodes can be moved into the list.
XmlNode attributeList(const std::string& name, const std::string& key, std::vector<XmlNode> values)
{
    XmlNode list("Object");
    list.set("category", "attributeList").set("key", key).set("name", name);
    for (XmlNode& node : values)
    {
        list.add(std::move(node));
    }
    return list;
}

// The root properties of that name, in request order.
std::vector<const RequestProperty*> rootProperties(const Request& request, const std::string& name)
{
    // The pointers refer to elements of the request itself, so they are valid only while the
    // request lives and its rootProperties are not changed.
    std::vector<const RequestProperty*> found;
    for (const RequestProperty& property : request.rootProperties)
    {
        if (property.name == name)
        {
            found.push_back(&property);
        }
    }
    return found;
}

// An optional numeric root property: absent leaves value as it is; false when it does not read or
// exceeds maximum.
bool numberProperty(const Request& request, const std::string& name, uint64_t maximum, uint64_t& value)
{
    const RequestProperty* given = request.rootProperty(name);
    if (given == nullptr)
    {
        return true;
    }
    // Parsing goes into a local so that value keeps its earlier content when the text is refused.
    // With a maximum of 1, the text 1 is stored, while 2 returns false and leaves value alone.
    uint64_t number = 0;
    if (!parseUnsigned(given->value, number) || number > maximum)
    {
        return false;
    }
    value = number;
    return true;
}

// The one drive an operation runs on.
StatusId oneDrive(const std::vector<const Drive*>& drives, bool named)
{
    // A job that names no drive is refused even if only one drive is present, so a single-drive
    // operation never picks its target by itself.
    if (!named)
    {
        return StatusId::NoDeviceSelected;
    }
    if (drives.size() > 1)
    {
        return StatusId::MultipleDevicesSelected;
    }
    return StatusId::Success;
}

// Exactly one named drive, and of the given protocol; otherwise the status that refuses the job.
StatusId oneDriveOf(Protocol protocol, StatusId otherProtocol, const std::vector<const Drive*>& drives,
                    bool named)
{
    // The selection is settled first because drives.front() may be read only after oneDrive has
    // confirmed that a drive was named. otherProtocol lets each job choose its own refusal, as
    // selfTest does with SmartSelfTestNotSupported.
    StatusId selection = oneDrive(drives, named);
    if (selection != StatusId::Success)
    {
        return selection;
    }
    return drives.front()->protocol == protocol ? StatusId::Success : otherProtocol;
}

// The drives of one protocol: a named drive of the other protocol refuses the job, unnamed ones
// of it are left out.
StatusId drivesOf(Protocol protocol, const std::vector<const Drive*>& drives, bool named,
                  std::vector<const Drive*>& kept, StatusId refusal = StatusId::DriveDoesNotSupportFeature)
{
    // Matches are appended to kept, so callers must pass it empty. A refusal can leave kept partly
    // filled, and the callers then drop it. If no unnamed drive matches, the result is still
    // Success with an empty kept, and the job answers with an output object that holds no drives.
    for (const Drive* drive : drives)
    {
        if (drive->protocol == protocol)
        {
            kept.push_back(drive);
        }
        else if (named)
        {
            return refusal;
        }
    }
    return StatusId::Success;
}

// Needs one named SATA drive, at least one TestType and the mode captive. No test is run: the
// answer comes at once, with a fixed status text and the progress at 100.
Outcome selfTest(const Request& request, const std::vector<const Drive*>& drives, bool named, std::size_t)
{
    StatusId selection = oneDriveOf(Protocol::SATA, StatusId::SmartSelfTestNotSupported, drives, named);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    const Drive& drive = *drives.front();
    std::vector<const RequestProperty*> types = rootProperties(request, "TestType");
    const RequestProperty* mode = request.rootProperty("Mode");
    if (types.empty() || mode == nullptr || !iequals(mode->value, "captive"))
    {
        return failure(StatusId::InvalidSelfTestParameters);
    }
    // When TestType is given more than once, the last one counts. It is lowered so that the
    // comparison ignores case, and the answer repeats the lowered text: a request for Short
    // reports short.
    const std::string type = lower(types.back()->value);
    if (type != "short" && type != "extended" && type != "conveyance")
    {
        return failure(StatusId::InvalidSelfTestParameters);
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    std::vector<XmlNode> values;
    values.push_back(value("TestType", "string", type));
    values.push_back(
        value("SelfTestStatus", "string", "The previous self-test routine completed without error."));
    values.push_back(value("SelfTestProgress", "uint8", "100"));
    outcome.output->add(driveResult("Drive Self Test", drive, StatusId::Success, std::move(values)));
    return outcome;
}

// Needs one named SATA drive and answers with its success status alone, since this job reports no
// values.
Outcome standby(const Request& request, const std::vector<const Drive*>& drives, bool named, std::size_t)
{
    StatusId selection = oneDriveOf(Protocol::SATA, StatusId::DriveDoesNotSupportFeature, drives, named);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    outcome.output->add(driveResult("Standby Immediate", *drives.front(), StatusId::Success));
    return outcome;
}

// Spreads the temperatures by drive index so that neighbouring drives differ. Index 7 gives an
// offset of 7 % 5 = 2, hence 33 current, 59 maximum and 20 minimum. The history is the same for
// every drive, and the logging interval comes from the drive's own values.
std::vector<XmlNode> hdaTemperature(const Drive& drive)
{
    const int offset = drive.index % 5;
    std::vector<XmlNode> values;
    values.push_back(value("CurrentTemperature", "uint8", std::to_string(31 + offset), "Celsius"));
    values.push_back(value("MaximumTemperature", "uint8", std::to_string(57 + offset), "Celsius"));
    values.push_back(value("MinimumTemperature", "uint8", std::to_string(18 + offset), "Celsius"));
    values.push_back(value("TemperatureHistory", "string", "31,32,33,35,34,32,31,30"));
    values.push_back(
        value("TemperatureLoggingInterval", "uint16", drive.value("TemperatureLoggingInterval")));
    return values;
}

// Only the data FIS error count varies, as it takes the drive's index; the other counters are the
// same for every drive.
std::vector<XmlNode> phyCounters(const Drive& drive)
{
    std::vector<XmlNode> values;
    values.push_back(value("CommandFailedICRCError", "uint32", "0"));
    values.push_back(value("RErrResponseForDataFIS", "uint32", std::to_string(drive.index)));
    values.push_back(value("RErrResponseForNonDataFIS", "uint32", "0"));
    values.push_back(value("DeviceToHostNonDataFISRetries", "uint32", "2"));
    values.push_back(value("PhyRdyToPhyNRdyEvents", "uint32", "1"));
    values.push_back(value("ResetsBetweenCommandAcceptanceAndCompletion", "uint32", "0"));
    return values;
}

// A log every drive of one protocol answers with an attribute list of its own.
Outcome driveLists(const Request& request, const std::vector<const Drive*>& drives, bool named,
                   Protocol protocol, std::vector<XmlNode> (*values)(const Drive&))
{
    std::vector<const Drive*> kept;
    StatusId selection = drivesOf(protocol, drives, named, kept);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    for (const Drive* drive : kept)
    {
        outcome.output->add(attributeList(request.job, drive->serialNumber(), values(*drive)));
    }
    return outcome;
}

// The job of a SATA log: one list of those values per drive.
template <std::vector<XmlNode> (*VALUES)(const Drive&)>
Outcome sataLists(const Request& request, const std::vector<const Drive*>& drives, bool named, std::size_t)
{
    return driveLists(request, drives, named, Protocol::SATA, VALUES);
}

// Gives each NVMe drive a group with one list per kind of command. The read/write choice is
// checked before the drives, so a bad value yields InvalidInput whichever drives are selected.
Outcome latencyStatistics(const Request& request, const std::vector<const Drive*>& drives, bool named,
                          std::size_t)
{
    // Without the property both kinds are reported; true narrows the answer to reads and false to
    // writes.
    std::vector<std::string> kinds = {"Reads", "Writes"};
    if (const RequestProperty* reads = request.rootProperty("LatencyStatisticsForReadCommands"))
    {
        if (iequals(reads->value, "true"))
        {
            kinds = {"Reads"};
        }
        else if (iequals(reads->value, "false"))
        {
            kinds = {"Writes"};
        }
        else
        {
            return failure(StatusId::InvalidInput);
        }
    }
    std::vector<const Drive*> kept;
    StatusId selection = drivesOf(Protocol::NVMe, drives, named, kept);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    for (const Drive* drive : kept)
    {
        // A drive with tracking off fails the whole job if it was named, even when earlier drives
        // already have their group in the output. Unnamed drives are just left out.
        if (!iequals(drive->value("LatencyTrackingEnabled"), "true"))
        {
            if (named)
            {
                return failure(StatusId::FeatureNotSupported);
            }
            continue;
        }
        XmlNode group("Object");
        group.set("name", "Latency Statistics").set("key", drive->serialNumber());
        for (const std::string& kind : kinds)
        {
            // The integer divisions make the slower buckets smaller, and the drive index shifts
            // only the first one. Reads on drive 3 give 91234 + 3 = 91237, then 9123, then 91.
            const uint64_t base = kind == "Reads" ? 91234 : 45321;
            std::vector<XmlNode> values;
            values.push_back(value("MajorVersion", "uint16", "3"));
            values.push_back(value("MinorVersion", "uint16", "0"));
            values.push_back(value("Bucket0To32us", "uint32", std::to_string(base + drive->index)));
            values.push_back(value("Bucket32To1024us", "uint32", std::to_string(base / 10)));
            values.push_back(value("Bucket1To32ms", "uint32", std::to_string(base / 1000)));
            values.push_back(value("BucketAbove32ms", "uint32", "0"));
            group.add(attributeList(request.job, kind, std::move(values)));
        }
        outcome.output->add(std::move(group));
    }
    return outcome;
}

// An NVMe log page the NVMeLog job can report: its numeric ID and the key its list carries in the
// answer.
struct NvmeLog
{
    uint64_t id;
    const char* name;
};

// Each ID listed here needs its values in nvmeLogValues. ID 203 is served by the default branch
// there, so a new entry without a case of its own would report the queue values under its name.
constexpr NvmeLog NVME_LOGS[] = {
    {1, "ErrorInfo"},      {2, "SmartHealthInfo"}, {3, "FirmwareSlotInfo"}, {197, "TemperatureStatistics"},
    {203, "QueueMetrics"},
};

// The drive's current temperature, as its health values report it.
std::string temperature(const Drive& drive)
{
    for (const Value& health : drive.health)
    {
        if (health.key == "Temperature")
        {
            return health.text;
        }
    }
    // A drive whose health values hold no Temperature reports 0, so the lists always have a number
    // to show.
    return "0";
}

// Expects an ID from NVME_LOGS; nvmeLog turns other IDs away before it gets here. Temperatures and
// firmware come from the drive, the remaining figures are constants.
std::vector<XmlNode> nvmeLogValues(uint64_t id, const Drive& drive)
{
    std::vector<XmlNode> values;
    switch (id)
    {
    case 1:
        values.push_back(value("ErrorCount", "uint64", "0"));
        values.push_back(value("SubmissionQueueId", "uint16", "0"));
        values.push_back(value("StatusField", "uint16", "0"));
        break;
    case 2:
        values.push_back(value("CriticalWarnings", "uint8", "0"));
        values.push_back(value("Temperature", "uint16", temperature(drive), "Celsius"));
        values.push_back(value("AvailableSpare", "uint8", "100"));
        values.push_back(value("PercentageUsed", "uint8", "1"));
        values.push_back(value("PowerCycles", "hexValue", "0x0000000000000000000000000000004E"));
        break;
    case 3:
        values.push_back(value("ActiveFirmwareSlot", "uint8", "1"));
        values.push_back(value("FirmwareRevisionSlot1", "string", drive.value("Firmware")));
        break;
    case 197:
        values.push_back(value("CurrentTemperature", "uint32", temperature(drive)));
        values.push_back(value("HighestTemperature", "uint32", "58"));
        values.push_back(value("LowestTemperature", "uint32", "19"));
        break;
    default:
        values.push_back(value("QueueDepth", "uint32", "32"));
        values.push_back(value("AverageQueueDepth", "uint32", "4"));
        break;
    }
    return values;
}

// Reports the log that LogId asks for, or every log in NVME_LOGS when the request has no LogId.
// Each NVMe drive gets a group with one list per log, in table order.
Outcome nvmeLog(const Request& request, const std::vector<const Drive*>& drives, bool named, std::size_t)
{
    std::vector<const NvmeLog*> logs;
    if (const RequestProperty* given = request.rootProperty("LogId"))
    {
        uint64_t id = 0;
        for (const NvmeLog& log : NVME_LOGS)
        {
            // Text that does not read as a number matches no entry, so it ends in InvalidLogId
            // just like an unlisted number such as 4.
            if (parseUnsigned(given->value, id) && id == log.id)
            {
                logs.push_back(&log);
            }
        }
        if (logs.empty())
        {
            return failure(StatusId::InvalidLogId);
        }
    }
    else
    {
        for (const NvmeLog& log : NVME_LOGS)
        {
            logs.push_back(&log);
        }
    }
    std::vector<const Drive*> kept;
    StatusId selection = drivesOf(Protocol::NVMe, drives, named, kept);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    for (const Drive* drive : kept)
    {
        XmlNode group("Object");
        group.set("name", "NVMe Log").set("key", drive->serialNumber());
        for (const NvmeLog* log : logs)
        {
            group.add(attributeList(request.job, log->name, nvmeLogValues(log->id, *drive)));
        }
        outcome.output->add(std::move(group));
    }
    return outcome;
}

// Accepts IDs 1 to 128, so 0 and 129 fail; 4294967295 passes only when the broadcast ID is
// allowed. Text that does not read as a number fails too.
bool validNamespace(const std::string& text, bool broadcastAllowed)
{
    uint64_t id = 0;
    return parseUnsigned(text, id) &&
           ((id >= 1 && id <= NAMESPACE_COUNT) || (broadcastAllowed && id == BROADCAST_NAMESPACE));
}

// Handles two kinds of job: Delete, which a drive of either protocol accepts, and NVMeFormat,
// which needs an NVMe drive. All later checks apply to both kinds. The drive itself is left
// unchanged.
Outcome format(const Request& request, const std::vector<const Drive*>& drives, bool named, std::size_t)
{
    StatusId selection = oneDrive(drives, named);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    const Drive& drive = *drives.front();
    const RequestProperty* type = request.rootProperty("Type");
    const bool deleting = type != nullptr && iequals(type->value, "Delete");
    if (!deleting && (type == nullptr || !iequals(type->value, "NVMeFormat")))
    {
        return failure(StatusId::InvalidFormatType);
    }
    if (!deleting && drive.protocol != Protocol::NVMe)
    {
        return failure(StatusId::DriveDoesNotSupportFeature);
    }
    // Only receives the parsed numbers; the checks below care whether each setting is in range,
    // and its value is not used afterwards.
    uint64_t number = 0;
    if (!numberProperty(request, "SecureEraseSetting", 2, number))
    {
        return failure(StatusId::InvalidSecureEraseSetting);
    }
    if (!numberProperty(request, "LBAFormat", LBA_FORMAT_COUNT - 1, number))
    {
        return failure(StatusId::InvalidLbaFormat);
    }
    if (!numberProperty(request, "ProtectionInformation", 1, number))
    {
        return failure(StatusId::InvalidProtectionInformation);
    }
    if (!numberProperty(request, "MetadataSettings", 1, number))
    {
        return failure(StatusId::InvalidMetadataSettings);
    }
    // Force has no default: it must be present and read true or false. Either value leads to the
    // same answer.
    const RequestProperty* force = request.rootProperty("Force");
    if (force == nullptr || (!iequals(force->value, "true") && !iequals(force->value, "false")))
    {
        return failure(StatusId::InvalidInput);
    }
    if (const RequestProperty* nsid = request.rootProperty("NamespaceId"))
    {
        if (!validNamespace(nsid->value, true))
        {
            return failure(StatusId::InvalidNamespaceId);
        }
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    outcome.output->add(driveResult(deleting ? "Delete" : "NVMe Format", drive, StatusId::Success));
    return outcome;
}

// Checks the settings common to all actions first, then those of the action: create needs a size,
// while delete, attach and detach need the ID of a namespace.
Outcome namespaceManagement(const Request& request, const std::vector<const Drive*>& drives, bool named,
                            std::size_t)
{
    StatusId selection = oneDriveOf(Protocol::NVMe, StatusId::DriveDoesNotSupportFeature, drives, named);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    const Drive& drive = *drives.front();
    const RequestProperty* actionProperty = request.rootProperty("Action");
    const std::string action = actionProperty == nullptr ? "" : lower(actionProperty->value);
    // A missing Action ends up here with the unknown ones and gets the same status.
    if (action != "create" && action != "delete" && action != "attach" && action != "detach")
    {
        return failure(StatusId::InvalidNamespaceAction);
    }
    uint64_t number = 0;
    if (!numberProperty(request, "MultiPathIoCapabilities", 1, number))
    {
        return failure(StatusId::InvalidMultiPathIoCapabilities);
    }
    // The controller is optional, but if given it must be a single number equal to CONTROLLER_ID;
    // text that parseUnsigned cannot read is refused as well.
    if (const RequestProperty* controller = request.rootProperty("NVMeControllerID"))
    {
        if (!parseUnsigned(controller->value, number) || number != CONTROLLER_ID)
        {
            return failure(StatusId::InvalidControllerList);
        }
    }
    std::vector<XmlNode> values;
    if (action == "create")
    {
        const RequestProperty* size = request.rootProperty("Size");
        if (size == nullptr)
        {
            return failure(StatusId::NoNamespaceSize);
        }
        // Zero is refused here, as a namespace needs some size; an absent size has its own status
        // above.
        if (!parseUnsigned(size->value, number) || number == 0)
        {
            return failure(StatusId::InvalidInput);
        }
        if (!numberProperty(request, "LBAFormat", LBA_FORMAT_COUNT - 1, number))
        {
            return failure(StatusId::InvalidLbaFormat);
        }
        if (!numberProperty(request, "ProtectionInformation", 1, number))
        {
            return failure(StatusId::InvalidProtectionInformation);
        }
        // Every create reports ID 2, since no record of created namespaces is kept between jobs.
        values.push_back(value("NamespaceId", "uint32", "2"));
    }
    else
    {
        const RequestProperty* nsid = request.rootProperty("NamespaceId");
        if (nsid == nullptr)
        {
            return failure(StatusId::NoNamespaceId);
        }
        // The broadcast ID is not accepted here, so these actions always concern one namespace
        // from 1 to 128.
        if (!validNamespace(nsid->value, false))
        {
            return failure(StatusId::InvalidNamespaceId);
        }
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    outcome.output->add(driveResult("Namespace Management", drive, StatusId::Success, std::move(values)));
    return outcome;
}

// Picks the values by structure number. identify lets through 1, 2 and 16 to 19, each with a case
// below, plus 0 when the request names no structure; so the default branch is the plain identify
// that drives of both protocols answer. A newly admitted number needs its own case, or it gets
// that plain answer.
std::vector<XmlNode> identifyValues(const Drive& drive, uint64_t structure, const std::string& namespaceId)
{
    std::vector<XmlNode> values;
    switch (structure)
    {
    case 1:
        values.push_back(value("VID", "uint16", "65535")); // 0xFFFF: a vendor ID no maker holds
        values.push_back(value("SerialNumber", "string", drive.serialNumber()));
        values.push_back(value("ModelNumber", "string", drive.value("ModelNumber")));
        values.push_back(value("FirmwareRevision", "string", drive.value("Firmware")));
        values.push_back(value("ControllerID", "uint16", std::to_string(CONTROLLER_ID)));
        values.push_back(value("NumberOfNamespaces", "uint32", std::to_string(NAMESPACE_COUNT)));
        break;
    case 2:
    case 16:
        values.push_back(value("NamespaceList", "string", "1"));
        break;
    case 17:
        values.push_back(value("NamespaceId", "uint32", namespaceId));
        values.push_back(value("NamespaceSize", "uint64", drive.value("MaximumLBA")));
        values.push_back(value("NumLBAFormats", "uint8", std::to_string(LBA_FORMAT_COUNT)));
        values.push_back(value("FormattedLBASize", "uint8", "0"));
        break;
    case 18:
    case 19:
        values.push_back(value("NumberOfControllers", "uint16", "1"));
        values.push_back(value("ControllerList", "string", std::to_string(CONTROLLER_ID)));
        break;
    default:
        values.push_back(value("ModelNumber", "string", drive.value("ModelNumber")));
        values.push_back(value("SerialNumber", "string", drive.serialNumber()));
        values.push_back(value("FirmwareRevision", "string", drive.value("Firmware")));
        values.push_back(
            value("VendorUniqueIdentifyPayload", "string", logBytes(drive.serialNumber(), "Identify", 16)));
        break;
    }
    return values;
}

// Without ControllerNamespaceStructure, every selected drive of either protocol answers and
// NamespaceId is not looked at. With it, the job becomes NVMe only and the namespace has to fit
// the structure.
Outcome identify(const Request& request, const std::vector<const Drive*>& drives, bool named, std::size_t)
{
    const RequestProperty* structureProperty = request.rootProperty("ControllerNamespaceStructure");
    uint64_t structure = 0;
    std::string namespaceId = "0";
    if (structureProperty != nullptr)
    {
        // Passes 1, 2 and 16 to 19. An explicit 0 is refused, so structure 0 further down can only
        // mean that the property was absent.
        if (!parseUnsigned(structureProperty->value, structure) ||
            (structure != 1 && structure != 2 && (structure < 16 || structure > 19)))
        {
            return failure(StatusId::InvalidInput);
        }
        const RequestProperty* nsid = request.rootProperty("NamespaceId");
        namespaceId = nsid == nullptr ? "0" : nsid->value;
        // Structures 17 and 18 need an ID from 1 to 128. For the others the ID must be absent or
        // read as 0: structure 1 with NamespaceId 5 is refused, while structure 17 with 5 passes.
        // An absent ID counts as 0 and therefore fails for 17 and 18.
        const bool needsNamespace = structure == 17 || structure == 18;
        uint64_t none = 0;
        const bool namespaceRead = needsNamespace ? validNamespace(namespaceId, false)
                                                  : parseUnsigned(namespaceId, none) && none == 0;
        if (!namespaceRead)
        {
            return failure(StatusId::InvalidNamespaceId);
        }
    }
    std::vector<const Drive*> kept = drives;
    if (structureProperty != nullptr)
    {
        // kept starts as a copy of all drives and drivesOf appends, so without this clearing the
        // NVMe drives would appear twice and the SATA drives would stay in.
        kept.clear();
        StatusId selection = drivesOf(Protocol::NVMe, drives, named, kept);
        if (selection != StatusId::Success)
        {
            return failure(selection);
        }
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    for (const Drive* drive : kept)
    {
        outcome.output->add(attributeList(request.job, drive->serialNumber(),
                                          identifyValues(*drive, structure, namespaceId)));
    }
    return outcome;
}

// Needs one named drive of either protocol. The Firmware it reports is the value the drive already
// holds, because the job changes nothing.
Outcome firmwareUpdate(const Request& request, const std::vector<const Drive*>& drives, bool named,
                       std::size_t)
{
    StatusId selection = oneDrive(drives, named);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    const Drive& drive = *drives.front();
    // The drive's availability text is compared with the status message itself, so the two
    // wordings must stay identical; if one changed alone, a current drive would no longer be
    // refused.
    if (drive.value("FirmwareUpdateAvailable") == status(StatusId::FirmwareIsCurrent).message)
    {
        return failure(StatusId::FirmwareIsCurrent);
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    std::vector<XmlNode> values;
    values.push_back(value("Firmware", "string", drive.value("Firmware")));
    outcome.output->add(driveResult("Firmware Update", drive, StatusId::Success, std::move(values)));
    return outcome;
}

// The per-drive object name and the payload size of a dump log.
struct DumpLog
{
    const char* name;
    std::size_t size;
};

// These objects serve as template arguments by reference for dumpOf, so they must stay at
// namespace scope with static storage. Sizes are in bytes before hex encoding: 64 bytes become 128
// digits.
constexpr DumpLog NLOG = {"nlog", 64};
constexpr DumpLog EVENT_LOG = {"eventlog", 48};
constexpr DumpLog ASSERT_LOG = {"assert", 32};
// dump works out the GPL size from SectorCount, so this size is always replaced; one sector is
// also the default there.
constexpr DumpLog GPL_LOG = {"gpl", SECTOR_BYTES};

// Shared body of the four dump jobs. Each drive gets an object with a status and, unless it has no
// assert to report, a payload of hex digits. Nlog, EventLog and AssertLog cover drives of both
// protocols and take logSize over the log's own size; GPL covers SATA drives only and ignores
// both.
Outcome dump(const Request& request, const std::vector<const Drive*>& drives, bool named, const DumpLog& log,
             std::size_t logSize)
{
    std::size_t size = logSize != 0 ? logSize : log.size;
    std::vector<const Drive*> kept = drives;
    std::string key = request.job;
    if (key == "GPL")
    {
        const RequestProperty* address = request.rootProperty("LogAddress");
        uint64_t number = 0;
        if (address == nullptr || !parseUnsigned(address->value, number) || number > 0xFF)
        {
            return failure(StatusId::InvalidInput);
        }
        uint64_t page = 0;
        uint64_t sectors = 1;
        // Page and sector count are optional and keep their defaults of 0 and 1 when absent; the
        // test for zero catches a count given explicitly as 0.
        if (!numberProperty(request, "PageNum", 0xFFFF, page) ||
            !numberProperty(request, "SectorCount", MAX_GPL_SECTORS, sectors) || sectors == 0)
        {
            return failure(StatusId::InvalidInput);
        }
        size = static_cast<std::size_t>(sectors) * SECTOR_BYTES;
        // Address and page become part of the key so that each page has its own content: address
        // 4, page 0 gives GPL_4_0. The sector count stays out, so a longer read of a page begins
        // with the same bytes as a shorter one.
        key += "_" + std::to_string(number) + "_" + std::to_string(page);
        kept.clear();
        StatusId selection = drivesOf(Protocol::SATA, drives, named, kept);
        if (selection != StatusId::Success)
        {
            return failure(selection);
        }
    }
    Outcome outcome;
    outcome.output = outputObject(request.job);
    for (const Drive* drive : kept)
    {
        XmlNode object("Object");
        object.set("name", log.name).set("key", drive->serialNumber());
        // key still equals the job name here for every job but GPL. A drive without an assert gets
        // this status on its own object, and the job as a whole still succeeds.
        if (key == "AssertLog" && drive->protocol != Protocol::NVMe)
        {
            // Only the NVMe drives hold an assert.
            object.add(statusObject(status(StatusId::DriveNotAsserted)));
        }
        else
        {
            object.add(statusObject(status(StatusId::Success)));
            XmlNode payload("Property");
            payload.set("category", "payload")
                .set("name", "payload")
                .set("value", logBytes(drive->serialNumber(), key, size));
            object.add(std::move(payload));
        }
        outcome.output->add(std::move(object));
    }
    return outcome;
}

// The dump job of that log.
template <const DumpLog& LOG>
Outcome dumpOf(const Request& request, const std::vector<const Drive*>& drives, bool named,
               std::size_t logSize)
{
    return dump(request, drives, named, LOG, logSize);
}

// A Method job's handler; logSize, when not 0, is the payload size of the Nlog, EventLog and AssertLog
// dumps.
using MethodHandler = Outcome (*)(const Request& request, const std::vector<const Drive*>& drives, bool named,
                                  std::size_t logSize);

// Ties a job name, as it appears in Request::job, to the handler that answers it.
struct MethodJob
{
    const char* job;
    MethodHandler run;
};

// The one place where a job becomes known: isMethodJob and runMethod both look here. Names are
// matched exactly, including case, and the first match wins.
const MethodJob METHOD_JOBS[] = {
    {"DriveSelfTest", selfTest},
    {"StandbyImmediate", standby},
    {"HDATemperature", sataLists<hdaTemperature>},
    {"PhyCounters", sataLists<phyCounters>},
    {"LatencyTracking", latencyStatistics},
    {"NVMeLog", nvmeLog},
    {"Format", format},
    {"NamespaceManagement", namespaceManagement},
    {"Identify", identify},
    {"FirmwareUpdate", firmwareUpdate},
    {"Nlog", dumpOf<NLOG>},
    {"EventLog", dumpOf<EVENT_LOG>},
    {"AssertLog", dumpOf<ASSERT_LOG>},
    {"GPL", dumpOf<GPL_LOG>},
};

// The result points into the constant table, so it stays valid and nobody has to free it; null
// means that no handler has this name.
const MethodJob* findMethodJob(const std::string& job)
{
    for (const MethodJob& method : METHOD_JOBS)
    {
        if (job == method.job)
        {
            return &method;
        }
    }
    return nullptr;
}

} // namespace

// Uses the same lookup as runMethod, so a job accepted here is certain to reach a handler there.
bool isMethodJob(const std::string& job)
{
    return findMethodJob(job) != nullptr;
}

// An unknown job gives FeatureNotSupported, so calling this without asking isMethodJob first is
// allowed. logSize is passed to every handler, but only the Nlog, EventLog and AssertLog dumps
// make use of it.
Outcome runMethod(const Request& request, const std::vector<const Drive*>& drives, bool named,
                  std::size_t logSize)
{
    const MethodJob* method = findMethodJob(request.job);
    return method ? method->run(request, drives, named, logSize) : failure(StatusId::FeatureNotSupported);
}

// Produces size pseudo-random bytes as 2 * size uppercase hex digits. The result depends only on
// the arguments, so the same drive and key give the same log on every call. Since size does not
// enter the seed, a 16-byte result is the start of the 64-byte one; a size of 0 gives an empty
// string.
std::string logBytes(const std::string& serialNumber, const std::string& job, std::size_t size)
{
    // FNV-1a of the key seeds a small linear congruential sequence.
    uint32_t seed = 2166136261u;
    for (char c : serialNumber + "/" + job)
    {
        // The cast keeps characters above 0x7F from being sign-extended into the upper bits, which
        // would make the result depend on the platform's char type. The product is meant to wrap
        // at 32 bits.
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // The two digits of every byte value, side by side.
    static const std::array<char, 512> PAIRS = []
    {
        const char DIGITS[] = "0123456789ABCDEF";
        std::array<char, 512> pairs{};
        for (unsigned byte = 0; byte < 256; ++byte)
        {
            pairs[2 * byte] = DIGITS[byte >> 4];
            pairs[2 * byte + 1] = DIGITS[byte & 0x0F];
        }
        return pairs;
    }();
    std::string text(size * 2, '\0');
    char* out = &text[0];
    for (std::size_t i = 0; i < size; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23 because the low bits of such a sequence repeat after very few steps;
        // the lowest one merely alternates.
        const unsigned byte = (seed >> 16) & 0xFF;
        std::memcpy(out, &PAIRS[2 * byte], 2);
        out += 2;
    }
    return text;
}

} // namespace standin
} // namespace zemta
