// The drive feature's identify and firmware update commands; the log dump commands are declared here too.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/features/FeatureConstants.h"
#include "qvk/features/GPLProperties.h"
#include "qvk/features/IdentifyProperties.h"
#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"
#include "tool/ExitCodes.h"
#include "tool/MessagePrompt.h"
#include "tool/OrvexSSDCommands.h"
#include "tool/OrvexSSDTargets.h"
#include "tool/PartFlags.h"

#include <cstdint>
#include <iostream>
#include <utility>

namespace zemta
{
namespace orvexssd
{

namespace qvki = qvk::interfaces::qvki;
namespace requestTypes = qvk::interfaces::qvki::xml::tags::types;
namespace structures = qvk::features::identify::nvme::structures;
namespace gpl = qvk::features::gpl::properties;

namespace
{
// Where the host platform lists the solid-state drive firmware certified for vSAN.
const std::string VSAN_COMPATIBILITY_ADDRESS =
    "https://www.vmware.com/resources/compatibility/search.php?deviceCategory=vsanssd";

// Both warnings in updateFirmware end with this question, so a run without -force asks it once per
// warning.
const std::string UPDATE_QUESTION = "Proceed with the update?";
// Shared by the two branches of identifyDevice that reject a namespace value, so both commands
// report the same text.
const std::string INVALID_NAMESPACE_ID =
    "Invalid value for -namespace target. The value must be a valid namespace ID.";

// Selects what the identify job returns by adding two properties to the request: the structure
// number, written as text, and the namespace ID. Both are added on each call, so callers pass "0"
// as the ID for structures that are not tied to one given namespace. The request is changed in
// place and not sent here.
void addStructure(qvk::core::xml::XmlObject& request, std::uint8_t structure, const std::string& namespaceId)
{
    qvki::addPropertyValue(request, qvk::features::identify::properties::ControllerNamespaceStructure(),
                           qvk::core::strings::toString(structure));
    qvki::addPropertyValue(request, qvk::features::identify::properties::NamespaceId(), namespaceId);
}
} // namespace

// Appends to the caller's list and leaves the entries already in it alone. Each spec pairs a
// command ID with the targets and options its user may type, so a target read by identifyDevice or
// updateFirmware has to be declared here as well.
void addIdentifyCommands(std::vector<cli::framework::CommandSpec>& commands)
{
    commands.push_back(driveCommand(
        SHOW_IDENTIFY_DEVICE, "IdentifyDevice", cli::framework::VERB_SHOW,
        "Show the device identify structures. Use the -nvmecontroller and -namespace targets to select "
        "specific identify strutures for NVMe devices.",
        {}, {TARGET_IDENTIFY, TARGET_NAMESPACE_IDENTIFY, TARGET_NVMECONTROLLER_FLAG, TARGET_ORVEXSSD}));
    commands.push_back(driveCommand(SHOW_NVME_CONTROLLER_LIST, "NVMeControllerList",
                                    cli::framework::VERB_SHOW,
                                    "Show the devices list of controllers. Use the -namespace target "
                                    "to list controllers attached to that given namespace ID.",
                                    {}, {TARGET_NAMESPACE_OPTIONAL, TARGET_NVMECONTROLLER, TARGET_ORVEXSSD}));
    // The drive target is the required variant here, and updateFirmware resolves the drive with
    // that same constant, so the two must change together. The -force option declared here is what
    // lets updateFirmware skip its prompts.
    commands.push_back(driveCommand(
        LOAD_FIRMWARE_UPDATE, "FirmwareUpdate", cli::framework::VERB_LOAD,
        "Update the device's firmware. See the device's FirmwareUpdateAvailable property for any "
        "eligible updates. To by-pass the prompt specify the -force option.",
        {cli::framework::OPTION_FORCE}, {TARGET_ORVEXSSD_REQUIRED}));
    commands.push_back(driveCommand(
        DUMP_NLOG, "Nlog", cli::framework::VERB_DUMP,
        "Read the nlog binary data from the device and save it to binary file. Use -destination to "
        "specify a filename. Othersize 'nlog_SERIALNUMBER.bin' will used.",
        {cli::framework::OPTION_DESTINATION}, {TARGET_ORVEXSSD, TARGET_NLOG}));
    commands.push_back(driveCommand(
        DUMP_EVENT_LOG, "EventLog", cli::framework::VERB_DUMP,
        "Read the event log binary data from the device and save it to binary file. Use -destination to "
        "specify a filename. Othersize 'eventlog_SERIALNUMBER.bin' will used.",
        {cli::framework::OPTION_DESTINATION}, {TARGET_ORVEXSSD, TARGET_EVENTLOG}));
    commands.push_back(driveCommand(
        DUMP_ASSERT_LOG, "AssertLog", cli::framework::VERB_DUMP,
        "Read the Assert log binary data from the device and save it to binary file. Use -destination to "
        "specify a filename. Othersize 'assert_SERIALNUMBER.bin' will used.",
        {cli::framework::OPTION_DESTINATION}, {TARGET_ORVEXSSD, TARGET_ASSERTLOG}));
    {
        // Built as a named local because driveCommand takes no properties; they have to be added
        // to the spec before it goes into the list.
        cli::framework::CommandSpec command = driveCommand(
            DUMP_SATA_GENERAL_PURPOSE_LOG, "SATAGeneralPurposeLog", cli::framework::VERB_DUMP,
            "Read the general purpose log from the device and save it to binary file. Only supported on SATA "
            "devices. Use -destination to specify a filename. Othersize 'gpl_SERIALNUMBER.bin' will used.",
            {cli::framework::OPTION_DESTINATION}, {TARGET_ORVEXSSD, TARGET_GPL});
        // The default in the help is text only: nothing in this function fills in page 0 when the
        // property is left out.
        command.addProperty(gpl::PageNum().getName(), PART_OPTIONAL, "page #", VALUE_OPTIONAL,
                            "Default = 0. Page number to start reading at from the given LogAddress. Value "
                            "can be decimal literal or hex string.");
        command.addProperty(gpl::SectorCount().getName(), PART_OPTIONAL, "sectors", VALUE_OPTIONAL,
                            "Default = 1. Number of sectors to read from the specified GPL. Value can be "
                            "decimal literal or hex string.");
        // The move must stay last in the block, since the local spec may no longer be relied on
        // after it.
        commands.push_back(std::move(command));
    }
}

// Serves two commands: controllerList true asks for a list of controllers, false for identify
// data. The targets are turned into at most one structure selection on the request, and a bad or
// conflicting target returns an error before anything is sent to the drive.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::identifyDevice(bool controllerList,
                                                           const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    // A non-null result means the drive could not be resolved, and it is handed back unchanged.
    // After this check the identifier is used to address the request.
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(qvki::jobs::Identify, requestTypes::Method, true, identifier);
    bool namespaceGiven = false;
    // The flag is kept apart from the value because the branches below must tell a target that was
    // left out from one that was typed with an unusable value.
    const std::string namespaceId = parsed.getTargetValue(TARGET_NAMESPACE_IDENTIFY.name, &namespaceGiven);

