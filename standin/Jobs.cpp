/*
 * Answers a request in two stages: handle() parses the text, picks a handler and yields an
 * Outcome, then assemble() turns that Outcome into the answer document. Reading jobs go through
 * the SHOW_JOBS table to handlers that share one signature, while set and method jobs pass to
 * functions of other headers. The paths that act on drives first resolve the request's identifiers
 * with selectDrives(), which hands out pointers into the freshly built drive list, so that list
 * must outlive the handler. Drives are rebuilt from the state file for each such request, which is
 * how a saved setting shows up in later answers. The configured answer faults are applied in
 * assemble(), after the request has taken effect.
 */
#include "standin/Jobs.h"
#include "standin/Text.h"

#include "standin/Drives.h"
#include "standin/Methods.h"
#include "standin/Outcome.h"
#include "standin/Request.h"
#include "standin/Settable.h"
#include "standin/Statuses.h"
#include "standin/XmlWriter.h"

#include <cctype>
#include <optional>

namespace zemta
{
namespace standin
{
namespace
{

// Jobs of the Interface library that the stand-in knows but does not simulate: each answers
// "Feature is not supported.".
const char* const UNSIMULATED_JOBS[] = {
    "BackgroundProcessing",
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
    "WriteSame",
};

// Sent as the value text of a property the request named but the drive lacks; the request as a
// whole still succeeds.
constexpr const char* PROPERTY_NOT_FOUND = "Property not found";

// False for an empty text, so callers may read the first character or convert the text after this
// check.
bool digitsOnly(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A key with a definition takes its display name, type and unit from there; one without is still
// answered, as a plain string with an empty display name.
XmlNode property(const Value& value)
{
    if (const PropertyDefinition* known = findDefinition(value.key))
    {
        return attributeProperty(known->key, known->displayName, known->type, value.text, known->unit);
    }
    return attributeProperty(value.key, "", "string", value.text);
}

// Echoes the name just as the request spelled it, since there is no known key to take the spelling
// from.
XmlNode notFound(const std::string& name)
{
    return attributeProperty(name, "", "string", PROPERTY_NOT_FOUND);
}

// The values of a list, or, when the request names properties, those in the order named.
std::vector<XmlNode> selectValues(const std::vector<Value>& values, const Request& request)
{
    std::vector<XmlNode> properties;
    if (!request.hasProperties)
    {
        for (const Value& value : values)
        {
            properties.push_back(property(value));
        }
        return properties;
    }
    // One property goes out for each name asked, so the answer keeps the request's order and
    // length: a name given twice is answered twice, and an empty list with hasProperties set gives
    // no properties.
    for (const RequestProperty& wanted : request.properties)
    {
        const Value* match = nullptr;
        for (const Value& value : values)
        {
            // Names match whatever their case, and the answer then carries the drive's own
            // spelling of the key. The first value with a matching key wins.
            if (iequals(value.key, wanted.name))
            {
                match = &value;
                break;
            }
        }
        properties.push_back(match ? property(*match) : notFound(wanted.name));
    }
    return properties;
}

// Resolves the request's drives: every drive without a Devices list, else the named ones.
StatusId selectDrives(const Request& request, const std::vector<Drive>& drives,
                      std::vector<const Drive*>& selected, bool& named)
{
    // An empty Devices list counts as no list. Handlers use named to decide whether a drive that
    // cannot answer is an error or is left out.
    named = request.hasDevices && !request.devices.empty();
    if (!named)
    {
        for (const Drive& drive : drives)
        {
            selected.push_back(&drive);
        }
        return StatusId::Success;
    }
    // Drives are selected in the order of the identifiers, without removing duplicates, so the
    // same drive named twice is two entries. The first identifier that fails ends the search;
    // selected may then hold earlier matches, which callers must ignore.
    for (const DeviceIdentifier& identifier : request.devices)
    {
        const Drive* match = nullptr;
        // Each kind of identifier reports its own status when no drive matches, so missing is set
        // before the search starts.
        StatusId missing = StatusId::InvalidDriveIdentifier;
        if (identifier.kind == "Index")
        {
            missing = StatusId::InvalidDeviceIndex;
            std::string digits = identifier.value;
            // Leading zeros are dropped but the last digit stays: "007" becomes "7" and "000"
            // becomes "0". The comparison below is on text, so a very long number simply matches
            // nothing instead of overflowing a conversion.
            while (digits.size() > 1 && digits[0] == '0')
            {
                digits.erase(0, 1);
            }
            for (const Drive& drive : drives)
            {
                if (digitsOnly(digits) && digits == std::to_string(drive.index))
                {
                    match = &drive;
                }
            }
        }
        else if (identifier.kind == "SerialNumber")
        {
            missing = StatusId::InvalidDeviceSerial;
            for (const Drive& drive : drives)
            {
                // An empty serial number must not match, because serialNumber() is also empty for
                // a drive without that value.
                if (!identifier.value.empty() && iequals(identifier.value, drive.serialNumber()))
                {
                    match = &drive;
                }
            }
        }
        else if (identifier.kind == "Path")
        {
            // A device path, or a physical drive name whose number is the drive's index.
            missing = StatusId::InvalidDevicePath;
            std::string text = upper(identifier.value);
            std::size_t at = text.find("PHYSICALDRIVE");
            // 13 is the length of "PHYSICALDRIVE", so a name ending in "PhysicalDrive12" leaves
            // "12". The text was upper-cased first, which makes the search independent of case.
            std::string number = at == std::string::npos ? "" : text.substr(at + 13);
            for (const Drive& drive : drives)
            {
                bool byPath = !identifier.value.empty() && iequals(identifier.value, drive.devicePath());
                // The order of the tests matters: std::stoi throws on text that is not a number or
                // does not fit an int, and it is reached only with one to four digits. Here "0003"
                // means drive 3.
                bool byNumber = digitsOnly(number) && number.size() <= 4 && std::stoi(number) == drive.index;
                if (byPath || byNumber)
                {
                    match = &drive;
                }
            }
        }
        else
        {
            // The kind is compared exactly, so "index" in lower case ends up here too.
            return StatusId::InvalidDriveIdentifier;
        }
        if (match == nullptr)
        {
            return missing;
        }
        selected.push_back(match);
    }
    return StatusId::Success;
}

// Unlike the other drive jobs here, the group is keyed by the drive's index rather than its serial
// number. The unnamed parameter is there to fit ShowHandler.
Outcome showOrvexSsd(const Request& request, const std::vector<const Drive*>& drives, bool)
{
    Outcome outcome;
    XmlNode output = outputObject(request.job);
    for (const Drive* drive : drives)
    {
        XmlNode group("Object");
        group.set("name", "Orvex SSD").set("key", std::to_string(drive->index));
        // The loop owns the returned vector, so its nodes can be moved into the group instead of
        // copied.
        for (XmlNode& value : selectValues(drive->identity, request))
        {
            group.add(std::move(value));
        }
        output.add(std::move(group));
    }
    outcome.output = std::move(output);
    return outcome;
}

// One attribute list per drive of those values, labelled by its serial number.
template <std::vector<Value> Drive::*VALUES>
Outcome showAttributeLists(const Request& request, const std::vector<const Drive*>& drives, bool)
{
    Outcome outcome;
    XmlNode output = outputObject(request.job);
    for (const Drive* drive : drives)
    {
        XmlNode list("Object");
        list.set("category", "attributeList").set("key", drive->serialNumber()).set("name", request.job);
        for (XmlNode& value : selectValues(drive->*VALUES, request))
        {
            list.add(std::move(value));
        }
        output.add(std::move(list));
    }
    outcome.output = std::move(output);
    return outcome;
}

// Reads an ID as one or two hex digits, with or without a 0x prefix: "0x0C", "0C" and "c" all give
// 12, while "12" gives 18. A bare "0x" is refused, as the prefix is removed only when something
// follows it. On false, id is left untouched.
bool parseSmartId(const std::string& text, unsigned& id)
{
    std::string digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    {
        digits = digits.substr(2);
    }
    if (digits.empty() || digits.size() > 2 ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    {
        return false;
    }
    id = static_cast<unsigned>(std::stoul(digits, nullptr, 16));
    return true;
}

// An "ID" root property narrows the answer to one attribute; without it all attributes of the
// drive are listed. The ID is checked before any output is built, so a bad one fails the request
// whichever drives were selected.
Outcome showSmart(const Request& request, const std::vector<const Drive*>& drives, bool named)
{
    std::optional<unsigned> wantedId;
    if (const RequestProperty* id = request.rootProperty("ID"))
    {
        unsigned value = 0;
        if (!parseSmartId(id->value, value))
        {
            return failure(StatusId::InvalidInput);
        }
        wantedId = value;
    }
    Outcome outcome;
    XmlNode output = outputObject(request.job);
    for (const Drive* drive : drives)
    {
        XmlNode group("Object");
        group.set("name", "SMART Attributes").set("key", drive->serialNumber());
        for (const SmartAttribute& attribute : drive->smart)
        {
            if (wantedId && attribute.id != *wantedId)
            {
                continue;
            }
            XmlNode list("Object");
            list.set("category", "attributeList").set("key", hexId(attribute.id));
            for (XmlNode& value : selectValues(smartValues(attribute), request))
            {
                list.add(std::move(value));
            }
            group.add(std::move(list));
        }
        // Also reached by a drive with no SMART attributes at all. For named drives one such drive
        // fails the whole request and drops the groups already built; otherwise the drive is left
        // out and the output may end up empty.
        if (group.children().empty())
        {
            if (named)
            {
                return failure(StatusId::InvalidProperty);
            }
            continue; // this drive has no attribute of that ID
        }
        output.add(std::move(group));
    }
    outcome.output = std::move(output);
    return outcome;
}

// Lane and Group default to "0" and "A" when not given. Their values are checked before the drives
// are looked at, so a bad lane is reported even when the drive could not have answered anyway.
Outcome showEyeDiagram(const Request& request, const std::vector<const Drive*>& drives, bool named)
{
    std::string lane = "0";
    std::string group = "A";
    if (const RequestProperty* given = request.rootProperty("Lane"))
    {
        lane = given->value;
    }
    if (const RequestProperty* given = request.rootProperty("Group"))
    {
        group = upper(given->value);
    }
    // Accepts a single digit from 0 to 3. digitsOnly() comes first because it refuses an empty
    // text, which makes reading lane[0] valid; "02" is refused for its length.
    if (!digitsOnly(lane) || lane.size() > 1 || lane[0] > '3')
    {
        return failure(StatusId::InvalidSerDesLane);
    }
    if (group.size() != 1 || group[0] < 'A' || group[0] > 'D')
    {
        return failure(StatusId::InvalidSerDesGroup);
    }
    int laneNumber = lane[0] - '0';
    int groupNumber = group[0] - 'A';
    Outcome outcome;
    XmlNode output = outputObject(request.job);
    for (const Drive* drive : drives)
    {
        // The job answers for NVMe drives alone. A SATA drive is an error when the request named
        // it and is skipped when all drives were meant.
        if (drive->protocol != Protocol::NVMe)
        {
            if (named)
            {
                return failure(StatusId::DriveDoesNotSupportFeature);
            }
            continue;
        }
        // The figures are computed from lane and group and do not depend on the drive, so answers
        // are repeatable. Lane 2 with group C gives a height of 182 - 14 - 6 = 162 and a width of
        // 41 - 2 - 2 = 37.
        std::vector<Value> values = {
            {"Lane", lane},
            {"Group", group},
            {"EyeHeight", std::to_string(182 - 7 * laneNumber - 3 * groupNumber)},
            {"EyeWidth", std::to_string(41 - laneNumber - groupNumber)},
        };
        XmlNode list("Object");
        list.set("category", "attributeList").set("key", drive->serialNumber()).set("name", request.job);
        for (XmlNode& value : selectValues(values, request))
        {
            list.add(std::move(value));
        }
        output.add(std::move(list));
    }
    outcome.output = std::move(output);
    return outcome;
}

// A GetProperties job's handler; named tells whether the request named its drives.
using ShowHandler = Outcome (*)(const Request& request, const std::vector<const Drive*>& drives, bool named);

// Ties a job name to its handler; a new reading job needs an entry in SHOW_JOBS to be both known
// and answered.
struct ShowJob
{
    const char* job;
    ShowHandler show;
};

// The template is instantiated once per member list, which gives HealthMetrics and Performance
// separate handlers of the same signature.
const ShowJob SHOW_JOBS[] = {
    {"OrvexSSD", showOrvexSsd},
    {"SMART", showSmart},
    {"HealthMetrics", showAttributeLists<&Drive::health>},
    {"Performance", showAttributeLists<&Drive::performance>},
    {"EyeDiagram", showEyeDiagram},
};

// Job names are compared exactly, including case; null means the name is not a reading job.
const ShowJob* findShowJob(const std::string& job)
{
    for (const ShowJob& show : SHOW_JOBS)
    {
        if (job == show.job)
        {
            return &show;
        }
    }
    return nullptr;
}

// Separates a name that means nothing, answered with InvalidJobName, from a job that exists but
// cannot be served for the given type, answered with FeatureNotSupported.
bool isKnownJob(const std::string& job)
{
    if (findShowJob(job) != nullptr || isSetJob(job) || isMethodJob(job))
    {
        return true;
    }
    for (const char* name : UNSIMULATED_JOBS)
    {
        if (job == name)
        {
            return true;
        }
    }
    return false;
}

Outcome showProperties(const ShowJob& show, const Request& request, const std::vector<Drive>& all)
{
    std::vector<const Drive*> drives;
    bool named = false;
    StatusId selection = selectDrives(request, all, drives, named);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    return show.show(request, drives, named);
}

// Changes one property of one drive. The checks run from drives to properties, so a request wrong
// in both reports the drive problem. Leaving out the Devices list is refused instead of meaning
// every drive, and naming one drive twice counts as several.
Outcome setProperty(const Request& request, const std::vector<Drive>& all, const Settings& settings,
                    State& state)
{
    std::vector<const Drive*> drives;
    bool named = false;
    StatusId selection = selectDrives(request, all, drives, named);
    if (selection != StatusId::Success)
    {
        return failure(selection);
    }
    if (!named)
    {
        return failure(StatusId::NoDeviceSelected);
    }
    if (drives.size() > 1)
    {
        return failure(StatusId::MultipleDevicesSelected);
    }
    if (request.properties.empty())
    {
        return failure(StatusId::NoPropertiesSpecified);
    }
    if (request.properties.size() > 1)
    {
        return failure(StatusId::TooManyProperties);
    }
    const Drive& drive = *drives.front();
    SetOutcome set = applySetting(request.job, request.properties.front(), drive);
    if (set.status != StatusId::SetSuccess)
    {
        return failure(set.status);
    }
    // One setting may change several keys. They are merged into the whole loaded state, because
    // saveState() replaces the file and would otherwise lose the values of other drives and keys.
    for (const auto& [key, value] : set.changes)
    {
        state[drive.index][key] = value;
    }
    // With no changes the file is not written, and the request still succeeds.
    if (!set.changes.empty() && !saveState(settings.statePath, state))
    {
        return failure(StatusId::FileWriteFailed);
    }
    // failure() serves here to build an outcome from a status, which in this case is the success
    // one.
    return failure(StatusId::SetSuccess);
}

// Fills request for the caller too, since assemble() needs its job and type even when the outcome
// is an error. The job name is checked before the type, so a request wrong in both reports
// InvalidJobName.
Outcome handle(const std::string& text, const Settings& settings, Request& request)
{
    switch (parseRequest(text, request))
    {
    case ParseOutcome::Empty:
        return failure(StatusId::NoInputXml);
    case ParseOutcome::NotXml:
    case ParseOutcome::NotRequest:
        return failure(StatusId::InvalidInput);
    case ParseOutcome::Parsed:
        break;
    }
    if (!isKnownJob(request.job))
    {
        return failure(StatusId::InvalidJobName);
    }
    bool getProperties = request.type == "GetProperties";
    bool setPropertyType = request.type == "SetProperty";
    if (!getProperties && !setPropertyType && request.type != "Method")
    {
        return failure(StatusId::InvalidMethodType);
    }
    const ShowJob* show = getProperties ? findShowJob(request.job) : nullptr;
    if (show != nullptr)
    {
        State state = loadState(settings.statePath);
        return showProperties(*show, request, buildDrives(settings.driveCount, state));
    }
    if (setPropertyType && isSetJob(request.job))
    {
        State state = loadState(settings.statePath);
        return setProperty(request, buildDrives(settings.driveCount, state), settings, state);
    }
    if (request.type == "Method" && isMethodJob(request.job))
    {
        State state = loadState(settings.statePath);
        // The selected pointers refer into this vector, so it has to stay alive until runMethod()
        // returns.
        std::vector<Drive> all = buildDrives(settings.driveCount, state);
        std::vector<const Drive*> drives;
        bool named = false;
        StatusId selection = selectDrives(request, all, drives, named);
        if (selection != StatusId::Success)
        {
            return failure(selection);
        }
        return runMethod(request, drives, named, settings.logSize);
    }
    // Reached by a known job whose type has no handler for it, such as GetProperties on "Trim".
    return failure(StatusId::FeatureNotSupported);
}

// Takes the outcome by value because a fault may add to its output, which is then moved into the
// root. The first two faults replace the whole answer, so the later ones have no effect beside
// them.
std::string assemble(const Request& request, Outcome outcome, const Settings& settings)
{
    if (settings.has(Fault::NotXml))
    {
        return "Interface answer: this is not an XML document";
    }
    if (settings.has(Fault::EmptyAnswer))
    {
        return "";
    }
    XmlNode root("Object");
    if (!request.job.empty())
    {
        root.set("name", request.job);
    }
    if (!request.type.empty())
    {
        root.set("type", request.type);
    }
    const StatusEntry& failed = status(StatusId::FailedToRetrieveDeviceData);
    // The first matching fault decides the main status, so StatusError wins over NoStatus when
    // both are set. The outcome's real status is sent only when none of them applies.
    if (settings.has(Fault::StatusError))
    {
        root.add(statusObject(failed));
    }
    else if (settings.has(Fault::StatusErrorNoMessage))
    {
        root.add(statusObject("10", "0x10", ""));
    }
    else if (settings.has(Fault::StatusZeroText))
    {
        root.add(statusObject("0", "00", status(outcome.status).message));
    }
    else if (!settings.has(Fault::NoStatus))
    {
        root.add(statusObject(status(outcome.status)));
    }
    // Independent of the choice above: together with NoStatus, this failed status is the sole one
    // in the root.
    if (settings.has(Fault::TwoStatuses))
    {
        root.add(statusObject(failed));
    }
    if (settings.has(Fault::InnerStatusError) || settings.has(Fault::InnerStatusZeroText))
    {
        // An outcome without output, such as an error, gets an empty one so that there is a place
        // for the inner status.
        if (!outcome.output)
        {
            outcome.output = outputObject(request.job);
        }
        if (settings.has(Fault::InnerStatusError))
        {
            outcome.output->add(statusObject(failed));
        }
        else
        {
            outcome.output->add(statusObject("0", "00", status(StatusId::Success).message));
        }
    }
    // NoOutput is tested last, so it also drops an inner status added above.
    if (outcome.output && !settings.has(Fault::NoOutput))
    {
        root.add(std::move(*outcome.output));
    }
    return toDocument(root);
}

} // namespace

// The request is handled before the faults are looked at, so a set request changes the state file
// even when its answer is then replaced or emptied.
std::string answerRequest(const std::string& text, const Settings& settings)
{
    Request request;
    Outcome outcome = handle(text, settings, request);
    return assemble(request, std::move(outcome), settings);
}

} // namespace standin
} // namespace zemta
