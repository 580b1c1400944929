// The drive feature's request exchange: target check, send, receive and status check.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/core/statuses/InterfaceStatuses.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/features/FirmwareUpdateProperties.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "tool/ExitCodes.h"
#include "tool/OrvexSSDConstants.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <iostream>

namespace zemta
{
namespace orvexssd
{

namespace xmltags = qvk::core::xml::tags;

namespace
{
// Written in upper case because resolveOrvexSSDTarget converts the target to upper case before it
// searches for this text.
const std::string PHYSICAL_DRIVE = "PHYSICALDRIVE";
// Limits both a bare index and the number after the physical drive name, so 9999 is the highest
// either can be.
const std::size_t MAX_INDEX_DIGITS = 4;
const std::size_t MAX_SERIAL_NUMBER_LENGTH = 60;

// Shared by the failures of receiveResponse that leave no usable answer: a size above the limit, a
// failed allocation and a failed or missing fetch. In the first two the reported code is still the
// buffer-size one from the size query.
OrvexSSDFeature::ResultPtr receiveError(std::int32_t lastCode)
{
    return OrvexSSDFeature::errorResult(
        exit_codes::NO_ANSWER, "QVK Interface failure receiving XML Response. QVK Interface error code = " +
                                   std::to_string(lastCode));
}
} // namespace

// Throughout the exchange a null ResultPtr means "go on", so whatever this builds stops the steps
// that receive it.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::errorResult(std::int32_t code, const std::string& message)
{
    return std::make_unique<cli::framework::ErrorResult>(code, message, "");
}

OrvexSSDFeature::ResultPtr
OrvexSSDFeature::addPropertyValues(qvk::core::xml::XmlObject& request,
                                   const cli::framework::ParsedCommand& parsed,
                                   const std::vector<qvk::core::Attribute>& definitions, ValueCheck check)
{
    for (const qvk::core::Attribute& definition : definitions)
    {
        bool given = false;
        const std::string value = parsed.getPropertyValue(definition.getName(), &given);
        if (!given)
        {
            continue;
        }
        if (check == ValueCheck::TYPE)
        {
            // The conversion is tried on a copy, so the caller's definition keeps its value. The
            // copy only serves the test; the request gets the typed text.
            qvk::core::Attribute converted(definition);
            if (converted.setValueFromString(value).getCode() != 0)
            {
                return errorResult(exit_codes::INVALID_VALUE,
                                   "Invalid " + definition.getName() + " given " + value);
            }
        }
        // Properties are added one by one, so when a later value fails its check the earlier ones
        // are already in the request. A caller that gets an error should drop the request.
        qvk::interfaces::qvki::addPropertyValue(request, definition, value);
    }
    return nullptr;
}

// Checks the form of a drive target and stores it in upper case; whether such a drive exists is
// not looked up. Null means success, which includes an optional target that was not given:
// identifier then keeps the caller's value.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::resolveOrvexSSDTarget(const cli::framework::ParsedCommand& parsed,
                                                                  const cli::framework::CommandPart& target,
                                                                  std::string& identifier)
{
    bool given = false;
    const std::string value = parsed.getTargetValue(target.name, &given);
    if (!given)
    {
        if (target.required)
        {
            return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE,
                                                target.name + " target not found.");
        }
        return nullptr;
    }
    if (value.empty() && target.valueRequired)
    {
        return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE, "Must specify an orvex ssd index.");
    }

    identifier = value;
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII input.
    std::transform(identifier.begin(), identifier.end(), identifier.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // An empty value gets this far only when the target does not require one, and it counts as
    // valid.
    if (identifier.empty())
    {
        return nullptr;
    }

    if (qvk::core::strings::isDigits(identifier))
    {
        // The length is tested, not the number: "0012" passes with 4 characters, "12345" is out of
        // range with 5.
        if (identifier.size() > MAX_INDEX_DIGITS)
        {
            return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE, "Index Out of Range.");
        }
        return nullptr;
    }

    // The name may stand anywhere in the text, so a path in front of it is accepted. What follows
    // it must be the number alone: "PHYSICALDRIVE12" leaves "12" and passes, "PHYSICALDRIVE12345"
    // leaves five digits and fails.
    const std::size_t position = identifier.find(PHYSICAL_DRIVE);
    if (position != std::string::npos)
    {
        const std::string number = identifier.substr(position + PHYSICAL_DRIVE.size());
        if (number.size() <= MAX_INDEX_DIGITS && qvk::core::strings::isDecimal(number))
        {
            return nullptr;
        }
        return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE, "Invalid Physical Drive Path");
    }

    // Anything that is neither an index nor a physical drive path is taken as a serial number, and
    // only its length is checked.
    if (identifier.size() > MAX_SERIAL_NUMBER_LENGTH)
    {
        return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE, "Invalid orvexssd target");
    }
    return nullptr;
}

// For callers that need no status details; a failing status still comes back as the error result.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::sendRequest(qvk::core::xml::XmlObject& request, AnswerPtr& answer)
{
    qvk::core::Status status;
    return sendRequest(request, answer, status);
}

