/*
 * Builds the message for a rejected value from the value, the lowercased token type and the name,
 * in the order the format string must take them.
 */
#include "qvk/interfaces/cli/cliframework/SyntaxErrorBadValueResult.h"

#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

SyntaxErrorBadValueResult::SyntaxErrorBadValueResult(TokenType type, const std::string& name,
                                                     const std::string& value)
{
    CLI_FRAMEWORK_TRACE();
    // The parameter hides the member of the same name, hence this->.
    this->value =
        formatString(SYNTAX_ERROR_BAD_VALUE_FORMAT.c_str(), value.c_str(),
                     toLower(tokenTypeToString(static_cast<unsigned int>(type))).c_str(), name.c_str());
}

} // namespace framework
} // namespace cli
