/*
 * Answers help requests by collecting command specs into a new HelpResult that the caller owns.
 * Registered with the Framework, it publishes the help command and lists the commands that the
 * filters select; built with a spec, it serves -help for that one command. run chooses between the
 * two by the parsed verb, not by the constructor used.
 */
#include "qvk/interfaces/cli/cliframework/HelpFeature.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/Framework.h"
#include "qvk/interfaces/cli/cliframework/HelpResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <algorithm>

namespace cli
{
namespace framework
{

HelpFeature::HelpFeature() : name(HELP_FEATURE_NAME) {}

// Inside the parentheses command is the parameter, outside it is the member. The spec is copied,
// so the feature does not depend on the candidate list.
HelpFeature::HelpFeature(const CommandSpec& command) : command(command)
{
    CLI_FRAMEWORK_TRACE();
}

HelpFeature::~HelpFeature() {}

void HelpFeature::getPaths(std::vector<CommandSpec>& specs)
{
    CLI_FRAMEWORK_TRACE();
    CommandSpec help(0, HELP_FEATURE_NAME, VERB_HELP, HELP_COMMAND_DESCRIPTION);
    help.addProperty(PROPERTY_HELP_NAME);
    help.addProperty(PROPERTY_HELP_VERB);
    specs.push_back(help);
}

bool HelpFeature::matchCommandName(std::string filter, std::string name)
{
    CLI_FRAMEWORK_TRACE();
    return toLower(name).find(toLower(filter)) != std::string::npos;
}

ResultBase* HelpFeature::run(const int& commandId, ParsedCommand& parsed)
{
    CLI_FRAMEWORK_TRACE();
    HelpResult* result = new HelpResult();
    if (parsed.verb == VERB_HELP)
    {
        const std::string verbFilter = parsed.getPropertyValue(PROPERTY_HELP_VERB.name);
        const std::string nameFilter = parsed.getPropertyValue(PROPERTY_HELP_NAME.name);
        std::vector<CommandRef> candidates = Framework::getInstance()->buildCommands();
        if (candidates.size() >= 2)
        {
            std::sort(candidates.begin(), candidates.end(), SortOptionByReference);
        }
        for (const CommandRef& candidate : candidates)
        {
            // The verb must match as a whole, the name only in part, both ignoring case: the name
            // filter sens selects ShowSensor, but the verb filter sho does not select show.
            const bool verbMatches = verbFilter.empty() || toLower(verbFilter) == toLower(candidate.verb);
            const bool nameMatches = nameFilter.empty() || matchCommandName(nameFilter, candidate.name);
            if (verbMatches && nameMatches)
            {
                result->push_back(candidate);
            }
        }
    }
    else
    {
        result->push_back(command);
        result->setShowFull(true);
    }
    if (result->getCount() == 1)
    {
        result->setShowFull(true);
    }
    return result;
}

} // namespace framework
} // namespace cli
