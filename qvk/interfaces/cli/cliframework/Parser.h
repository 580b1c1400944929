#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/CommandRef.h"
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

namespace cli
{
namespace framework
{

// Checks the tokens of one command line against the grammar
// (verb, options, targets, properties), narrows the candidate commands and
// collects the values. Every failure is returned as a new syntax-error result
// owned by the caller; null means the command line was accepted.
class Parser
{
public:
    Parser();

    SyntaxErrorResult* parse(const std::vector<Token>& tokens, std::vector<CommandRef>& candidates);
    SyntaxErrorResult* parse(const std::vector<Token>& tokens);
    void initialize();
    ParsedCommand getParsedCommand() const;

    SyntaxErrorResult* checkValues(const CommandRef& command) const;
    SyntaxErrorResult* checkPartValues(const std::vector<CommandPart>& parts,
                                       const std::map<std::string, std::string>& values,
                                       TokenType type) const;

    void filterOnVerb(const std::string& verbText);
    bool filterOn(const Token& token);
    void eraseAllRemainingCommands();

    // Each state handles the token at its position and carries the parse
    // through the rest of the list.
    SyntaxErrorResult* stateTarget(std::size_t pos, const std::vector<Token>& tokens);
    SyntaxErrorResult* stateTargetValue(std::size_t pos, const std::vector<Token>& tokens);
    SyntaxErrorResult* stateOption(std::size_t pos, const std::vector<Token>& tokens);
    SyntaxErrorResult* stateOptionValue(std::size_t pos, const std::vector<Token>& tokens);
    SyntaxErrorResult* stateComma(std::size_t pos, const std::vector<Token>& tokens, TokenType listType);
    SyntaxErrorResult* stateProperty(std::size_t pos, const std::vector<Token>& tokens);
    SyntaxErrorResult* stateEquals(std::size_t pos, const std::vector<Token>& tokens);
    SyntaxErrorResult* statePropertyValue(std::size_t pos, const std::vector<Token>& tokens);

private:
    enum class State
    {
        Target,
        TargetValue,
        Option,
        OptionValue,
        OptionComma,
        TargetComma,
        Property,
        Equals,
        PropertyValue,
        Done
    };

    // Runs the states one after the other from the given one (a loop, so that
    // the length of the command line does not decide the depth of the stack).
    SyntaxErrorResult* run(State state, std::size_t pos, const std::vector<Token>& tokens);
    SyntaxErrorResult* step(State& state, std::size_t& pos, const std::vector<Token>& tokens);
    SyntaxErrorResult* reject(const Token& token);
    SyntaxErrorResult* withRemovedCommands(SyntaxErrorResult* result) const;
    void removeCandidate(std::size_t index, bool log);

    std::vector<CommandRef>* commands;
    std::string verb;
    std::map<std::string, std::string> options;
    std::map<std::string, std::string> targets;
    std::map<std::string, std::string> properties;
    std::string currentProperty;
    std::string currentOption;
    std::string currentTarget;
    std::vector<CommandSpec> removedCommands;
};

} // namespace framework
} // namespace cli
