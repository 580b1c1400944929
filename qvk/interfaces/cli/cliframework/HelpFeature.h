// The built-in feature that answers "help" from the registered commands.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/FeatureBase.h"

#include <string>
#include <vector>

namespace cli
{
namespace framework
{

inline const std::string HELP_FEATURE_NAME = "Help";
inline const std::string HELP_COMMAND_DESCRIPTION =
    "Retrieve a list of supported commands. Filter the results by providing a specific verb or command name. "
    "By default, if the filter is specific enough to indicate a single command, detailed help will be "
    "displayed for that command.";

class HelpFeature : public FeatureBase
{
public:
    // The registered form: lists the commands that the help filters select.
    HelpFeature();
    // The form for "-help" on one command: shows that command in detail.
    explicit HelpFeature(const CommandSpec& command);
    ~HelpFeature() override;

    ResultBase* run(const int& commandId, ParsedCommand& parsed) override;
    void getPaths(std::vector<CommandSpec>& specs) override;

    // Whether the filter occurs in the name, ignoring case; an empty filter matches every name.
    bool matchCommandName(std::string filter, std::string name);

private:
    std::string name;
    CommandSpec command;
};

} // namespace framework
} // namespace cli
