// A command line that matches no command, possibly at a given token.
#pragma once

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

#include <string>

namespace cli
{
namespace framework
{

class ParseErrorResult : public SyntaxErrorResult
{
public:
    ParseErrorResult();
    explicit ParseErrorResult(const Token& token);
    ~ParseErrorResult() override = default;
};

} // namespace framework
} // namespace cli
