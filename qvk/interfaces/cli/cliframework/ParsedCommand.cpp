/*
 * Looks up the stored values of a command line by exact name; the public getters differ only in
 * the map they hand to getValue.
 */
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/Logger.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

// A missing name and a name stored without a value both return an empty string. Pass found to tell
// them apart: it is written on either outcome, true for the stored empty value and false for the
// missing name.
std::string ParsedCommand::getValue(const std::map<std::string, std::string>& map, const std::string& name,
                                    bool* found)
{
    CLI_FRAMEWORK_TRACE();
    std::map<std::string, std::string>::const_iterator it = map.find(name);
    if (found != nullptr)
    {
        *found = it != map.end();
    }
    return it != map.end() ? it->second : std::string();
}

std::string ParsedCommand::getOptionValue(const std::string& name, bool* found) const
{
    CLI_FRAMEWORK_TRACE();
    return getValue(options, name, found);
}

std::string ParsedCommand::getTargetValue(const std::string& name, bool* found) const
{
    CLI_FRAMEWORK_TRACE();
    return getValue(targets, name, found);
}

std::string ParsedCommand::getPropertyValue(const std::string& name, bool* found) const
{
    CLI_FRAMEWORK_TRACE();
    return getValue(properties, name, found);
}

std::vector<std::string> ParsedCommand::getTargetValues(const std::string& name, bool* found) const
{
    CLI_FRAMEWORK_TRACE();
    const std::string value = getValue(targets, name, found);
    // An empty value gives an empty list instead of going through splitList; found has already
    // been set by getValue.
    if (value.empty())
    {
        return std::vector<std::string>();
    }
    return splitList(value.c_str(), ',');
}

} // namespace framework
} // namespace cli
