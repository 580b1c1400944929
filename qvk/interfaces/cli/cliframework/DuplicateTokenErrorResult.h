// A target, option or property given more than once.
#pragma once

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

#include <string>

namespace cli
{
namespace framework
{

class DuplicateTokenErrorResult : public SyntaxErrorResult
{
public:
    explicit DuplicateTokenErrorResult(const Token& token);
    ~DuplicateTokenErrorResult() override = default;
};

} // namespace framework
} // namespace cli