// Completes the request, sends it and waits for the answer through receiveResponse. It appends to
// the caller's request, so sending the same object twice would carry these properties twice.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::sendRequest(qvk::core::xml::XmlObject& request, AnswerPtr& answer,
                                                        qvk::core::Status& status)
{
    qvk::core::Attribute products("SupportedProducts", "Supported Products",
                                  qvk::core::types::vectorOfStrings());
    products.setValue(supportedProducts);
    request.properties.push_back(qvk::core::XmlConverter::toXml(products));

    if (!FIRMWARE_MODULE_DIRS.empty())
    {
        auto folders = qvk::core::XmlConverter::toXml(
            qvk::features::firmware_update::properties::AdditionalModuleDirs());
        // The folders travel as one text: two entries "a" and "b" become "a~b".
        folders->attributes[xmltags::Value] = qvk::core::strings::join(FIRMWARE_MODULE_DIRS, "~");
        request.properties.push_back(std::move(folders));
    }

    // The text is made after the last property is appended; anything added later would not be
    // sent.
    const std::string text = qvk::core::strings::toString(request);
    if (sendFunction == nullptr)
    {
        return OrvexSSDFeature::errorResult(exit_codes::LIBRARY_OR_FRAMEWORK_FAULT,
                                            "QVK Interface not loaded");
    }

    // The library stores the job's handle here, and receiveResponse uses it to ask for the answer
    // to this request.
    std::uint64_t jobHandle = 0;
    sendFunction(text.c_str(), static_cast<std::uint32_t>(text.size()), &jobHandle);
    return receiveResponse(jobHandle, answer, status);
}

OrvexSSDFeature::ResultPtr OrvexSSDFeature::sendAndConvert(qvk::core::xml::XmlObject& request)
{
    AnswerPtr answer;
    if (ResultPtr failure = sendRequest(request, answer))
    {
        return failure;
    }
    return convertResponse(*answer);
}

// Fetches the answer in two calls, one for its size and one for its bytes, then parses it and
// checks its status. The caller's answer is set only when all of this succeeds, while status may
// already be filled when a failing status is returned.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::receiveResponse(std::uint64_t jobHandle, AnswerPtr& answer,
                                                            qvk::core::Status& status)
{
    if (receiveFunction == nullptr)
    {
        return OrvexSSDFeature::errorResult(exit_codes::LIBRARY_OR_FRAMEWORK_FAULT,
                                            "QVK Interface not loaded");
    }

    const std::int32_t bufferTooSmall = qvk::interfaces::qvki::statuses::invalidBufferSize().getCode();
    std::uint32_t size = 0;
    // With no buffer the call can only report the size, so the buffer-size code is the expected
    // outcome. Any other code, even 0, leaves fetched false and ends in receiveError.
    std::int32_t code = receiveFunction(jobHandle, nullptr, &size);

    // The answer is fetched straight into its text: a zero-filled buffer of the reported size.
    std::string text;
    bool fetched = false;
    if (code == bufferTooSmall)
    {
        // A size no answer can have is not allocated.
        if (size > MAX_ANSWER_SIZE)
        {
            std::clog << "The answer's size of " << size << " bytes is above the " << MAX_ANSWER_SIZE
                      << " bytes the tool accepts." << std::endl;
            return receiveError(code);
        }
        try
        {
            // A failed allocation throws; it is caught here so that it becomes an error result and
            // does not leave the command as an exception.
            text.assign(size, '\0');
        }
        catch (const std::exception&)
        {
            return receiveError(code);
        }
        code = receiveFunction(jobHandle, reinterpret_cast<std::uint8_t*>(&text[0]), &size);
        fetched = true;
    }

    if (code != 0 || !fetched)
    {
        return receiveError(code);
    }
    // The second call may report fewer bytes than the first. With 4096 reserved and 4000 written,
    // the 96 zero bytes left over are cut off before parsing.
    if (size < text.size())
    {
        text.resize(size);
    }

    AnswerPtr root = qvk::core::XmlConverter::toXml(std::move(text));
    if (!root)
    {
        return OrvexSSDFeature::errorResult(
            exit_codes::INVALID_ANSWER,
            "QVK Interface failure receiving XML Response. No valid data received.");
    }
    if (ResultPtr failure = checkResponseStatus(*root, status))
    {
        return failure;
    }
    answer = std::move(root);
    return nullptr;
}

// Copies the answer's status into status and turns a non-zero code into an error result. Without
// exactly one status object it returns null and leaves status as it was.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::checkResponseStatus(const qvk::core::xml::XmlElement& root,
                                                                qvk::core::Status& status)
{
    auto found =
        root.find(qvk::core::xml::XmlObject::_type, xmltags::Category, qvk::core::xml::categories::Status, 2);
    if (found.size() != 1)
    {
        return nullptr;
    }
    const auto* statusObject = dynamic_cast<const qvk::core::xml::XmlObject*>(found.front().get());
    if (statusObject == nullptr)
    {
        return nullptr;
    }

    std::string categoryText;
    std::string codeText;
    std::string message;
    // The properties may come in any order; one that is absent leaves its text empty.
    for (const auto& property : statusObject->properties)
    {
        const std::string propertyName = property->getAttribute(xmltags::Name);
        if (propertyName == "Category")
        {
            categoryText = property->getAttribute(xmltags::Value);
        }
        else if (propertyName == "Code")
        {
            codeText = property->getAttribute(xmltags::Value);
        }
        else if (propertyName == "Message")
        {
            message = property->getAttribute(xmltags::Value);
        }
    }

    // The code is judged in 64 bits and narrowed only for status, so a value such as 4294967296,
    // whose low 32 bits are 0, still counts as a failure.
    const std::int64_t code = qvk::core::strings::toInt64(codeText);
    status.setCategory(static_cast<std::int32_t>(qvk::core::strings::toInt64(categoryText)));
    status.setCode(static_cast<std::int32_t>(code));
    status.setMessage(message);

    if (code != 0)
    {
        // Without a message the user gets the category and code as the answer spelled them.
        if (message.empty())
        {
            return OrvexSSDFeature::errorResult(exit_codes::INTERFACE_ERROR,
                                                "Category = " + categoryText + " Code = " + codeText);
        }
        return OrvexSSDFeature::errorResult(exit_codes::INTERFACE_ERROR, message);
    }
    return nullptr;
}

} // namespace orvexssd
} // namespace zemta
