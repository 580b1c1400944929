// The drive feature's identify, firmware update and log dump commands.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/features/FeatureConstants.h"
#include "qvk/features/GPLProperties.h"
#include "qvk/features/IdentifyProperties.h"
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
namespace structures = qvk::features::identify::nvme::structures;
namespace gpl = qvk::features::gpl::properties;

namespace
{
// Where the host platform lists the solid-state drive firmware certified for vSAN.
const std::string VSAN_COMPATIBILITY_ADDRESS =
    "https://www.vmware.com/resources/compatibility/search.php?deviceCategory=vsanssd";

const std::string UPDATE_QUESTION = "Proceed with the update?";

void addStructure(qvk::core::xml::XmlObject& request, std::uint8_t structure, const std::string& namespaceId)
{
    qvki::addPropertyValue(request, qvk::features::identify::properties::ControllerNamespaceStructure(),
                           qvk::core::strings::toString(structure));
    qvki::addPropertyValue(request, qvk::features::identify::properties::NamespaceId(), namespaceId);
}
} // namespace

OrvexSSDFeature::ResultPtr OrvexSSDFeature::identifyDevice(bool controllerList,
                                                           const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(qvki::jobs::Identify, requestTypes::Method, true, identifier);
    auto namespaceTarget = parsed.targets.find(TARGET_NAMESPACE_IDENTIFY.name);
    const bool namespaceGiven = namespaceTarget != parsed.targets.end();

    if (controllerList)
    {
        if (!namespaceGiven)
        {
            addStructure(*request, structures::ALL_CONTROLLERS, "0");
        }
        else if (qvk::core::strings::isDigits(namespaceTarget->second))
        {
            addStructure(*request, structures::CONTROLLERS_ATTACHED_TO_NSID, namespaceTarget->second);
        }
        else
        {
            return OrvexSSDFeature::errorResult(
                8, "Invalid value for -namespace target. The value must be a valid namespace ID.");
        }
    }
    else if (parsed.targets.find(TARGET_NVMECONTROLLER_FLAG.name) != parsed.targets.end())
    {
        if (namespaceGiven)
        {
            return OrvexSSDFeature::errorResult(
                8, "Conflicting targets provided. Please specify -nvmecontroller or -namespace, not both.");
        }
        addStructure(*request, structures::CONTROLLER_DATA, "0");
    }
    else if (namespaceGiven)
    {
        const std::string& value = namespaceTarget->second;
        if (qvk::core::strings::equals(value, "allocated", true))
        {
            addStructure(*request, structures::ALLOCATED_NAMESPACE_LIST, "0");
        }
        else if (qvk::core::strings::equals(value, "attached", true))
        {
            addStructure(*request, structures::ATTACHED_NAMESPACE_LIST, "0");
        }
        else if (qvk::core::strings::isDigits(value))
        {
            addStructure(*request, structures::NAMESPACE_DATA_WITH_NSID, value);
        }
        else
        {
            // Sending a plain identify would show data the user did not ask for.
            return OrvexSSDFeature::errorResult(
                8, "Invalid value for -namespace target. The value must be a valid namespace ID.");
        }
    }

    AnswerPtr answer;
    if (ResultPtr failure = sendRequest(*request, answer))
    {
        return failure;
    }
    return convertResponse(*answer);
}

OrvexSSDFeature::ResultPtr OrvexSSDFeature::updateFirmware(const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD_REQUIRED, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(qvki::jobs::FirmwareUpdate, requestTypes::Method, true, identifier);

    if (parsed.options.find(cli::framework::OPTION_FORCE.name) == parsed.options.end())
    {
        const zemta::prompt::MessagePrompt prompts[] = {
            {"WARNING! You have selected to update the drives firmware! ", UPDATE_QUESTION, true},
            {"WARNING! If relevant, please check " + VSAN_COMPATIBILITY_ADDRESS +
                 " for vSAN certification of firmware before updating. ",
             UPDATE_QUESTION, true},
        };
        for (const auto& prompt : prompts)
        {
            if (ResultPtr cancelled = prompt.prompt())
            {
                return cancelled;
            }
        }
    }

    std::clog << "Updating firmware..." << std::endl;

    AnswerPtr answer;
    if (ResultPtr failure = sendRequest(*request, answer))
    {
        return failure;
    }
    return convertResponse(*answer);
}

OrvexSSDFeature::ResultPtr OrvexSSDFeature::dumpLog(const std::string& jobName,
                                                    const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(jobName, requestTypes::Method, true, identifier);

    std::string destination;
    auto destinationOption = parsed.options.find(cli::framework::OPTION_DESTINATION.name);
    if (destinationOption != parsed.options.end())
    {
        destination = destinationOption->second;
    }
    if (!destination.empty() && identifier.empty())
    {
        return OrvexSSDFeature::errorResult(8,
                                            "-destination can only be used when one -orvexssd is selected.");
    }

    auto logAddress = parsed.targets.find(TARGET_GPL.name);
    if (logAddress != parsed.targets.end())
    {
        qvk::core::Attribute address(gpl::LogAddress());
        if (address.setValueFromString(logAddress->second).getCode() != 0)
        {
            return OrvexSSDFeature::errorResult(8, "Invalid log address given " + logAddress->second);
        }
        qvki::addPropertyValue(*request, gpl::LogAddress(), logAddress->second);

        if (ResultPtr failure =
                addCheckedPropertyValues(*request, parsed, {gpl::PageNum(), gpl::SectorCount()}))
        {
            return failure;
        }
    }

    AnswerPtr answer;
    if (ResultPtr failure = sendRequest(*request, answer))
    {
        return failure;
    }
    return writeOutputToFile(*answer, destination);
}

} // namespace orvexssd
} // namespace zemta
