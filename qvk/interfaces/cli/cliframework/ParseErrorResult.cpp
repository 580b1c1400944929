/*
 * Builds the error text in the inherited value field, either general or quoting the offending
 * token's text, so an empty token text leaves empty quotes.
 */
#include "qvk/interfaces/cli/cliframework/ParseErrorResult.h"

#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

ParseErrorResult::ParseErrorResult()
{
    CLI_FRAMEWORK_TRACE();
    value = "Invalid command.";
}

ParseErrorResult::ParseErrorResult(const Token& token)
{
    CLI_FRAMEWORK_TRACE();
    value = formatString("Invalid command. Error at or around '%s'.", token.text.c_str());
}

} // namespace framework
} // namespace cli
