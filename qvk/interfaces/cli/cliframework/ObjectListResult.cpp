/*
 * Keeps named property lists in the order of their insertion and renders them as text, table, XML,
 * ESX XML, JSON or CSV. insert fills the vector that the output methods walk. Most formats wrap
 * what each list writes about itself, but the table and the ESX list form read the properties
 * directly. Only the two text forms replace an empty result by NO_RESULTS.
 */
#include "qvk/interfaces/cli/cliframework/ObjectListResult.h"

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/OutputEscaping.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <algorithm>
#include <vector>

namespace cli
{
namespace framework
{

namespace
{
// Left-aligned in a field of width; never cut.
std::string padded(const std::string& text, size_t width)
{
    // The test also guards the subtraction, which is unsigned and would wrap for text longer than
    // the width. With width 5, "id" gets three spaces.
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text;
}
} // namespace

ObjectListResult::ObjectListResult() : root("Root")
{
    CLI_FRAMEWORK_TRACE();
}

ObjectListResult::~ObjectListResult() = default;

void ObjectListResult::setRoot(const std::string& newRoot)
{
    CLI_FRAMEWORK_TRACE();
    root = newRoot;
}

int ObjectListResult::getCount() const
{
    CLI_FRAMEWORK_TRACE();
    return static_cast<int>(objects.size());
}

ObjectListResult::iterator ObjectListResult::begin()
{
    return objects.begin();
}

ObjectListResult::iterator ObjectListResult::end()
{
    return objects.end();
}

void ObjectListResult::insert(const std::string& name, PropertyListResult& list)
{
    CLI_FRAMEWORK_TRACE();
    // Comes before the copy, so that the stored list carries the name too.
    list.setName(name);
    // May move the vector's storage, which makes iterators taken earlier from begin() or end()
    // invalid.
    objects.emplace_back(name, list);
}

unsigned int ObjectListResult::columnWidth(const std::string& propertyName) const
{
    // Starts from the heading: a column "Id" holding "1" and "0x0001" is 6 wide, while one holding
    // only "1" is 2 wide.
    size_t width = propertyName.size();
    for (const Object& object : objects)
    {
        width = std::max(width, object.second[propertyName].size());
    }
    return static_cast<unsigned int>(width);
}

std::string ObjectListResult::outputText()
{
    CLI_FRAMEWORK_TRACE();
    std::string text;
    for (Object& object : objects)
    {
        text += "- " + object.first + " -\n" + object.second.output() + "\n";
    }
    if (text.empty())
    {
        return NO_RESULTS;
    }
    return text;
}

std::string ObjectListResult::outputTextTable()
{
    CLI_FRAMEWORK_TRACE();
    std::string text;
    std::vector<unsigned int> widths;
    for (size_t row = 0; row < objects.size(); ++row)
    {
        const PropertyListResult& list = objects[row].second;
        // The first object supplies the headings and widths. Later rows fill the columns by
        // position, not by name, so the objects need the same properties in the same order.
        if (row == 0)
        {
            for (auto property = list.propertiesBegin(); property != list.propertiesEnd(); ++property)
            {
                widths.push_back(columnWidth(property->first));
                text += padded(property->first, widths.back()) + " ";
            }
            text += "\n";
        }
        size_t column = 0;
        for (auto property = list.propertiesBegin(); property != list.propertiesEnd(); ++property, ++column)
        {
            const std::string cell = PropertyListResult::valueText(property->second);
            // Cells past the header's columns have no width: written as they are.
            text += (column < widths.size() ? padded(cell, widths[column]) : cell) + " ";
        }
        text += "\n";
    }
    if (text.empty())
    {
        return NO_RESULTS;
    }
    return text;
}

std::string ObjectListResult::outputXml()
{
    CLI_FRAMEWORK_TRACE();
    std::string text = "<" + root + KEY_LIST + ">";
    // Without objects both tags stay on one line.
    if (!objects.empty())
    {
        text += "\n";
    }
    for (Object& object : objects)
    {
        text += object.second.outputXml();
    }
    text += "</" + root + KEY_LIST + ">\n";
    return text;
}

std::string ObjectListResult::outputEsxXml()
{
    CLI_FRAMEWORK_TRACE();
    // A single object is written as its own structure, without the list around it; zero objects
    // still give an empty list.
    if (getCount() == 1)
    {
        return objects.front().second.outputEsxXml();
    }
    std::string text = ESX_XML_HEADER + ESX_LIST_STRUCTURE_BEGIN;
    const std::string typeName = escapeXmlText(root);
    for (const Object& object : objects)
    {
        text += formatString(ESX_STRUCTURE_BEGIN_FORMAT.c_str(), typeName.c_str());
        for (auto property = object.second.propertiesBegin(); property != object.second.propertiesEnd();
             ++property)
        {
            text += formatString(ESX_FIELD_BEGIN_FORMAT.c_str(), escapeXmlText(property->first).c_str());
            text += ESX_STRING_BEGIN + escapeXmlText(PropertyListResult::valueText(property->second)) +
                    ESX_STRING_END + ESX_FIELD_END;
        }
        text += ESX_STRUCTURE_END;
    }
    text += ESX_LIST_END + ESX_XML_FOOTER;
    return text;
}

std::string ObjectListResult::outputJson()
{
    CLI_FRAMEWORK_TRACE();
    std::string text = "{\n";
    for (size_t i = 0; i < objects.size(); ++i)
    {
        text += "\t\"" + escapeJsonString(objects[i].first) + "\":\n" + objects[i].second.outputJson();
        // A comma goes between objects only: with three, it follows the first and the second.
        if (i + 1 < objects.size())
        {
            text += ",";
        }
        text += "\n";
    }
    text += "}\n";
    return text;
}

std::string ObjectListResult::outputCSV()
{
    CLI_FRAMEWORK_TRACE();
    std::string text;
    for (Object& object : objects)
    {
        // Each object gives its name on one line and its properties after it. Without objects the
        // text stays empty.
        text += object.first + ",\n" + object.second.outputCSV() + ",\n";
    }
    return text;
}

} // namespace framework
} // namespace cli
