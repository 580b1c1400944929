// The flags of a command part by name, for the framework's positional booleans: required,
// value required and, for a target record, takes no value; and the maker of a target record.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandPart.h"

namespace zemta
{
constexpr bool PART_REQUIRED = true;
constexpr bool PART_OPTIONAL = false;
constexpr bool VALUE_REQUIRED = true;
constexpr bool VALUE_OPTIONAL = false;
constexpr bool NO_VALUE = true;
constexpr bool TAKES_VALUE = false;

// A target record: name, required, value hint, value required, description, takes no value.
inline cli::framework::CommandPart targetPart(const char* name, bool required, const char* valueHint,
                                              bool valueRequired, const char* description, bool noValue)
{
    cli::framework::CommandPart part;
    part.name = name;
    part.required = required;
    part.value = valueHint;
    part.valueRequired = valueRequired;
    part.description = description;
    part.noValue = noValue;
    return part;
}
} // namespace zemta
