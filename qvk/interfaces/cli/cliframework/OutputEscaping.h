// Escaping shared by the writers, so that json output stays valid JSON and nvmxml/esxcli output
// well-formed XML whatever a value holds. Texts that need no escaping come back unchanged.
#pragma once

#include <string>

namespace cli
{
namespace framework
{

// Content for between the double quotes of a JSON string: escapes '"', '\\' and control characters;
// a byte that is not part of valid UTF-8 becomes \u00XX.
std::string escapeJsonString(const std::string& text);

// Whether the text is a number by the JSON grammar (so "7.", ".5", "-05" and "-" are not).
bool isJsonNumber(const std::string& text);

// A property value as the JSON writers print it: bare when it is a number that stringIsNumeric
// accepts and that is valid JSON, true/false in lower case, else quoted with every '"' turned
// into '\'' and the rest escaped.
std::string formatJsonValue(const std::string& value);

// Text for XML content and double-quoted attribute values: escapes & < > "; control characters
// that XML cannot carry become U+FFFD; a byte that is not part of valid UTF-8 becomes &#xXX;.
std::string escapeXmlText(const std::string& text);

} // namespace framework
} // namespace cli
