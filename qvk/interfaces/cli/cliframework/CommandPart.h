// One option, target or property of a command.
#pragma once

#include <string>

namespace cli
{
namespace framework
{

struct CommandPart
{
    std::string name;      // as typed; options and targets carry a leading "-"
    bool required = false; // must appear for the command to be chosen
    std::string value;     // value hint shown in help, empty when none
    bool valueRequired = false;
    std::string description; // one line of help text
    std::string shortName;   // short form such as "-a", empty when none
    bool noValue = false;    // the part must not be given a value
    bool found = false;      // set by the parser when matched on the command line
};

inline bool operator==(const CommandPart& a, const CommandPart& b)
{
    return a.name == b.name && a.required == b.required && a.value == b.value &&
           a.valueRequired == b.valueRequired && a.description == b.description &&
           a.shortName == b.shortName && a.noValue == b.noValue && a.found == b.found;
}

inline bool operator!=(const CommandPart& a, const CommandPart& b)
{
    return !(a == b);
}

} // namespace framework
} // namespace cli
