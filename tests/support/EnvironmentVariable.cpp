/*
 * Saves a variable's value, clears it, and puts the saved state back on destruction; objects for
 * the same name must therefore end in reverse order.
 */
#include "support/EnvironmentVariable.h"

#include <cstdlib>

namespace zemta
{
namespace testing
{

EnvironmentVariable::EnvironmentVariable(const std::string& name) : name_(name)
{
    const char* old = std::getenv(name.c_str());
    // A variable set to "" counts as present and is restored as empty, not unset.
    hadValue_ = old != nullptr;
    if (hadValue_)
    {
        // Copied, since a later setenv or unsetenv may invalidate getenv's pointer.
        old_ = old;
    }
    unset();
}

EnvironmentVariable::EnvironmentVariable(const std::string& name, const std::string& value)
    : EnvironmentVariable(name)
{
    set(value);
}

EnvironmentVariable::~EnvironmentVariable()
{
    if (hadValue_)
    {
        set(old_);
    }
    else
    {
        unset();
    }
}

void EnvironmentVariable::set(const std::string& value)
{
    ::setenv(name_.c_str(), value.c_str(), 1);
}

void EnvironmentVariable::unset()
{
    ::unsetenv(name_.c_str());
}

} // namespace testing
} // namespace zemta
