// Base of every feature: publishes its commands, checks the standard options and runs a command.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"

#include <vector>

namespace cli
{
namespace framework
{

class FeatureBase
{
public:
    FeatureBase();
    virtual ~FeatureBase();
    FeatureBase(const FeatureBase&) = delete;
    FeatureBase& operator=(const FeatureBase&) = delete;

    // Runs the command with this id; returns a new result owned by the caller, or null.
    virtual ResultBase* run(const int& commandId, ParsedCommand& parsed) = 0;
    // Checks -all, -display, -help and -output; returns a new syntax error or null.
    virtual SyntaxErrorResult* validate(ParsedCommand& parsed);
    // Appends the feature's commands to the list.
    virtual void getPaths(std::vector<CommandSpec>& specs) = 0;
};

} // namespace framework
} // namespace cli
