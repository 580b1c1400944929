/*
 * Checks the options that are common to all features before a command is run on them. validate
 * looks up four options in the parsed command and returns the first violation as a syntax error,
 * or null when none is found. It reads the parsed command without changing it.
 */
#include "qvk/interfaces/cli/cliframework/FeatureBase.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorMissingValueResult.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorUnexpectedValueResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

FeatureBase::FeatureBase() {}

FeatureBase::~FeatureBase() {}

// The result is created with new and no pointer to it is kept here, so the caller must release it.
// Only the first failing check is reported.
SyntaxErrorResult* FeatureBase::validate(ParsedCommand& parsed)
{
    CLI_FRAMEWORK_TRACE();
    const std::map<std::string, std::string>& options = parsed.options;
    // Lookups are exact, so an option must be stored under its full declared name; one stored
    // under its short form would escape these checks.
    std::map<std::string, std::string>::const_iterator all = options.find(OPTION_ALL.name);
    std::map<std::string, std::string>::const_iterator display = options.find(OPTION_DISPLAY.name);
    std::map<std::string, std::string>::const_iterator help = options.find(OPTION_HELP.name);
    std::map<std::string, std::string>::const_iterator output = options.find(OPTION_OUTPUT.name);

    if (all != options.end() && display != options.end())
    {
        return new SyntaxErrorResult("Options 'all' and 'display' cannot be used together.");
    }
    if (all != options.end() && !all->second.empty())
    {
        return new SyntaxErrorUnexpectedValueResult(OPTION, "all");
    }
    if (display != options.end() && display->second.empty())
    {
        return new SyntaxErrorMissingValueResult(OPTION, "display");
    }
    if (help != options.end() && !help->second.empty())
    {
        return new SyntaxErrorUnexpectedValueResult(OPTION, "help");
    }
    if (output != options.end())
    {
        const std::string& value = output->second;
        // The value is compared without regard to ASCII case, so any capitalization of an accepted
        // format passes.
        if (!stringsIEqual(value, OUTPUT_NVMXML) && !stringsIEqual(value, OUTPUT_TEXT) &&
            !stringsIEqual(value, OUTPUT_ESX) && !stringsIEqual(value, OUTPUT_JSON))
        {
            return new SyntaxErrorResult(formatString("Option 'output' expects '%s', '%s' or '%s'.",
                                                      OUTPUT_TEXT.c_str(), OUTPUT_NVMXML.c_str(),
                                                      OUTPUT_JSON.c_str()));
        }
    }
    return nullptr;
}

} // namespace framework
} // namespace cli
