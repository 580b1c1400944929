/*
 * Keeps the two strings that identify a command; after construction only assign() replaces them,
 * reading the other command through its getters, which return copies.
 */
#include "qvk/core/device/Command.h"

namespace qvk
{
namespace core
{

Command::Command(const std::string& commandSet, const std::string& name) : commandSet(commandSet), name(name)
{
}

Command::~Command() = default;

void Command::assign(const Command& other)
{
    commandSet = other.getCommandSet();
    name = other.getName();
}

std::string Command::getCommandSet() const
{
    return commandSet;
}

std::string Command::getName() const
{
    return name;
}

} // namespace core
} // namespace qvk
