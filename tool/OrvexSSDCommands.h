// The drive feature's command vocabulary.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"

#include <vector>

namespace zemta
{
namespace orvexssd
{
// Appends the 45 drive commands, in table order, to the caller's list.
void appendDriveCommands(std::vector<cli::framework::CommandSpec>& commands);
} // namespace orvexssd
} // namespace zemta
