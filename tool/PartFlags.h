// The flags of a command part by name, for the framework's positional booleans: required,
// value required and, for a target record, takes no value.
#pragma once

namespace zemta
{
constexpr bool PART_REQUIRED = true;
constexpr bool PART_OPTIONAL = false;
constexpr bool VALUE_REQUIRED = true;
constexpr bool VALUE_OPTIONAL = false;
constexpr bool NO_VALUE = true;
constexpr bool TAKES_VALUE = false;
} // namespace zemta
