/*
 * Wraps one string in the frame each output format needs, while the text writer returns it as is.
 * The XML writers escape it; the JSON and CSV writers first turn line feeds into blanks, so these
 * do not split the value.
 */
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/OutputEscaping.h"

#include <algorithm>

namespace cli
{
namespace framework
{

namespace
{

// Swaps one character for one, so "a\nb" becomes "a b" and the length stays.
std::string lineEndsToBlanks(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

SimpleResult::SimpleResult(const std::string& value) : value(value) {}

std::string SimpleResult::outputText()
{
    return value;
}

std::string SimpleResult::outputXml()
{
    return "<" + KEY_RESULT + ">" + escapeXmlText(value) + "</" + KEY_RESULT + ">\n";
}

std::string SimpleResult::outputEsxXml()
{
    return ESX_XML_HEADER + ESX_STRING_BEGIN + escapeXmlText(value) + ESX_STRING_END + ESX_XML_FOOTER;
}

std::string SimpleResult::outputJson()
{
    return "{\n\t\"" + KEY_RESULT + "\":\"" + escapeJsonString(lineEndsToBlanks(value)) + "\"\n}";
}

std::string SimpleResult::outputCSV()
{
    return KEY_RESULT + "," + lineEndsToBlanks(value) + ",\n";
}

} // namespace framework
} // namespace cli
