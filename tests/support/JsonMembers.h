// A check that a parsed json document holds the members a test reads: read with operator[], a
// member that is not there ends the whole test program on an assertion when the document is const.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace zemta
{
namespace testing
{

// Success when the document holds a value at every path (a JSON pointer such as "/Drive/Model"),
// else a failure naming the paths it lacks, with the start of the document.
::testing::AssertionResult holdsMembers(const nlohmann::json& document,
                                        std::initializer_list<std::string> paths);

} // namespace testing
} // namespace zemta
