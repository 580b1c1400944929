// The drive feature's answer conversion: the result of an answer and the statuses of its output.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/core/xml/XmlMessage.h"
#include "tool/ExitCodes.h"
#include "tool/OrvexSSDAnswer.h"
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
using answer::attributeValue;
using answer::findOutputObject;
using answer::hasCategory;

// Turns each backslash into two, for property names and attribute-list texts. Plain property
// values do not pass through here; convertOutputObject inserts them as the answer gives them.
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

// Works on the tree in place, so whoever uses the same tree later no longer finds these
// properties. The root may be a single object or a message that holds several; any other element
// is left as it is.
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

} // namespace

// Text that does not parse gives an empty result without an error code, the same as an answer
// without an output object. An empty result therefore does not tell a caller that the job
// succeeded.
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
    // Has to run before the conversion, which shows each property it finds on an object that is no
    // status.
    removeHiddenProperties(root);

    const xml::XmlObject* output = findOutputObject(root);
    if (output == nullptr)
    {
        return std::make_unique<cli::framework::ObjectResult>();
    }
    return convertOutputObject(*output);
}

// Converts one object and, by calling itself, the objects below it. Its own description comes
// first, then its properties, then its children. An error code found in a nested object is carried
// up, so the outermost result shows whether a status anywhere on the converted path failed.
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
        // The comparisons below use the shown name, which includes the description: a property
        // counts as Message or Code only when it has no description.
        const std::string propertyName = shownName(*property);
        const std::string& value = attributeValue(*property, xmltags::Value);

        // A status object shows just its message, under the name "Status". Its other properties
        // are not inserted.
        if (isStatus)
        {
            if (qvk::core::strings::equals(propertyName, "Message", true))
            {
                result->insert("Status", value);
            }
            else if (qvk::core::strings::equals(propertyName, "Code", true) && value != "0")
            {
                // The result gets the tool's own exit code, not the number from the answer. The
                // test is on text, so "0" passes while "00" or an empty value counts as an error.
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
            // A sorted map, so the entries go into the group by name, whatever order the attribute
            // list has.
            std::map<std::string, std::string> texts;
            auto attributes = qvk::core::XmlConverter::toAttributeList(*child);
            // Without a readable attribute list the group stays empty but is still inserted under
            // its key.
            if (attributes)
            {
                for (const auto& entry : *attributes)
                {
                    std::string text = doubleBackslashes(entry.second.getValueAsString());
                    // The description of an attribute serves as its unit: the value 35 with the
                    // description "C" is shown as "35 C".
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
            // release gives the group up, so nothing in this function frees it or may use it after
            // this call.
            result->insert(attributeValue(*child, xmltags::Key), group.release());
            continue;
        }

        auto nested = convertOutputObject(*child);
        // Read before nested is released below. A child that succeeded does not reset the code an
        // earlier child has set.
        if (nested->getErrorCode() != exit_codes::SUCCESS)
        {
            result->setErrorCode(nested->getErrorCode());
        }
        std::string childName = attributeValue(*child, xmltags::Name);
        const std::string key = attributeValue(*child, xmltags::Key);
        // The key tells children of the same name apart: name "Drive" with key "1" becomes "Drive
        // 1", and without a key the name stands alone.
        if (!key.empty())
        {
            childName += " " + key;
        }
        result->insert(childName, nested.release());
    }
    return result;
}

// Returns null when no failing status was found, and also when the text does not parse; null alone
// does not prove that there was an answer.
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
    // EVERY_LEVEL searches the output object and what lies below it, apart from attribute lists.
    // The other scope looks only at the direct children, so a failing status inside one drive's
    // object does not fail the whole answer; dumpLog relies on this to judge each drive by itself.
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
                // The first failing status in the order of the answer is the one reported.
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
    // Collects the parts of the error text from the one failing object. If a name occurs more than
    // once, Category and Message keep the last value.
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
            // Keeps the first code that is not "0": with the values "0", "5" and "7" it is "5".
            code = value;
        }
        else if (qvk::core::strings::equals(name, "Message", true))
        {
            message = value;
        }
    }
    // The message is preferred. Without one, category 2 and code 5 give "Category = 2 Code = 5".
    if (message.empty())
    {
        return errorResult(exit_codes::INTERFACE_ERROR, "Category = " + category + " Code = " + code);
    }
    return errorResult(exit_codes::INTERFACE_ERROR, message);
}

} // namespace orvexssd
} // namespace zemta
