#pragma once

#include <map>
#include <string>
#include <vector>

namespace cli
{
namespace framework
{

// The verb and the values of one accepted command line, keyed by the part
// names as the commands write them.
class ParsedCommand
{
public:
    std::string verb;
    std::map<std::string, std::string> options;
    std::map<std::string, std::string> targets;
    std::map<std::string, std::string> properties;

    std::string getOptionValue(const std::string& name, bool* found = nullptr) const;
    std::string getTargetValue(const std::string& name, bool* found = nullptr) const;
    std::string getPropertyValue(const std::string& name, bool* found = nullptr) const;

    // The target's comma list, each item trimmed of blanks and tabs.
    std::vector<std::string> getTargetValues(const std::string& name, bool* found = nullptr) const;

private:
    static std::string getValue(const std::map<std::string, std::string>& map, const std::string& name,
                                bool* found);
};

} // namespace framework
} // namespace cli
