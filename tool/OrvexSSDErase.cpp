// The drive feature's destructive layout commands: delete, NVMe format and namespace management.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/features/FeatureConstants.h"
#include "qvk/features/FormatProperties.h"
#include "qvk/features/NamespaceManagementProperties.h"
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
namespace format = qvk::features::format;
namespace namespaces = qvk::features::namespace_management;

namespace
{
// Decimal digits, or hexadecimal digits after an optional "0x"; the bare prefix and "" are no number.
bool isNamespaceNumber(const std::string& value)
{
    if (qvk::core::strings::isDigits(value))
    {
        return true;
    }
    // The length test comes first, so value[1] is not read when the text is empty.
    const bool prefixed = value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
    // The text must be longer than its prefix: "0x" has 2 characters, not more than 2, and is
    // refused, while "0x1" has 3 and goes on to isHex. Without a prefix the bound is 0, so "1F"
    // goes on too. isHex gets the whole text, prefix included.
    return value.size() > (prefixed ? 2u : 0u) && qvk::core::strings::isHex(value);
}

// Asks the parser only whether the option was named and drops its value, so an option without a
// value, such as the force one, counts as given.
bool hasOption(const cli::framework::ParsedCommand& parsed, const cli::framework::CommandPart& option)
{
    bool given = false;
    parsed.getOptionValue(option.name, &given);
    return given;
}
} // namespace

// Registers the six commands that dispatch routes to eraseDrive and manageNamespace. Property
// names come from the same definitions the handlers look up later, so a name changed in a
// definition stays the same for parsing and for the request.
void addEraseCommands(std::vector<cli::framework::CommandSpec>& commands)
{
    // The force option belongs here because eraseDrive asks for confirmation unless it finds it.
    commands.push_back(driveCommand(
        DELETE_DRIVE, "Delete", cli::framework::VERB_DELETE,
        "Delete all the data on the selected device. To by-pass the prompt, specify the -force option.",
        {cli::framework::OPTION_FORCE}, {TARGET_ORVEXSSD_REQUIRED}));
    {
        // The namespace target is optional: eraseDrive adds a namespace ID to the request only
        // when the user gives one. The properties below are optional in the same way, and one that
        // is left out does not appear in the request.
        cli::framework::CommandSpec command = driveCommand(
            START_NVME_FORMAT, "NVMeFormat", cli::framework::VERB_START,
            "Issue an NVMe format to the selected drive. To by-pass the prompt, specify the -force option.",
            {cli::framework::OPTION_FORCE},
            {TARGET_ORVEXSSD_REQUIRED, TARGET_NVMEFORMAT, TARGET_NAMESPACE_OPTIONAL});
        command.addProperty(
            format::properties::LBAFormat().getName(), PART_OPTIONAL, "0-NumLBAFormats", VALUE_REQUIRED,
            "Value corresponds to one of the supported LBA Formats described in Identify Namespace.");
        command.addProperty(format::properties::SecureEraseSetting().getName(), PART_OPTIONAL, "0|1|2",
                            VALUE_REQUIRED, "0 = No Secure erase. 1 = User data erase. 2 = Crypto Erase");
        command.addProperty(format::properties::ProtectionInformation().getName(), PART_OPTIONAL, "0|1",
                            VALUE_REQUIRED, "0 = Protection Information not enabled. 1 = Type 1 enabled.");
        command.addProperty(format::properties::MetadataSettings().getName(), PART_OPTIONAL, "0|1",
                            VALUE_REQUIRED,
                            "0 = Metadata is transferred as part of a separate contiguous buffer. 1 = "
                            "Metadata is transferred as part of an extended data LBA.");
        commands.push_back(std::move(command));
    }
    {
        // There is no force option here, since manageNamespace asks for confirmation only when it
        // deletes. The size is the one property the user must give.
        cli::framework::CommandSpec command =
            driveCommand(CREATE_NAMESPACE, "CreateNamespace", cli::framework::VERB_CREATE,
                         "Create a namespace. Supported on NVMe 1.2+ devices.", {},
                         {TARGET_NAMESPACE, TARGET_ORVEXSSD_REQUIRED});
        command.addProperty(namespaces::properties::Size().getName(), PART_REQUIRED, "blocks", VALUE_REQUIRED,
                            "The size in blocks of the new Namespace.");
        command.addProperty(
            namespaces::properties::LBAFormat().getName(), PART_OPTIONAL, "0-NumLBAFormats", VALUE_REQUIRED,
            "Supported LBA formats are definied in Namespace Identify. See NumLBAFormats property.");
        command.addProperty(namespaces::properties::ProtectionInformation().getName(), PART_OPTIONAL, "0|1",
                            VALUE_REQUIRED, "0 = Protection Information not enabled. 1 = Type 1 enabled.");
        command.addProperty(namespaces::properties::MultiPathIoCapabilities().getName(), PART_OPTIONAL, "0|1",
                            VALUE_REQUIRED, "0 = Private namespace. 1 = Shared namespace {Default}.");
        commands.push_back(std::move(command));
    }
    // Of the four namespace commands this one alone takes the force option, because it alone
    // prompts.
    commands.push_back(driveCommand(DELETE_NAMESPACE, "DeleteNamespace", cli::framework::VERB_DELETE,
                                    "Delete a namespace. Supported on NVMe 1.2+ devices.",
                                    {cli::framework::OPTION_FORCE},
                                    {TARGET_NAMESPACE_REQUIRED, TARGET_ORVEXSSD_REQUIRED}));
    commands.push_back(driveCommand(
        ATTACH_NAMESPACE, "AttachNamespace", VERB_ATTACH,
        "Attach a namespace. May specify an NVMe controller ID using the "
        "-nvmecontrollerid target. Supported on NVMe 1.2+ devices.",
        {}, {TARGET_NAMESPACE_REQUIRED, TARGET_ORVEXSSD_REQUIRED, TARGET_NVMECONTROLLER_OPTIONAL}));
    commands.push_back(
        driveCommand(DETACH_NAMESPACE, "DetachNamespace", VERB_DETACH,
                     "Detach a namespace. Supported on NVMe 1.2+ devices.", {},
                     {TARGET_NAMESPACE_REQUIRED, TARGET_ORVEXSSD_REQUIRED, TARGET_NVMECONTROLLER_OPTIONAL}));
}

