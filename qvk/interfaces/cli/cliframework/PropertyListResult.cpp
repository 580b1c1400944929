/*
 * Keeps name/value pairs in insertion order and renders them in five formats. Both insert()
 * overloads end in one vector of shared pointers, which lookups and writers walk from the front.
 * Writers fetch each value through valueText(), which calls the value's own output(), so a value
 * appears in the format set on that object, not the one set on the list. Repeated names are kept:
 * writers show every one, lookups see the first.
 */
#include "qvk/interfaces/cli/cliframework/PropertyListResult.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/OutputEscaping.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <algorithm>

namespace cli
{
namespace framework
{

namespace
{
// An XML element name cannot hold a blank, so "Drive Name" becomes "Drive_Name"; other characters
// stay as they are.
std::string blanksToUnderscores(std::string text)
{
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}
} // namespace

PropertyListResult::PropertyListResult() : name("Root")
{
    CLI_FRAMEWORK_TRACE();
}

PropertyListResult::~PropertyListResult() = default;

int PropertyListResult::getCount() const
{
    CLI_FRAMEWORK_TRACE();
    return static_cast<int>(properties.size());
}

void PropertyListResult::setName(const std::string& newName)
{
    CLI_FRAMEWORK_TRACE();
    name = newName;
}

// A missing name and an empty value both read as "", so contains() is what tells them apart.
std::string PropertyListResult::operator[](const std::string& key) const
{
    CLI_FRAMEWORK_TRACE();
    for (const Property& property : properties)
    {
        if (stringsIEqual(property.first, key))
        {
            return valueText(property.second);
        }
    }
    return "";
}

bool PropertyListResult::contains(const std::string& key) const
{
    CLI_FRAMEWORK_TRACE();
    for (const Property& property : properties)
    {
        if (stringsIEqual(property.first, key))
        {
            return true;
        }
    }
    return false;
}

PropertyListResult::iterator PropertyListResult::propertiesBegin()
{
    CLI_FRAMEWORK_TRACE();
    return properties.begin();
}

PropertyListResult::iterator PropertyListResult::propertiesEnd()
{
    CLI_FRAMEWORK_TRACE();
    return properties.end();
}

PropertyListResult::const_iterator PropertyListResult::propertiesBegin() const
{
    CLI_FRAMEWORK_TRACE();
    return properties.begin();
}

PropertyListResult::const_iterator PropertyListResult::propertiesEnd() const
{
    CLI_FRAMEWORK_TRACE();
    return properties.end();
}

// A new SimpleResult starts in text mode, so the value reads back unchanged.
void PropertyListResult::insert(const std::string& key, const std::string& value)
{
    CLI_FRAMEWORK_TRACE();
    properties.emplace_back(key, std::make_shared<SimpleResult>(value));
}

// The pointer must come from new and have no other owner, because its first insertion hands it to
// a new shared_ptr. A null is stored as well and reads as "".
void PropertyListResult::insert(const std::string& key, ResultBase* value)
{
    CLI_FRAMEWORK_TRACE();
    // The same object inserted twice is held once, so it is released once.
    for (const Property& property : properties)
    {
        if (value != nullptr && property.second.get() == value)
        {
            // Returning at once matters: growing the vector may invalidate the reference and
            // iterators of this loop.
            properties.emplace_back(key, property.second);
            return;
        }
    }
    properties.emplace_back(key, Value(value));
}

std::string PropertyListResult::valueText(const Value& value)
{
    return value ? value->output() : std::string();
}

std::string PropertyListResult::outputText()
{
    CLI_FRAMEWORK_TRACE();
    std::string text;
    for (const Property& property : properties)
    {
        text += property.first + ": " + valueText(property.second) + "\n";
    }
    // Each property adds at least a colon, a blank and a line end, so empty text means an empty
    // list.
    if (text.empty())
    {
        return NO_RESULTS + "\n";
    }
    return text;
}

std::string PropertyListResult::outputXml()
{
    CLI_FRAMEWORK_TRACE();
    const std::string element = blanksToUnderscores(name);
    std::string text = "<" + element + ">";
    if (!properties.empty())
    {
        text += "\n";
    }
    for (const Property& property : properties)
    {
        const std::string tag = blanksToUnderscores(property.first);
        text += "\t<" + tag + ">" + escapeXmlText(valueText(property.second)) + "</" + tag + ">\n";
    }
    text += "</" + element + ">\n";
    return text;
}

std::string PropertyListResult::outputEsxXml()
{
    CLI_FRAMEWORK_TRACE();
    std::string text = ESX_XML_HEADER + ESX_LIST_STRUCTURE_BEGIN;
    for (const Property& property : properties)
    {
        text += ESX_STRUCTURE_KEYVALUE_BEGIN;
        // The name is field data here, not an element name, so it is escaped and keeps its blanks.
        text += ESX_FIELD_ATTRIBUTE_NAME_BEGIN + ESX_STRING_BEGIN + escapeXmlText(property.first) +
                ESX_STRING_END + ESX_FIELD_END;
        text += ESX_FIELD_VALUE_BEGIN + ESX_STRING_BEGIN + escapeXmlText(valueText(property.second)) +
                ESX_STRING_END + ESX_FIELD_END;
        text += ESX_STRUCTURE_END;
    }
    text += ESX_LIST_END + ESX_XML_FOOTER;
    return text;
}

std::string PropertyListResult::outputJson()
{
    CLI_FRAMEWORK_TRACE();
    std::string text = "\t{\n";
    for (size_t i = 0; i < properties.size(); ++i)
    {
        // Only the name is quoted here; any quotes around the value come from formatJsonValue().
        text += "\t\t\"" + escapeJsonString(properties[i].first) +
                "\":" + formatJsonValue(valueText(properties[i].second));
        // With two properties, i = 0 gives 1 < 2 and a comma, while i = 1 gives 2 < 2 and none, so
        // no comma trails.
        if (i + 1 < properties.size())
        {
            text += ",";
        }
        text += "\n";
    }
    text += "\t}";
    return text;
}

std::string PropertyListResult::outputCSV()
{
    CLI_FRAMEWORK_TRACE();
    std::string text;
    for (const Property& property : properties)
    {
        // Names and values alternate on one line: a=1 and b=2 give "a,1,b,2,", with the last comma
        // kept and no line end.
        text += property.first + "," + valueText(property.second) + ",";
    }
    return text;
}

} // namespace framework
} // namespace cli
