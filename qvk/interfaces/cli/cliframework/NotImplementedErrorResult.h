// The error (code 3) for a command id that a feature does not handle.
#pragma once

#include "qvk/interfaces/cli/cliframework/ErrorResult.h"

#include <cstdint>
#include <string>

namespace cli
{
namespace framework
{

class NotImplementedErrorResult : public ErrorResult
{
public:
    NotImplementedErrorResult(std::int32_t commandSpecId, const std::string& featureName);
    ~NotImplementedErrorResult() override = default;

    std::int32_t getCommandSpecId();
    std::string getFeatureName();

private:
    std::int32_t commandSpecId;
    std::string featureName;
};

} // namespace framework
} // namespace cli