// Serves both delete and format: the two differ in their prompt texts and in the Type property,
// while the job sent is Format for both. The order is target check, confirmation, request,
// namespace check, send. A non-null result from a step ends the command, and nothing reaches the
// drive before sendAndConvert.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::eraseDrive(const std::string& eraseType,
                                                       const cli::framework::ParsedCommand& parsed)
{
    const bool deleting = qvk::core::strings::equals(eraseType, format::types::DELETE_TYPE, true);
    const std::string warning = deleting ? "WARNING! You have selected to delete all the data on the drive! "
                                         : "WARNING! You have selected to format the drive! ";
    const std::string question = deleting ? "Proceed with the delete?" : "Proceed with the format?";
    const std::string note = deleting ? "Deleting..." : "Formatting...";
    const bool force = hasOption(parsed, cli::framework::OPTION_FORCE);

    std::string identifier;
    // The target is resolved before the prompt, so a malformed one fails without asking the user
    // anything. On success identifier holds the upper-case form: "physicaldrive1" becomes
    // "PHYSICALDRIVE1".
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD_REQUIRED, identifier))
    {
        return failure;
    }

    if (!force)
    {
        // A null result means the user agreed; any other result is handed back as the command's
        // own, before a request exists.
        if (ResultPtr cancelled = zemta::prompt::MessagePrompt(warning, question, true).prompt())
        {
            return cancelled;
        }
    }

    auto request = qvki::createRequest(qvki::jobs::Format, requestTypes::Method, true, identifier);
    qvki::addPropertyValue(*request, format::properties::Type(), eraseType);
    // The result can be dropped because with ValueCheck::NONE addPropertyValues returns null in
    // every case. The values travel as typed, without a check here.
    addPropertyValues(*request, parsed,
                      {format::properties::SecureEraseSetting(), format::properties::LBAFormat(),
                       format::properties::ProtectionInformation(), format::properties::MetadataSettings()},
                      ValueCheck::NONE);
    // Force is sent in every request, as text. It reflects the option and not the answer to the
    // prompt: a user who confirms by hand still sends "false".
    qvki::addPropertyValue(*request, format::properties::Force(), force ? "true" : "false");

    bool namespaceGiven = false;
    const std::string namespaceId = parsed.getTargetValue(TARGET_NAMESPACE_OPTIONAL.name, &namespaceGiven);
    if (namespaceGiven)
    {
        // This check comes after the prompt but before the send. Returning here discards the local
        // request, so a mistyped ID does not turn into a format without a namespace ID.
        if (!isNamespaceNumber(namespaceId))
        {
            return OrvexSSDFeature::errorResult(
                exit_codes::INVALID_VALUE,
                "Invalid value for -namespace target. The value must be a valid namespace ID or "
                "0xFFFFFFFF.");
        }
        qvki::addPropertyValue(*request, format::properties::NamespaceId(), namespaceId);
    }

    // The note goes to the log stream, apart from the command's result, and std::endl flushes it
    // so that it is visible while the long exchange below is still running.
    std::clog << note << "(This can take several minutes to complete)" << std::endl;

    return sendAndConvert(*request);
}

