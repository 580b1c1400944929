#pragma once

#include <cstdint>
#include <string>

namespace qvk
{
namespace core
{
namespace global_logging
{

// Writes a debug record when a function is entered and another when it is left.
// The names are expected already reduced by getFileName and getFunctionName.
class FunctionTrace
{
public:
    FunctionTrace(const std::string& fileName, std::int32_t line, const std::string& functionName);
    ~FunctionTrace();

    FunctionTrace(const FunctionTrace&) = delete;
    FunctionTrace& operator=(const FunctionTrace&) = delete;

private:
    std::string fileName;
    std::string functionName;
};

} // namespace global_logging
} // namespace core
} // namespace qvk
