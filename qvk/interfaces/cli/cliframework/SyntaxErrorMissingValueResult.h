// A part that requires a value came without one.
#pragma once

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

#include <string>

namespace cli
{
namespace framework
{

class SyntaxErrorMissingValueResult : public SyntaxErrorResult
{
public:
    SyntaxErrorMissingValueResult(TokenType type, const std::string& name);
    ~SyntaxErrorMissingValueResult() override = default;
};

} // namespace framework
} // namespace cli
