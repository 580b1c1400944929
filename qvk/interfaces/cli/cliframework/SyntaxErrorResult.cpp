/*
 * Gives command line errors their fixed code and adds suggested commands to the text output. Both
 * constructors pass empty strings to ErrorResult; the message is put into value afterwards, by the
 * second constructor or by a derived class. Suggestions set through setPotentialCommands() appear
 * only in outputText(), as the other writers pass straight to ErrorResult.
 */
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

namespace
{

const std::string DID_YOU_MEAN = "\nDid you mean: \n";

} // namespace

SyntaxErrorResult::SyntaxErrorResult() : ErrorResult(SYNTAX_ERROR_CODE, "", "")
{
    CLI_FRAMEWORK_TRACE();
}

SyntaxErrorResult::SyntaxErrorResult(const std::string& message) : ErrorResult(SYNTAX_ERROR_CODE, "", "")
{
    value = message;
}

// Replaces the whole earlier list; an empty one removes the suggestion block.
void SyntaxErrorResult::setPotentialCommands(const std::vector<CommandSpec>& commands)
{
    CLI_FRAMEWORK_TRACE();
    potentialCommands = commands;
}

// Returns a copy, so changes to it do not reach this result.
std::vector<CommandSpec> SyntaxErrorResult::getPotentialCommands() const
{
    CLI_FRAMEWORK_TRACE();
    return potentialCommands;
}

std::string SyntaxErrorResult::outputText()
{
    CLI_FRAMEWORK_TRACE();
    std::string text = ErrorResult::outputText();
    if (potentialCommands.empty())
    {
        return text;
    }
    text += DID_YOU_MEAN;
    for (const CommandSpec& command : potentialCommands)
    {
        text += command.asStr() + "\n";
    }
    return text;
}

std::string SyntaxErrorResult::outputXml()
{
    CLI_FRAMEWORK_TRACE();
    return ErrorResult::outputXml();
}

std::string SyntaxErrorResult::outputEsxXml()
{
    CLI_FRAMEWORK_TRACE();
    return ErrorResult::outputEsxXml();
}

std::string SyntaxErrorResult::outputJson()
{
    CLI_FRAMEWORK_TRACE();
    return ErrorResult::outputJson();
}

std::string SyntaxErrorResult::outputCSV()
{
    CLI_FRAMEWORK_TRACE();
    return ErrorResult::outputCSV();
}

} // namespace framework
} // namespace cli
