/*
 * Holds the error code and output type of a result and turns the type into a call of the matching
 * writer. A result starts with code 0 and plain text, so setOutputOption() or setOutputType() must
 * run before output() to get another format. Apart from that, formatString() builds strings from
 * printf-style arguments.
 */
#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cli
{
namespace framework
{

ResultBase::ResultBase() : errorCode(0), outputType(OUTPUT_TYPE_TEXT)
{
    CLI_FRAMEWORK_TRACE();
}

// Results without a table layout of their own fall back to plain text.
std::string ResultBase::outputTextTable()
{
    return outputText();
}

std::int32_t ResultBase::getErrorCode()
{
    CLI_FRAMEWORK_TRACE();
    return errorCode;
}

void ResultBase::setErrorCode(std::int32_t code)
{
    CLI_FRAMEWORK_TRACE();
    errorCode = code;
}

std::int32_t ResultBase::getOutputType()
{
    CLI_FRAMEWORK_TRACE();
    return outputType;
}

void ResultBase::setOutputType(std::int32_t type)
{
    CLI_FRAMEWORK_TRACE();
    outputType = type;
}

std::string ResultBase::output()
{
    CLI_FRAMEWORK_TRACE();
    // As unsigned, a negative type becomes a large number and reaches the default branch.
    switch (static_cast<std::uint32_t>(outputType))
    {
    case OUTPUT_TYPE_TEXT:
        return outputText();
    case OUTPUT_TYPE_NVMXML:
        return outputXml();
    case OUTPUT_TYPE_ESX:
        return outputEsxXml();
    case OUTPUT_TYPE_TEXT_TABLE:
        return outputTextTable();
    case OUTPUT_TYPE_JSON:
        return outputJson();
    case OUTPUT_TYPE_CSV:
        return outputCSV();
    default:
        return std::string();
    }
}

bool ResultBase::setOutputOption(const std::map<std::string, std::string>& options)
{
    CLI_FRAMEWORK_TRACE();
    const auto entry = options.find(OPTION_OUTPUT.name);
    // A missing option is no error: the type set before stays.
    if (entry == options.end())
    {
        return true;
    }
    const std::string& value = entry->second;
    // The text table type has no entry here, so it can only be chosen through setOutputType().
    const std::pair<const std::string*, OutputType> formats[] = {
        {&OUTPUT_NVMXML, OUTPUT_TYPE_NVMXML}, {&OUTPUT_TEXT, OUTPUT_TYPE_TEXT},
        {&OUTPUT_ESX, OUTPUT_TYPE_ESX},       {&OUTPUT_JSON, OUTPUT_TYPE_JSON},
        {&OUTPUT_CSV, OUTPUT_TYPE_CSV},
    };
    for (const auto& format : formats)
    {
        if (stringsIEqual(value, *format.first))
        {
            setOutputType(format.second);
            return true;
        }
    }
    return false;
}

std::string formatString(const char* format, ...)
{
    if (format == nullptr)
    {
        return std::string();
    }
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string result;
    // A negative length means a formatting error and leaves the result empty.
    if (length >= 0)
    {
        // The extra byte holds the terminator: "%d" with 42 gives length 2 and a buffer of 3.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        result.assign(buffer.data()); // up to the first NUL
    }
    va_end(again);
    return result;
}

} // namespace framework
} // namespace cli