    bool controllerGiven = false;
    // Only the presence of this target matters, so its value is dropped. The controllerList branch
    // does not look at the flag.
    parsed.getTargetValue(TARGET_NVMECONTROLLER_FLAG.name, &controllerGiven);

    if (controllerList)
    {
        // Without a namespace the list covers all controllers. With "-namespace 1" the next branch
        // asks for the controllers attached to namespace 1. The words "allocated" and "attached"
        // are not understood in this mode and end in the error.
        if (!namespaceGiven)
        {
            addStructure(*request, structures::ALL_CONTROLLERS, "0");
        }
        else if (qvk::core::strings::isDigits(namespaceId))
        {
            addStructure(*request, structures::CONTROLLERS_ATTACHED_TO_NSID, namespaceId);
        }
        else
        {
            return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE, INVALID_NAMESPACE_ID);
        }
    }
    else if (controllerGiven)
    {
        // One request carries a single structure selection, so the two targets cannot be combined
        // and the command stops here instead of picking one.
        if (namespaceGiven)
        {
            return OrvexSSDFeature::errorResult(
                exit_codes::INVALID_VALUE,
                "Conflicting targets provided. Please specify -nvmecontroller or -namespace, not both.");
        }
        addStructure(*request, structures::CONTROLLER_DATA, "0");
    }
    else if (namespaceGiven)
    {
        // The two keywords are tried before the digit check because they select namespace lists,
        // not the data of one namespace. For example, "allocated" sends the allocated list with ID
        // "0", while "2" sends the namespace data structure with ID "2".
        if (qvk::core::strings::equals(namespaceId, "allocated", true))
        {
            addStructure(*request, structures::ALLOCATED_NAMESPACE_LIST, "0");
        }
        else if (qvk::core::strings::equals(namespaceId, "attached", true))
        {
            addStructure(*request, structures::ATTACHED_NAMESPACE_LIST, "0");
        }
        else if (qvk::core::strings::isDigits(namespaceId))
        {
            addStructure(*request, structures::NAMESPACE_DATA_WITH_NSID, namespaceId);
        }
        else
        {
            // Sending a plain identify would show data the user did not ask for.
            return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE, INVALID_NAMESPACE_ID);
        }
    }

    // When neither target was given for the identify command, the request arrives here with no
    // structure property at all, which is the plain identify.
    return sendAndConvert(*request);
}

// Resolves the drive, asks for consent unless -force was given, then sends the update job. The
// request is only built before the prompts, not sent, so a refusal leaves the drive untouched.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::updateFirmware(const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD_REQUIRED, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(qvki::jobs::FirmwareUpdate, requestTypes::Method, true, identifier);

    bool force = false;
    // The option's value is ignored; giving -force at all is enough to set the flag.
    parsed.getOptionValue(cli::framework::OPTION_FORCE.name, &force);
    if (!force)
    {
        const zemta::prompt::MessagePrompt prompts[] = {
            {"WARNING! You have selected to update the drives firmware! ", UPDATE_QUESTION, true},
            {"WARNING! If relevant, please check " + VSAN_COMPATIBILITY_ADDRESS +
                 " for vSAN certification of firmware before updating. ",
             UPDATE_QUESTION, true},
        };
        // The warnings are shown in array order and the first refusal ends the command, so the
        // vSAN question appears only after the first one was accepted.
        for (const auto& prompt : prompts)
        {
            if (ResultPtr cancelled = prompt.prompt())
            {
                return cancelled;
            }
        }
    }

    // Progress goes to the log stream, not standard output, which keeps it apart from output
    // written there. The flush makes it visible before the update request starts.
    std::clog << "Updating firmware..." << std::endl;

    return sendAndConvert(*request);
}

} // namespace orvexssd
} // namespace zemta
