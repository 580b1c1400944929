// The drive feature's show and set commands.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/features/EyeDiagramProperties.h"
#include "qvk/features/SMARTProperties.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"
#include "tool/OrvexSSDConstants.h"
#include "tool/OrvexSSDTargets.h"

#include <iostream>

namespace zemta
{
namespace orvexssd
{

namespace qvki = qvk::interfaces::qvki;
namespace requestTypes = qvk::interfaces::qvki::xml::tags::types;

OrvexSSDFeature::ResultPtr OrvexSSDFeature::showProperties(const std::string& jobName,
                                                           const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(jobName, requestTypes::GetProperties, true, identifier);

    std::vector<std::string> names;
    if (jobName == qvki::jobs::OrvexSSD)
    {
        names = DEFAULT_SHOW_PROPERTIES;
    }
    auto display = parsed.options.find(cli::framework::OPTION_DISPLAY.name);
    if (display != parsed.options.end())
    {
        names = qvk::core::strings::split(display->second, ",");
    }
    if (parsed.options.find(cli::framework::OPTION_ALL.name) == parsed.options.end())
    {
        for (const auto& propertyName : names)
        {
            qvki::addProperty(*request, qvk::core::Attribute(propertyName, "", qvk::core::types::string()));
        }
    }

    auto smart = parsed.targets.find(TARGET_SMART.name);
    if (smart != parsed.targets.end() && !smart->second.empty())
    {
        qvki::addPropertyValue(*request, qvk::features::smart::properties::ID(), smart->second);
    }

    if (ResultPtr failure = addCheckedPropertyValues(*request, parsed,
                                                     {qvk::features::eye_diagram::properties::Group(),
                                                      qvk::features::eye_diagram::properties::Lane()}))
    {
        return failure;
    }

    AnswerPtr answer;
    if (ResultPtr failure = sendRequest(*request, answer))
    {
        return failure;
    }
    return convertResponse(*answer);
}

OrvexSSDFeature::ResultPtr OrvexSSDFeature::setProperty(const qvk::core::Attribute& definition,
                                                        const std::string& jobName,
                                                        const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD_REQUIRED, identifier))
    {
        return failure;
    }

    const std::string key = definition.getName();
    auto given = parsed.properties.find(key);
    if (given == parsed.properties.end())
    {
        return OrvexSSDFeature::errorResult(7, "Property not found: " + key);
    }
    if (given->second.empty())
    {
        return OrvexSSDFeature::errorResult(8, "Must specify a value for the given property: " + key);
    }

    auto prompt = PROPERTY_PROMPTS.find(key);
    if (prompt != PROPERTY_PROMPTS.end())
    {
        if (prompt->second.isConfirmationRequired())
        {
            if (ResultPtr cancelled = prompt->second.prompt())
            {
                return cancelled;
            }
        }
        else
        {
            std::clog << prompt->second.getMessage() << std::endl;
        }
    }

    auto request = qvki::createRequest(jobName, requestTypes::SetProperty, true, identifier);

    qvk::core::Attribute value(definition);
    if (value.setValueFromString(given->second).getCode() != 0)
    {
        return OrvexSSDFeature::errorResult(8, "Invalid value given for " + key);
    }
    qvki::addProperty(*request, value);

    qvk::core::Status status;
    AnswerPtr answer;
    if (ResultPtr failure = sendRequest(*request, answer, status))
    {
        return failure;
    }
    if (ResultPtr failure = checkOutputStatuses(*answer))
    {
        return failure;
    }

    std::string text = "Set " + key + " successful.";
    if (!status.getMessage().empty())
    {
        text += " " + status.getMessage();
    }
    return std::make_unique<cli::framework::SimpleResult>(text);
}

} // namespace orvexssd
} // namespace zemta