// Carries out create, delete, attach and detach with one NamespaceManagement job, told apart by
// the Action property. As in eraseDrive, a failed target check or a declined prompt returns before
// the request is built. The optional parts are then added if given, and the answer is converted by
// sendAndConvert.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::manageNamespace(const std::string& action,
                                                            const cli::framework::ParsedCommand& parsed)
{
    const bool force = hasOption(parsed, cli::framework::OPTION_FORCE);

    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD_REQUIRED, identifier))
    {
        return failure;
    }

    // Only a delete without the force option stops to ask; create, attach and detach go straight
    // on to the request.
    if (action == namespaces::actions::DELETE_ACTION && !force)
    {
        const zemta::prompt::MessagePrompt prompt("WARNING! You have selected to delete the namespace!",
                                                  "Proceed with the delete?", true);
        if (ResultPtr cancelled = prompt.prompt())
        {
            return cancelled;
        }
    }

    auto request =
        qvki::createRequest(qvki::jobs::NamespaceManagement, requestTypes::Method, true, identifier);
    qvki::addPropertyValue(*request, namespaces::properties::Action(), action);
    // Among the namespace commands, addEraseCommands gives these properties to CreateNamespace
    // alone. A property that was not given is skipped, so the list can be shared by all four
    // actions. The result is null in every case, as no type check is asked for.
    addPropertyValues(*request, parsed,
                      {namespaces::properties::Size(), namespaces::properties::LBAFormat(),
                       namespaces::properties::ProtectionInformation()},
                      ValueCheck::NONE);
    const auto multiPath = namespaces::properties::MultiPathIoCapabilities();
    bool multiPathGiven = false;
    const std::string multiPathValue = parsed.getPropertyValue(multiPath.getName(), &multiPathGiven);
    qvki::addPropertyValue(*request, multiPath, multiPathGiven ? multiPathValue : "0");

    bool namespaceGiven = false;
    const std::string namespaceId = parsed.getTargetValue(TARGET_NAMESPACE_REQUIRED.name, &namespaceGiven);
    if (namespaceGiven)
    {
        qvki::addPropertyValue(*request, namespaces::properties::NamespaceId(), namespaceId);
    }

    bool controllerGiven = false;
    const std::string controllerId =
        parsed.getTargetValue(TARGET_NVMECONTROLLER_OPTIONAL.name, &controllerGiven);
    if (controllerGiven)
    {
        // A controller ID must be plain decimal digits: "12" is added to the request, while "0x1"
        // ends the command with INVALID_VALUE before anything is sent.
        if (!qvk::core::strings::isDigits(controllerId))
        {
            return OrvexSSDFeature::errorResult(
                exit_codes::INVALID_VALUE,
                "Invalid value for -nvmecontroller target. The value must be an integer.");
        }
        qvki::addPropertyValue(*request, namespaces::properties::NVMeControllerID(), controllerId);
    }

    return sendAndConvert(*request);
}

} // namespace orvexssd
} // namespace zemta
