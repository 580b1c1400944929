// An error of the command line itself (code 201), optionally listing the commands the user may have meant.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"

#include <string>
#include <vector>

namespace cli
{
namespace framework
{

class SyntaxErrorResult : public ErrorResult
{
public:
    SyntaxErrorResult();
    explicit SyntaxErrorResult(const std::string& message);
    ~SyntaxErrorResult() override = default;

    void setPotentialCommands(const std::vector<CommandSpec>& commands);
    std::vector<CommandSpec> getPotentialCommands() const;

    // The error text, then a "Did you mean" block with one line per potential command.
    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

private:
    std::vector<CommandSpec> potentialCommands;
};

} // namespace framework
} // namespace cli
