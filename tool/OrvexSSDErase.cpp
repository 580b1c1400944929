// The drive feature's destructive layout commands: delete, NVMe format and namespace management.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/features/FeatureConstants.h"
#include "qvk/features/FormatProperties.h"
#include "qvk/features/NamespaceManagementProperties.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"
#include "tool/MessagePrompt.h"
#include "tool/OrvexSSDTargets.h"

#include <cstdint>
#include <iostream>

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
// Adds the definition with the command's property of its key, as typed, when one is given.
void addGivenProperty(qvk::core::xml::XmlObject& request, const cli::framework::ParsedCommand& parsed,
                      const qvk::core::Attribute& definition)
{
    auto given = parsed.properties.find(definition.getName());
    if (given != parsed.properties.end())
    {
        qvki::addPropertyValue(request, definition, given->second);
    }
}

// Decimal digits, or hexadecimal digits after an optional "0x"; the bare prefix and "" are no number.
bool isNamespaceNumber(const std::string& value)
{
    if (qvk::core::strings::isDigits(value))
    {
        return true;
    }
    const bool prefixed = value.size() >= 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
    return value.size() > (prefixed ? 2u : 0u) && qvk::core::strings::isHex(value);
}

bool hasOption(const cli::framework::ParsedCommand& parsed, const cli::framework::CommandPart& option)
{
    return parsed.options.find(option.name) != parsed.options.end();
}
} // namespace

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
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD_REQUIRED, identifier))
    {
        return failure;
    }

    if (!force)
    {
        if (ResultPtr cancelled = zemta::prompt::MessagePrompt(warning, question, true).prompt())
        {
            return cancelled;
        }
    }

    auto request = qvki::createRequest(qvki::jobs::Format, requestTypes::Method, true, identifier);
    qvki::addPropertyValue(*request, format::properties::Type(), eraseType);
    for (const auto& definition :
         {format::properties::SecureEraseSetting(), format::properties::LBAFormat(),
          format::properties::ProtectionInformation(), format::properties::MetadataSettings()})
    {
        addGivenProperty(*request, parsed, definition);
    }
    qvki::addPropertyValue(*request, format::properties::Force(), force ? "true" : "false");

    auto namespaceTarget = parsed.targets.find(TARGET_NAMESPACE_OPTIONAL.name);
    if (namespaceTarget != parsed.targets.end())
    {
        if (!isNamespaceNumber(namespaceTarget->second))
        {
            return OrvexSSDFeature::errorResult(
                8, "Invalid value for -namespace target. The value must be a valid namespace ID or "
                   "0xFFFFFFFF.");
        }
        qvki::addPropertyValue(*request, format::properties::NamespaceId(), namespaceTarget->second);
    }

    std::clog << note << "(This can take several minutes to complete)" << std::endl;

    AnswerPtr answer;
    if (ResultPtr failure = sendRequest(*request, answer))
    {
        return failure;
    }
    return convertResponse(*answer);
}

OrvexSSDFeature::ResultPtr OrvexSSDFeature::manageNamespace(const std::string& action,
                                                            const cli::framework::ParsedCommand& parsed)
{
    const bool force = hasOption(parsed, cli::framework::OPTION_FORCE);

    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD_REQUIRED, identifier))
    {
        return failure;
    }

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
    for (const auto& definition : {namespaces::properties::Size(), namespaces::properties::LBAFormat(),
                                   namespaces::properties::ProtectionInformation()})
    {
        addGivenProperty(*request, parsed, definition);
    }
    const auto multiPath = namespaces::properties::MultiPathIoCapabilities();
    auto multiPathGiven = parsed.properties.find(multiPath.getName());
    qvki::addPropertyValue(*request, multiPath,
                           multiPathGiven != parsed.properties.end() ? multiPathGiven->second : "0");

    auto namespaceTarget = parsed.targets.find(TARGET_NAMESPACE_REQUIRED.name);
    if (namespaceTarget != parsed.targets.end())
    {
        qvki::addPropertyValue(*request, namespaces::properties::NamespaceId(), namespaceTarget->second);
    }

    auto controllerTarget = parsed.targets.find(TARGET_NVMECONTROLLER_OPTIONAL.name);
    if (controllerTarget != parsed.targets.end())
    {
        if (!qvk::core::strings::isDigits(controllerTarget->second))
        {
            return OrvexSSDFeature::errorResult(
                8, "Invalid value for -nvmecontroller target. The value must be an integer.");
        }
        qvki::addPropertyValue(*request, namespaces::properties::NVMeControllerID(),
                               controllerTarget->second);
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
