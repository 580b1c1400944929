// The drive feature's answer conversion and dump files.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Files.h"
#include "qvk/core/Payload.h"
#include "qvk/core/Strings.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/core/xml/XmlMessage.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "tool/ExitCodes.h"
#include "tool/OrvexSSDConstants.h"

#include <limits>
#include <map>
#include <set>

namespace zemta
{
namespace orvexssd
{

namespace xml = qvk::core::xml;
namespace xmltags = qvk::core::xml::tags;

namespace
{
using ObjectList = std::vector<std::unique_ptr<xml::XmlObject>>;

// The attribute's value where it is stored; an empty text when it is absent.
const std::string& attributeValue(const xml::XmlElement& element, const std::string& key)
{
    static const std::string none;
    const auto found = element.attributes.find(key);
    return found == element.attributes.end() ? none : found->second;
}

bool hasCategory(const xml::XmlElement& element, const std::string& category)
{
    return qvk::core::strings::equals(attributeValue(element, xmltags::Category), category, true);
}

std::string doubleBackslashes(std::string text)
{
    qvk::core::strings::replaceAll(text, "\\", "\\\\");
    return text;
}

// A property's name as the result shows it: backslashes doubled, " - " and the description appended.
std::string shownName(const xml::XmlProperty& property)
{
    std::string name = doubleBackslashes(attributeValue(property, xmltags::Name));
    const std::string& description = attributeValue(property, xmltags::Description);
    if (!description.empty())
    {
        name += " - " + description;
    }
    return name;
}

// A status object whose Code text is not exactly "0" fails the conversion.
bool isFailingStatus(const xml::XmlObject& object)
{
    if (!hasCategory(object, qvk::core::xml::categories::Status))
    {
        return false;
    }
    for (const auto& property : object.properties)
    {
        if (qvk::core::strings::equals(shownName(*property), "Code", true) &&
            property->getAttribute(xmltags::Value) != "0")
        {
            return true;
        }
    }
    return false;
}

// The first failing status object below the object, in the order the conversion visits them;
// null when there is none.
const xml::XmlObject* failingStatus(const xml::XmlObject& object)
{
    if (isFailingStatus(object))
    {
        return &object;
    }
    for (const auto& child : object.objects)
    {
        if (hasCategory(*child, qvk::core::xml::categories::AttributeList))
        {
            continue;
        }
        if (const xml::XmlObject* found = failingStatus(*child))
        {
            return found;
        }
    }
    return nullptr;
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

// A name taken from answer data, made safe as part of one file name: separators and control
// characters become "_".
std::string safeNamePart(std::string text)
{
    for (char& c : text)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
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

    const std::string& description = attributeValue(object, xmltags::Description);
    if (!description.empty())
    {
        result->insert(description, attributeValue(object, xmltags::Value));
    }

    const bool isStatus = hasCategory(object, qvk::core::xml::categories::Status);
    for (const auto& property : object.properties)
    {
        const std::string propertyName = shownName(*property);
        const std::string& value = attributeValue(*property, xmltags::Value);

        if (isStatus)
        {
            if (qvk::core::strings::equals(propertyName, "Message", true))
            {
                result->insert("Status", value);
            }
            else if (qvk::core::strings::equals(propertyName, "Code", true) && value != "0")
            {
                result->setErrorCode(exit_codes::INTERFACE_ERROR);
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
            result->insert(attributeValue(*child, xmltags::Key), group.release());
            continue;
        }

        auto nested = convertOutputObject(*child);
        if (nested->getErrorCode() != exit_codes::SUCCESS)
        {
            result->setErrorCode(nested->getErrorCode());
        }
        std::string childName = attributeValue(*child, xmltags::Name);
        const std::string key = attributeValue(*child, xmltags::Key);
        if (!key.empty())
        {
            childName += " " + key;
        }
        result->insert(childName, nested.release());
    }
    return result;
}

OrvexSSDFeature::ResultPtr OrvexSSDFeature::checkOutputStatuses(const std::string& answer, StatusScope scope)
{
    auto root = qvk::core::XmlConverter::toXml(answer);
    return root ? checkOutputStatuses(*root, scope) : nullptr;
}

OrvexSSDFeature::ResultPtr OrvexSSDFeature::checkOutputStatuses(const xml::XmlElement& root,
                                                                StatusScope scope)
{
    const xml::XmlObject* output = findOutputObject(root);
    if (output == nullptr)
    {
        return nullptr;
    }
    const xml::XmlObject* failing = nullptr;
    if (scope == StatusScope::EVERY_LEVEL)
    {
        failing = failingStatus(*output);
    }
    else
    {
        for (const auto& child : output->objects)
        {
            if (isFailingStatus(*child))
            {
                failing = child.get();
                break;
            }
        }
    }
    if (failing == nullptr)
    {
        return nullptr;
    }
    std::string category;
    std::string code;
    std::string message;
    for (const auto& property : failing->properties)
    {
        const std::string name = shownName(*property);
        const std::string value = property->getAttribute(xmltags::Value);
        if (qvk::core::strings::equals(name, "Category", true))
        {
            category = value;
        }
        else if (qvk::core::strings::equals(name, "Code", true) && value != "0" && code.empty())
        {
            code = value;
        }
        else if (qvk::core::strings::equals(name, "Message", true))
        {
            message = value;
        }
    }
    if (message.empty())
    {
        return errorResult(exit_codes::INTERFACE_ERROR, "Category = " + category + " Code = " + code);
    }
    return errorResult(exit_codes::INTERFACE_ERROR, message);
}

namespace
{
// Writes the first payload property of one drive's object to the destination, unless an earlier
// entry of the same dump was written there.
OrvexSSDFeature::ResultPtr writePayload(const xml::XmlObject& drive, const std::string& logName,
                                        const std::string& destination, std::set<std::string>& written)
{
    const xml::XmlProperty* payload = nullptr;
    for (const auto& property : drive.properties)
    {
        if (hasCategory(*property, qvk::core::xml::categories::Payload))
        {
            payload = property.get();
            break;
        }
    }
    if (payload == nullptr)
    {
        return OrvexSSDFeature::errorResult(exit_codes::NO_ANSWER, "No Payload data found");
    }

    const std::string failed = "Failed to write " + logName + " data to " + destination;
    if (written.count(destination) != 0)
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed +
                                                ": an earlier entry of this dump was written to that file");
    }
    // Checked and decoded before any file is touched, so a refused payload leaves an existing file as it was.
    const std::string& hex = attributeValue(*payload, xmltags::Value);
    if (hex.empty())
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN, failed);
    }
    if (hex.size() % 2 != 0 || hex.size() / 2 > std::numeric_limits<std::uint32_t>::max())
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed +
                                                ": the payload is not an even number of hexadecimal digits");
    }
    qvk::core::Payload bytes(static_cast<std::uint32_t>(hex.size() / 2));
    if (bytes.getData() == nullptr)
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed + ": not enough memory for the payload");
    }
    if (!qvk::core::strings::hexToBytes(hex.data(), bytes.getSize(), bytes.getData()))
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed +
                                                ": the payload is not an even number of hexadecimal digits");
    }
    if (!qvk::core::files::writeFile(destination, bytes, false))
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN, failed);
    }
    written.insert(destination);
    return std::make_unique<cli::framework::SimpleResult>("Successfully written " + logName + " data to " +
                                                          destination);
}
} // namespace

OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::writeOutputToFile(const std::string& answer,
                                                                    const std::string& destination)
{
    auto parsed = qvk::core::XmlConverter::toXml(answer);
    if (!parsed)
    {
        return std::make_unique<cli::framework::ObjectResult>();
    }
    return writeOutputToFile(*parsed, destination);
}

OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::writeOutputToFile(const xml::XmlElement& root,
                                                                    const std::string& destination)
{
    auto result = std::make_unique<cli::framework::ObjectResult>();
    const xml::XmlObject* output = findOutputObject(root);
    if (output == nullptr)
    {
        return result;
    }
    // A status object beside the drives is judged by checkOutputStatuses, not written.
    std::vector<const xml::XmlObject*> drives;
    for (const auto& child : output->objects)
    {
        if (!hasCategory(*child, qvk::core::xml::categories::Status))
        {
            drives.push_back(child.get());
        }
    }
    const bool severalDrives = drives.size() > 1;
    std::set<std::string> written;

    for (const xml::XmlObject* drive : drives)
    {
        const std::string& logName = attributeValue(*drive, xmltags::Name);
        const std::string& key = attributeValue(*drive, xmltags::Key);
        const std::string namePart = safeNamePart(logName);
        const std::string keyPart = safeNamePart(key);

        bool nameRefused = false;
        std::string file = destination;
        if (destination.empty())
        {
            nameRefused = isRefusedNamePart(namePart) || isRefusedNamePart(keyPart);
            file = namePart + "_" + keyPart + ".bin";
        }
        else if (severalDrives)
        {
            nameRefused = isRefusedNamePart(keyPart);
            file = withSuffix(destination, keyPart);
        }

        ResultPtr outcome;
        qvk::core::Status driveStatus;
        if (nameRefused)
        {
            outcome = OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                                   "Failed to write " + logName +
                                                       " data: the answer gives no usable file name");
        }
        else
        {
            outcome = checkResponseStatus(*drive, driveStatus);
        }
        if (!outcome)
        {
            outcome = writePayload(*drive, logName, file, written);
        }
        // The entry names the drive as the answer does; only the file name is made safe.
        result->insert(logName + "_" + key, outcome->outputText());
    }
    return result;
}

} // namespace orvexssd
} // namespace zemta
