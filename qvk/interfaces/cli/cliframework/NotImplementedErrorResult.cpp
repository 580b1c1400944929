/*
 * Builds the message once, in the constructor, from the command id and the feature name, and keeps
 * both for the getters.
 */
#include "qvk/interfaces/cli/cliframework/NotImplementedErrorResult.h"

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

NotImplementedErrorResult::NotImplementedErrorResult(std::int32_t commandSpecId,
                                                     const std::string& featureName)
    : ErrorResult(NOT_IMPLEMENTED_CODE, "", ""), commandSpecId(commandSpecId), featureName(featureName)
{
    CLI_FRAMEWORK_TRACE();
    // Set here because the base was given empty strings. The cast gives %d the int it expects,
    // whatever type std::int32_t stands for.
    value = formatString("CommandSpecId %d of Feature %s is not supported in the current context.",
                         static_cast<int>(commandSpecId), this->featureName.c_str());
}

std::int32_t NotImplementedErrorResult::getCommandSpecId()
{
    CLI_FRAMEWORK_TRACE();
    return commandSpecId;
}

std::string NotImplementedErrorResult::getFeatureName()
{
    CLI_FRAMEWORK_TRACE();
    return featureName;
}

} // namespace framework
} // namespace cli
