// One command that a feature offers: id, name, verb, description and its part lists.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandPart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cli
{
namespace framework
{

class CommandSpec
{
public:
    CommandSpec();
    CommandSpec(std::int32_t id, const std::string& name, const std::string& verb,
                const std::string& description);

    // Appends a copy of the part unless a part of exactly the same name is there already;
    // returns the part that the list holds under that name.
    static CommandPart& addPart(std::vector<CommandPart>& parts, const CommandPart& part);

    CommandPart& addOption(const CommandPart& part);
    CommandPart& addOption(const std::string& name, bool required, const std::string& value,
                           bool valueRequired, const std::string& description, const std::string& shortName);
    CommandPart& addTarget(const CommandPart& part);
    CommandPart& addTarget(const std::string& name, bool required, const std::string& value,
                           bool valueRequired, const std::string& description);
    CommandPart& addProperty(const CommandPart& part);
    CommandPart& addProperty(const std::string& name, bool required, const std::string& value,
                             bool valueRequired, const std::string& description);

    // Usage text of one part list, each part followed by one blank.
    std::string listToString(const std::vector<CommandPart>& parts, bool isProperty) const;
    // One-line usage text of the whole command.
    std::string asStr() const;

    std::int32_t id;
    std::string name;
    std::string verb;
    std::vector<CommandPart> options;
    std::vector<CommandPart> targets;
    std::vector<CommandPart> properties;
    std::string description;
};

} // namespace framework
} // namespace cli
