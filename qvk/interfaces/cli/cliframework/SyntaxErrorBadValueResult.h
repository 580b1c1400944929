// A part came with a value that it does not take.
#pragma once

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

#include <string>

namespace cli
{
namespace framework
{

class SyntaxErrorBadValueResult : public SyntaxErrorResult
{
public:
    SyntaxErrorBadValueResult(TokenType type, const std::string& name, const std::string& value);
    ~SyntaxErrorBadValueResult() override = default;
};

} // namespace framework
} // namespace cli
