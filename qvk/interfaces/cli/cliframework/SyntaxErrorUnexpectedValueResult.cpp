/*
 * Builds the message for an unwanted value from the token type, whose case is kept here, and the
 * name; the format string must take them in that order.
 */
#include "qvk/interfaces/cli/cliframework/SyntaxErrorUnexpectedValueResult.h"

#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

SyntaxErrorUnexpectedValueResult::SyntaxErrorUnexpectedValueResult(TokenType type, const std::string& name)
{
    CLI_FRAMEWORK_TRACE();
    value = formatString(SYNTAX_ERROR_UNEXPECTED_VALUE_FORMAT.c_str(),
                         tokenTypeToString(static_cast<unsigned int>(type)).c_str(), name.c_str());
}

} // namespace framework
} // namespace cli
