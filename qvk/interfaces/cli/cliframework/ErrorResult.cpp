/*
 * Renders a failure in each output format of the framework. outputText builds the common sentence
 * and also writes the error to the log, and the other formats wrap that sentence in their own
 * syntax. Rendering is therefore not free of side effects: each call of an output method adds a
 * log entry.
 */
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/Logger.h"
#include "qvk/interfaces/cli/cliframework/OutputEscaping.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <ostream>

namespace cli
{
namespace framework
{

namespace
{

const std::string SYNTAX_ERROR_WORD = "Syntax Error";
const std::string ESX_ERROR_PREFIX = "ERROR: ";

} // namespace

ErrorResult::ErrorResult(std::int32_t errorCode, const std::string& message, const std::string& description)
    : SimpleResult(message), description(description)
{
    CLI_FRAMEWORK_TRACE();
    setErrorCode(errorCode);
}

ErrorResult::ErrorResult(const std::string& description) : SimpleResult(""), description(description)
{
    CLI_FRAMEWORK_TRACE();
    setErrorCode(FRAMEWORK_FAULT_CODE);
}

std::string ErrorResult::getErrorString()
{
    CLI_FRAMEWORK_TRACE();
    return getErrorCode() == SYNTAX_ERROR_CODE ? SYNTAX_ERROR_WORD : KEY_ERROR;
}

std::string ErrorResult::outputText()
{
    CLI_FRAMEWORK_TRACE();
    const std::string errorWord = getErrorString();
    logger.setLevel(0);
    logger << errorWord << value << std::endl;
    logger.flush();

    std::string text;
    if (!description.empty())
    {
        text += description + ": ";
    }
    // With description "Set" and message "Bad value" the result is "Set: Error: Bad value";
    // without a description it starts at "Error".
    return text + errorWord + ": " + value;
}

std::string ErrorResult::outputXml()
{
    CLI_FRAMEWORK_TRACE();
    // The qualified name bypasses virtual dispatch, so a subclass that overrides outputText does
    // not change the text placed in the XML. The JSON and CSV forms do the same.
    const std::string text = ErrorResult::outputText();
    return "<" + KEY_ERROR + " " + KEY_TYPE + "=\"" + std::to_string(getErrorCode()) + "\">" +
           escapeXmlText(text) + "</" + KEY_ERROR + ">\n";
}

std::string ErrorResult::outputEsxXml()
{
    CLI_FRAMEWORK_TRACE();
    // Unlike the other formats, this one calls outputText virtually, so an override in a subclass
    // takes effect here.
    return ESX_ERROR_PREFIX + outputText();
}

std::string ErrorResult::outputJson()
{
    CLI_FRAMEWORK_TRACE();
    const std::string text = ErrorResult::outputText();
    return "{\n\t\"" + KEY_ERROR + "_" + KEY_TYPE + "\":" + std::to_string(getErrorCode()) + ",\n\t\"" +
           KEY_ERROR_DESCRIPTION + "\":\"" + escapeJsonString(text) + "\"\n}\n";
}

std::string ErrorResult::outputCSV()
{
    CLI_FRAMEWORK_TRACE();
    const std::string text = ErrorResult::outputText();
    return KEY_ERROR + "_" + KEY_TYPE + "," + std::to_string(getErrorCode()) + ",\n" + KEY_ERROR_DESCRIPTION +
           "," + text + ",\n";
}

} // namespace framework
} // namespace cli
