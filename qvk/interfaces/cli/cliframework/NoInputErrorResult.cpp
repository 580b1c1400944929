/*
 * Sets the message in the constructor body, once the default-constructed base is in place.
 */
#include "qvk/interfaces/cli/cliframework/NoInputErrorResult.h"

#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

NoInputErrorResult::NoInputErrorResult()
{
    CLI_FRAMEWORK_TRACE();
    value = "No Input.";
}

} // namespace framework
} // namespace cli
