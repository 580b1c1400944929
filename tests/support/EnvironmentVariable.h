// An environment variable changed for the rest of a scope, then restored as it was found.
#pragma once

#include <string>

namespace zemta
{
namespace testing
{

class EnvironmentVariable
{
public:
    // Unset for the rest of the scope.
    explicit EnvironmentVariable(const std::string& name);
    // Set to the value for the rest of the scope.
    EnvironmentVariable(const std::string& name, const std::string& value);
    ~EnvironmentVariable();
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    void set(const std::string& value);
    void unset();

private:
    std::string name_;
    std::string old_;
    bool hadValue_ = false;
};

} // namespace testing
} // namespace zemta
