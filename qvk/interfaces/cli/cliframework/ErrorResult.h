// A failure: error code, message and an optional description written in front of it.
#pragma once

#include "qvk/interfaces/cli/cliframework/SimpleResult.h"

#include <cstdint>
#include <string>

namespace cli
{
namespace framework
{

class ErrorResult : public SimpleResult
{
public:
    ErrorResult(std::int32_t errorCode, const std::string& message, const std::string& description);
    // The framework-fault code and an empty message.
    explicit ErrorResult(const std::string& description);
    ~ErrorResult() override = default;

    // "Syntax Error" for the syntax-error code, else "Error".
    std::string getErrorString();

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

protected:
    std::string description;
};

} // namespace framework
} // namespace cli
