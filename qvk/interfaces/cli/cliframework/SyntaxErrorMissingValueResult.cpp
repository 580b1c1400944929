/*
 * Builds the message for a missing value from the lowercased token type and the name, in the order
 * the format string must take them.
 */
#include "qvk/interfaces/cli/cliframework/SyntaxErrorMissingValueResult.h"

#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

SyntaxErrorMissingValueResult::SyntaxErrorMissingValueResult(TokenType type, const std::string& name)
{
    CLI_FRAMEWORK_TRACE();
    value = formatString(SYNTAX_ERROR_MISSING_VALUE_FORMAT.c_str(),
                         toLower(tokenTypeToString(static_cast<unsigned int>(type))).c_str(), name.c_str());
}

} // namespace framework
} // namespace cli
