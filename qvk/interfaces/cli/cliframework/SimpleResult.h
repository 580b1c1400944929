// A successful outcome that is one text value.
#pragma once

#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <string>

namespace cli
{
namespace framework
{

class SimpleResult : public ResultBase
{
public:
    explicit SimpleResult(const std::string& value);
    ~SimpleResult() override = default;

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

protected:
    std::string value;
};

} // namespace framework
} // namespace cli
