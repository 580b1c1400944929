// A part that accepts no value was given one.
#pragma once

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

#include <string>

namespace cli
{
namespace framework
{

class SyntaxErrorUnexpectedValueResult : public SyntaxErrorResult
{
public:
    SyntaxErrorUnexpectedValueResult(TokenType type, const std::string& name);
    ~SyntaxErrorUnexpectedValueResult() override = default;
};

} // namespace framework
} // namespace cli
