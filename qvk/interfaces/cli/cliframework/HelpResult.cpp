/*
 * Holds the commands picked for a help request and renders them as text, XML, JSON or CSV. Each
 * output method walks the same command list and leaves the options, targets and properties to a
 * list helper of its format. Text output also fits the lines to the console width through wrapText
 * and cutLine. The program name is read from the framework while that exists, with a copy saved at
 * construction as the fallback.
 */
#include "qvk/interfaces/cli/cliframework/HelpResult.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/Framework.h"
#include "qvk/interfaces/cli/cliframework/OutputEscaping.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <algorithm>

namespace cli
{
namespace framework
{

namespace
{

const std::string& flagWord(bool flag)
{
    return flag ? HELP_TRUE : HELP_FALSE;
}

// Applied to part texts before the JSON escaping, so that no double quotes are left to escape:
// "json" becomes 'json'. Command names and descriptions go through escapeJsonString alone.
std::string quotesToApostrophes(std::string text)
{
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

} // namespace

HelpResult::HelpResult() : showFull(false), shouldWrap(true)
{
    CLI_FRAMEWORK_TRACE();
    // Saved now because the framework may be gone by the time the help text is produced.
    if (Framework::instanceFlag && Framework::pFrameworkInst != nullptr)
    {
        programName = Framework::pFrameworkInst->getProgramName();
    }
}

HelpResult::~HelpResult() {}

void HelpResult::push_back(const CommandSpec& command)
{
    CLI_FRAMEWORK_TRACE();
    commands.push_back(command);
}

int HelpResult::getCount() const
{
    CLI_FRAMEWORK_TRACE();
    return static_cast<int>(commands.size());
}

void HelpResult::setShowFull(bool show)
{
    CLI_FRAMEWORK_TRACE();
    showFull = show;
}

bool HelpResult::getShowFull() const
{
    CLI_FRAMEWORK_TRACE();
    return showFull;
}

void HelpResult::setShouldWrap(bool wrap)
{
    CLI_FRAMEWORK_TRACE();
    shouldWrap = wrap;
}

std::string HelpResult::currentProgramName() const
{
    // Reading the name must not bring a torn-down framework back to life.
    if (Framework::instanceFlag && Framework::pFrameworkInst != nullptr)
    {
        return Framework::pFrameworkInst->getProgramName();
    }
    return programName;
}

// Square brackets around the whole mark an optional part, those around the value an optional
// value. The optional property Name with the hint name gives [Name = (name)], and a required
// -source gives -source (path), each followed by its description.
std::string HelpResult::partToString(const CommandPart& part, bool isProperty) const
{
    std::string text = part.name;
    if (!part.shortName.empty())
    {
        text += "|" + part.shortName;
    }
    std::string value = part.value;
    if (!value.empty())
    {
        value = "(" + value + ")";
        if (!part.valueRequired)
        {
            value = "[" + value + "]";
        }
        value = (isProperty ? " = " : " ") + value;
    }
    text = part.required ? text + value : "[" + text + value + "]";
    if (!part.description.empty())
    {
        text += " -- " + part.description;
    }
    return text;
}

std::string HelpResult::cutLine(const std::string& text, int width) const
{
    // A negative width means no limit. Testing it first also keeps negative numbers away from the
    // cast to an unsigned type.
    if (width < 0 || text.size() <= static_cast<std::size_t>(width))
    {
        return text;
    }
    const std::string head = text.substr(0, static_cast<std::size_t>(width));
    const std::string::size_type blank = head.rfind(' ');
    // A blank at position 0 is no place to cut, since it would give a line with nothing but the
    // indentation. Without a usable blank the text is cut at the full width, even inside a word.
    if (blank != std::string::npos && blank >= 1)
    {
        return head.substr(0, blank);
    }
    return head;
}

std::string HelpResult::wrapText(int indent, int width, const std::string& text) const
{
    // No character fits a width of 0, so the loop below could not advance over a word. The text
    // comes back as it is, without indentation or a closing newline, and the same holds when
    // wrapping is off.
    if (!shouldWrap || width == 0)
    {
        return text;
    }
    const std::string indentation(static_cast<std::size_t>(std::max(indent, 1)), ' ');
    std::string out;
    std::string::size_type pos = 0;
    // With width 10, "show all sensors" is first cut to "show all"; the blank at position 8 is
    // skipped and "sensors" makes the second line. The body runs once even for empty text, which
    // gives one line of indentation.
    do
    {
        const std::string line = cutLine(text.substr(pos), width);
        out += indentation;
        out += line;
        out += "\n";
        pos += line.size();
        if (pos < text.size() && text[pos] == ' ')
        {
            ++pos;
        }
    } while (pos < text.size());
    return out;
}

std::string HelpResult::listToString(const std::vector<CommandPart>& parts, bool isProperty, int indent,
                                     int width) const
{
    CLI_FRAMEWORK_TRACE();
    std::string out;
    for (const CommandPart& part : parts)
    {
        out += wrapText(indent, width, partToString(part, isProperty));
    }
    return out;
}

std::string HelpResult::outputText()
{
    CLI_FRAMEWORK_TRACE();
    int size[2] = {0, 0};
    getConsoleSize(size);
    // The four columns given up match the indentation of 4 used below: a console of 80 leaves 76
    // for text. If the size stays 0 the width is -4, which cutLine takes as unlimited.
    const int width = size[0] - 4;

    if (commands.empty())
    {
        return HELP_NO_COMMANDS + "\n";
    }

    std::string out;
    if (commands.size() == 1)
    {
        const CommandSpec& command = commands.front();
        out += HELP_NAME + ": " + command.name + "\n";
        out += HELP_DESCRIPTION + ":\n" + wrapText(4, width, command.description);
        out += HELP_SYNOPSIS + ":\n" + wrapText(4, width, command.asStr());
        out += HELP_VERB + ":\n    " + command.verb + "\n";
        out += HELP_OPTIONS + ":\n" + listToString(command.options, false, 4, width);
        out += HELP_TARGETS + ":\n" + listToString(command.targets, false, 4, width);
        // Passing true prints a value as name = (value) instead of name (value).
        out += HELP_PROPERTIES + ":\n" + listToString(command.properties, true, 4, width);
        out += "\n";
        return out;
    }

    out += HELP_USAGE + ":  " + currentProgramName() + " " + HELP_USAGE_SYNTAX + "\n\n";
    out += HELP_COMMANDS + ": \n";
    for (const CommandSpec& command : commands)
    {
        std::string label = command.name + ":";
        // Pads short labels to four characters: a command named ab gives "ab:" and one blank.
        if (label.size() < 4)
        {
            label.append(4 - label.size(), ' ');
        }
        out += label + "\n";
        out += wrapText(4, width, command.asStr());
    }
    return out;
}

// An empty list stays on one line, because the line break after the opening tag and the tabs
// before the closing one are added only when there are parts. Names, descriptions and value hints
// are escaped; the element names are written as passed in.
std::string HelpResult::listToXml(const std::string& listName, const std::string& elementName,
                                  const std::vector<CommandPart>& parts) const
{
    CLI_FRAMEWORK_TRACE();
    std::string out = "\t\t<" + listName + ">";
    if (!parts.empty())
    {
        out += "\n";
    }
    for (const CommandPart& part : parts)
    {
        out += "\t\t\t<" + elementName;
        out += " Name=\"" + escapeXmlText(part.name) + "\"";
        out += " " + HELP_DESCRIPTION + "=\"" + escapeXmlText(part.description) + "\"";
        out += " " + HELP_REQUIRED + "=\"" + flagWord(part.required) + "\"";
        out += " " + HELP_VALUE + "=\"" + escapeXmlText(part.value) + "\"";
        out += " " + HELP_VALUE_REQUIRED + "=\"" + flagWord(part.valueRequired) + "\"";
        out += "/>\n";
    }
    if (!parts.empty())
    {
        out += "\t\t";
    }
    out += "</" + listName + ">\n";
    return out;
}

std::string HelpResult::outputXml()
{
    CLI_FRAMEWORK_TRACE();
    std::string out = "<" + HELP_HELP + ">";
    if (!commands.empty())
    {
        out += "\n";
    }
    for (const CommandSpec& command : commands)
    {
        out += "\t<" + HELP_COMMAND + " " + HELP_NAME + "=\"" + escapeXmlText(command.name) + "\">\n";
        out += "\t\t<" + HELP_DESCRIPTION + ">" + escapeXmlText(command.description) + "</" +
               HELP_DESCRIPTION + ">\n";
        out += "\t\t<" + HELP_VERB + ">" + escapeXmlText(command.verb) + "</" + HELP_VERB + ">\n";
        out += listToXml(HELP_OPTIONS, HELP_OPTION, command.options);
        out += listToXml(HELP_TARGETS, HELP_TARGET, command.targets);
        out += listToXml(HELP_PROPERTIES, HELP_PROPERTY, command.properties);
        out += "\t</" + HELP_COMMAND + ">\n";
    }
    out += "</" + HELP_HELP + ">\n";
    return out;
}

std::string HelpResult::outputEsxXml()
{
    return std::string();
}

// Leaves the list's object open: outputJson adds the closing brace, with a comma after the first
// two lists and none after the last.
std::string HelpResult::listToJson(const std::string& listName, const std::vector<CommandPart>& parts) const
{
    CLI_FRAMEWORK_TRACE();
    std::string out = "\t\t\"" + escapeJsonString(listName) + "\": {\n";
    for (std::size_t i = 0; i < parts.size(); ++i)
    {
        const CommandPart& part = parts[i];
        out += "\t\t\t\"" + escapeJsonString(quotesToApostrophes(part.name)) + "\": {\n";
        out += "\t\t\t\"" + HELP_DESCRIPTION + "\":\"" +
               escapeJsonString(quotesToApostrophes(part.description)) + "\",\n";
        // Written without quotes as a JSON boolean, which has to be lower case.
        out += "\t\t\t\"" + HELP_REQUIRED + "\":" + toLower(flagWord(part.required)) + ",\n";
        out +=
            "\t\t\t\"" + HELP_VALUE + "\":\"" + escapeJsonString(quotesToApostrophes(part.value)) + "\",\n";
        out += "\t\t\t\"" + HELP_VALUE_REQUIRED + "\":" + toLower(flagWord(part.valueRequired)) + "\n";
        out += "\t\t\t}";
        // JSON allows no comma after the last member: of two parts, index 0 gets one and index 1
        // does not.
        out += i + 1 < parts.size() ? ",\n" : "\n";
    }
    return out;
}

std::string HelpResult::outputJson()
{
    CLI_FRAMEWORK_TRACE();
    std::string out = "{\n";
    for (std::size_t i = 0; i < commands.size(); ++i)
    {
        const CommandSpec& command = commands[i];
        out += "\t\"" + escapeJsonString(command.name) + "\": {\n";
        out += "\t\t\"" + HELP_DESCRIPTION + "\":\"" + escapeJsonString(command.description) + "\",\n";
        out += "\t\t\"" + HELP_VERB + "\":\"" + escapeJsonString(command.verb) + "\",\n";
        out += listToJson(HELP_OPTIONS, command.options) + "\t\t},\n";
        out += listToJson(HELP_TARGETS, command.targets) + "\t\t},\n";
        out += listToJson(HELP_PROPERTIES, command.properties) + "\t\t}\n";
        out += "\t}";
        out += i + 1 < commands.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

// Gives each attribute a row of its own, label first, below a row with the part's name. Each row
// ends in a comma.
std::string HelpResult::listToCSV(const std::string& listName, const std::vector<CommandPart>& parts) const
{
    CLI_FRAMEWORK_TRACE();
    std::string out = listName + ",\n";
    for (const CommandPart& part : parts)
    {
        out += part.name + ",\n";
        out += HELP_DESCRIPTION + "," + part.description + ",\n";
        out += HELP_REQUIRED + "," + toLower(flagWord(part.required)) + ",\n";
        out += HELP_VALUE + "," + part.value + ",\n";
        out += HELP_VALUE_REQUIRED + "," + toLower(flagWord(part.valueRequired)) + ",\n";
    }
    return out;
}

std::string HelpResult::outputCSV()
{
    CLI_FRAMEWORK_TRACE();
    std::string out;
    for (const CommandSpec& command : commands)
    {
        out += command.name + ",\n";
        out += HELP_DESCRIPTION + "," + command.description + ",\n";
        out += HELP_VERB + "," + command.verb + ",\n";
        // The list has already ended its last row, so the text added here makes a row with only a
        // comma, which sets the list off from what follows.
        out += listToCSV(HELP_OPTIONS, command.options) + ",\n";
        out += listToCSV(HELP_TARGETS, command.targets) + ",\n";
        out += listToCSV(HELP_PROPERTIES, command.properties) + ",\n";
    }
    return out;
}

} // namespace framework
} // namespace cli
