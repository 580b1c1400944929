/*
 * Composes the message for a repeated token from its kind and text, such as "The Option '-a' was
 * found more than once.", and stores it as the result's value.
 */
#include "qvk/interfaces/cli/cliframework/DuplicateTokenErrorResult.h"

#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

DuplicateTokenErrorResult::DuplicateTokenErrorResult(const Token& token)
{
    CLI_FRAMEWORK_TRACE();
    value =
        formatString("Duplicate token found. The %s '%s' was found more than once.",
                     tokenTypeToString(static_cast<unsigned int>(token.type)).c_str(), token.text.c_str());
}

} // namespace framework
} // namespace cli
