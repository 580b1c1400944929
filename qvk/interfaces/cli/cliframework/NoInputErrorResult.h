// An empty command line.
#pragma once

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

#include <string>

namespace cli
{
namespace framework
{

// Differs from its base only in the message its constructor sets; it takes no token, since an
// empty line has none to name.
class NoInputErrorResult : public SyntaxErrorResult
{
public:
    NoInputErrorResult();
    ~NoInputErrorResult() override = default;
};

} // namespace framework
} // namespace cli
