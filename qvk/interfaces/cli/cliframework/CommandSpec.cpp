/*
 * Builds the description of one command and renders it as usage text. The add methods for options,
 * targets and properties all end in addPart, which keeps names unique within one list but not
 * across the three lists. asStr then walks the lists in a fixed order through listToString, and
 * within a list the parts appear in the order in which they were added.
 */
#include "qvk/interfaces/cli/cliframework/CommandSpec.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

namespace
{

// Leaves noValue and found false; a caller that needs noValue sets it on the reference returned by
// the add method, or passes a complete CommandPart instead.
CommandPart makePart(const std::string& name, bool required, const std::string& value, bool valueRequired,
                     const std::string& description, const std::string& shortName)
{
    CommandPart part;
    part.name = name;
    part.required = required;
    part.value = value;
    part.valueRequired = valueRequired;
    part.description = description;
    part.shortName = shortName;
    part.noValue = false;
    part.found = false;
    return part;
}

} // namespace

CommandSpec::CommandSpec() : id(0)
{
    CLI_FRAMEWORK_TRACE();
}

CommandSpec::CommandSpec(std::int32_t id, const std::string& name, const std::string& verb,
                         const std::string& description)
    : id(id), name(name), verb(verb), description(description)
{
    CLI_FRAMEWORK_TRACE();
}

// The first part added under a name wins: a later one with other settings is dropped and the
// caller gets the earlier part, so writing through the reference changes that one. Names are
// compared with case.
CommandPart& CommandSpec::addPart(std::vector<CommandPart>& parts, const CommandPart& part)
{
    CLI_FRAMEWORK_TRACE();
    for (CommandPart& existing : parts)
    {
        if (existing.name == part.name)
        {
            return existing;
        }
    }
    parts.push_back(part);
    // The reference points into the vector, so a later addition to the same list may reallocate
    // and leave it dangling.
    return parts.back();
}

CommandPart& CommandSpec::addOption(const CommandPart& part)
{
    CLI_FRAMEWORK_TRACE();
    return addPart(options, part);
}

CommandPart& CommandSpec::addOption(const std::string& name, bool required, const std::string& value,
                                    bool valueRequired, const std::string& description,
                                    const std::string& shortName)
{
    CLI_FRAMEWORK_TRACE();
    return addPart(options, makePart(name, required, value, valueRequired, description, shortName));
}

CommandPart& CommandSpec::addTarget(const CommandPart& part)
{
    CLI_FRAMEWORK_TRACE();
    return addPart(targets, part);
}

CommandPart& CommandSpec::addTarget(const std::string& name, bool required, const std::string& value,
                                    bool valueRequired, const std::string& description)
{
    CLI_FRAMEWORK_TRACE();
    return addPart(targets, makePart(name, required, value, valueRequired, description, ""));
}

CommandPart& CommandSpec::addProperty(const CommandPart& part)
{
    CLI_FRAMEWORK_TRACE();
    return addPart(properties, part);
}

CommandPart& CommandSpec::addProperty(const std::string& name, bool required, const std::string& value,
                                      bool valueRequired, const std::string& description)
{
    CLI_FRAMEWORK_TRACE();
    return addPart(properties, makePart(name, required, value, valueRequired, description, ""));
}

// Square brackets mark what may be left out, round ones enclose the value hint. An optional part
// "-output" with short name "-o" and required value "fmt" gives "[-output|-o (fmt)] "; a required
// property "Size" with optional value "n" gives "Size = [(n)] ".
std::string CommandSpec::listToString(const std::vector<CommandPart>& parts, bool isProperty) const
{
    CLI_FRAMEWORK_TRACE();
    std::string text;
    for (const CommandPart& part : parts)
    {
        std::string partName = part.name;
        if (!part.shortName.empty())
        {
            partName += "|" + part.shortName;
        }
        std::string hint = part.value;
        if (!hint.empty())
        {
            hint = "(" + hint + ")";
            if (!part.valueRequired)
            {
                hint = "[" + hint + "]";
            }
            hint = (isProperty ? " = " : " ") + hint;
        }
        if (part.required)
        {
            text += partName + hint;
        }
        else
        {
            text += "[" + partName + hint + "]";
        }
        text += " ";
    }
    return text;
}

std::string CommandSpec::asStr() const
{
    CLI_FRAMEWORK_TRACE();
    // Each part brings its own trailing blank, which separates the lists; trim removes the last
    // one, so a command without parts gives just its verb.
    const std::string text = verb + " " + listToString(options, false) + listToString(targets, false) +
                             listToString(properties, true);
    return trim(text);
}

} // namespace framework
} // namespace cli
