// The drive feature's answer conversion and dump files.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Files.h"
#include "qvk/core/Payload.h"
#include "qvk/core/Strings.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/core/xml/XmlMessage.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "tool/OrvexSSDConstants.h"

#include <map>

namespace zemta
{
namespace orvexssd
{

namespace xml = qvk::core::xml;
namespace xmltags = qvk::core::xml::tags;

namespace
{
using ObjectList = std::vector<std::unique_ptr<xml::XmlObject>>;

// The value of an attribute, "" when it is absent, read in place.
const std::string& attributeOf(const xml::XmlElement& element, const std::string& key)
{
    static const std::string absent;
    auto found = element.attributes.find(key);
    return found == element.attributes.end() ? absent : found->second;
}

bool hasCategory(const xml::XmlElement& element, const std::string& category)
{
    return qvk::core::strings::equals(attributeOf(element, xmltags::Category), category, true);
}

std::string doubleBackslashes(std::string text)
{
    qvk::core::strings::replaceAll(text, "\\", "\\\\");
    return text;
}

// The child objects of an answer root; none for a root that holds no objects.
const ObjectList* childObjects(const xml::XmlElement& root)
{
    if (const auto* object = dynamic_cast<const xml::XmlObject*>(&root))
    {
        return &object->objects;
    }
    if (const auto* message = dynamic_cast<const xml::XmlMessage*>(&root))
    {
        return &message->objects;
    }
    return nullptr;
}

const xml::XmlObject* findOutputObject(const xml::XmlElement& root)
{
    const ObjectList* objects = childObjects(root);
    if (objects == nullptr)
    {
        return nullptr;
    }
    for (const auto& object : *objects)
    {
        if (hasCategory(*object, qvk::core::xml::categories::Output))
        {
            return object.get();
        }
    }
    return nullptr;
}

void removeHiddenProperties(xml::XmlElement& root)
{
    if (auto* object = dynamic_cast<xml::XmlObject*>(&root))
    {
        object->removeProperties(HIDDEN_PROPERTIES);
    }
    else if (auto* message = dynamic_cast<xml::XmlMessage*>(&root))
    {
        for (auto& child : message->objects)
        {
            child->removeProperties(HIDDEN_PROPERTIES);
        }
    }
}

// A name taken from answer data, made safe as part of one file name.
std::string safeNamePart(std::string text)
{
    for (char& c : text)
    {
        if (c == '/' || c == '\\' || c == '\0')
        {
            c = '_';
        }
    }
    return text;
}

bool isRefusedNamePart(const std::string& text)
{
    return text.empty() || text == "." || text == "..";
}

// The destination with "_" and the suffix put before the extension of its file name.
std::string withSuffix(const std::string& destination, const std::string& suffix)
{
    const std::size_t slash = destination.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = destination.rfind('.');
    if (dot != std::string::npos && dot > nameStart)
    {
        return destination.substr(0, dot) + "_" + suffix + destination.substr(dot);
    }
    return destination + "_" + suffix;
}

} // namespace

OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::convertResponse(const std::string& answer)
{
    auto parsed = qvk::core::XmlConverter::toXml(answer);
    if (!parsed)
    {
        return std::make_unique<cli::framework::ObjectResult>();
    }
    return convertResponse(*parsed);
}

OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::convertResponse(xml::XmlElement& root)
{
    removeHiddenProperties(root);

    const xml::XmlObject* output = findOutputObject(root);
    if (output == nullptr)
    {
        return std::make_unique<cli::framework::ObjectResult>();
    }
    return convertOutputObject(*output);
}

OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::convertOutputObject(const xml::XmlObject& object)
{
    auto result = std::make_unique<cli::framework::ObjectResult>();

    const std::string& description = attributeOf(object, xmltags::Description);
    if (!description.empty())
    {
        result->insert(description, attributeOf(object, xmltags::Value));
    }

    const bool isStatus = hasCategory(object, qvk::core::xml::categories::Status);
    for (const auto& property : object.properties)
    {
        std::string propertyName = doubleBackslashes(attributeOf(*property, xmltags::Name));
        const std::string& propertyDescription = attributeOf(*property, xmltags::Description);
        if (!propertyDescription.empty())
        {
            propertyName += " - " + propertyDescription;
        }
        const std::string& value = attributeOf(*property, xmltags::Value);

        if (isStatus)
        {
            if (qvk::core::strings::equals(propertyName, "Message", true))
            {
                result->insert("Status", value);
            }
            else if (qvk::core::strings::equals(propertyName, "Code", true) && value != "0")
            {
                result->setErrorCode(3);
            }
            continue;
        }
        result->insert(propertyName, value);
    }

    for (const auto& child : object.objects)
    {
        if (hasCategory(*child, qvk::core::xml::categories::AttributeList))
        {
            auto group = std::make_unique<cli::framework::ObjectResult>();
            std::map<std::string, std::string> texts;
            auto attributes = qvk::core::XmlConverter::toAttributeList(*child);
            if (attributes)
            {
                for (const auto& entry : *attributes)
                {
                    std::string text = doubleBackslashes(entry.second.getValueAsString());
                    const std::string unit = entry.second.getDescription();
                    if (!unit.empty())
                    {
                        text += " " + unit;
                    }
                    texts[entry.first] = text;
                }
            }
            for (const auto& text : texts)
            {
                group->insert(text.first, text.second);
            }
            result->insert(attributeOf(*child, xmltags::Key), group.release());
            continue;
        }

        auto nested = convertOutputObject(*child);
        if (nested->getErrorCode() != 0)
        {
            result->setErrorCode(nested->getErrorCode());
        }
        std::string childName = attributeOf(*child, xmltags::Name);
        const std::string key = attributeOf(*child, xmltags::Key);
        if (!key.empty())
        {
            childName += " " + key;
        }
        result->insert(childName, nested.release());
    }
    return result;
}

OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::writeOutputToFile(const std::string& answer,
                                                                    std::string& destination)
{
    auto parsed = qvk::core::XmlConverter::toXml(answer);
    if (!parsed)
    {
        return std::make_unique<cli::framework::ObjectResult>();
    }
    return writeOutputToFile(*parsed, destination);
}

OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::writeOutputToFile(const xml::XmlElement& root,
                                                                    std::string& destination)
{
    auto result = std::make_unique<cli::framework::ObjectResult>();
    const bool destinationGiven = !destination.empty();
    const std::string givenDestination = destination;

    const xml::XmlObject* output = findOutputObject(root);
    if (output == nullptr)
    {
        return result;
    }
    const bool severalDrives = output->objects.size() > 1;

    for (const auto& drive : output->objects)
    {
        const std::string logName = drive->getAttribute(xmltags::Name);
        const std::string namePart = safeNamePart(logName);
        const std::string serialPart = safeNamePart(drive->getAttribute(xmltags::Key));
        const std::string entryName = namePart + "_" + serialPart;

        ResultPtr outcome;
        bool nameRefused = false;
        if (!destinationGiven)
        {
            nameRefused = isRefusedNamePart(namePart) || isRefusedNamePart(serialPart);
            destination = entryName + ".bin";
        }
        else if (severalDrives)
        {
            nameRefused = isRefusedNamePart(serialPart);
            destination = withSuffix(givenDestination, serialPart);
        }
        else
        {
            destination = givenDestination;
        }

        qvk::core::Status driveStatus;
        if (nameRefused)
        {
            outcome = std::make_unique<cli::framework::ErrorResult>(
                5, "Failed to write " + logName + " data: the answer gives no usable file name", "");
        }
        else
        {
            outcome = checkResponseStatus(*drive, driveStatus);
        }

        if (!outcome)
        {
            const xml::XmlProperty* payload = nullptr;
            for (const auto& property : drive->properties)
            {
                if (hasCategory(*property, qvk::core::xml::categories::Payload))
                {
                    payload = property.get();
                    break;
                }
            }
            if (payload == nullptr)
            {
                outcome = std::make_unique<cli::framework::ErrorResult>(2, "No Payload data found", "");
            }
            else
            {
                // Decoded before any file is touched: no bytes leave an existing file as it was.
                const qvk::core::Payload bytes =
                    qvk::core::strings::hexToPayload(payload->getAttribute(xmltags::Value), "");
                if (qvk::core::files::writeFile(destination, bytes, false))
                {
                    outcome = std::make_unique<cli::framework::SimpleResult>(
                        "Successfully written " + logName + " data to " + destination);
                }
                else
                {
                    outcome = std::make_unique<cli::framework::ErrorResult>(
                        5, "Failed to write " + logName + " data to " + destination, "");
                }
            }
        }
        result->insert(entryName, outcome->outputText());
    }
    return result;
}

} // namespace orvexssd
} // namespace zemta
