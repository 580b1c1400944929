#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the PowerGovernor job.
// clang-format off
#define QVK_POWER_GOVERNOR_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)          \
    PLAIN(PowerGovernorAveragePower, "Power Governor Average Power", uint16) \
    PLAIN(PowerGovernorBurstPower, "Power Governor Burst Power", uint16)     \
    PLAIN(PowerGovernorMode, "Power Governor Mode", uint32)
// clang-format on

namespace qvk
{
namespace features
{
namespace power_governor
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_POWER_GOVERNOR_PROPERTY_ROWS)
} // namespace properties
} // namespace power_governor
} // namespace features
} // namespace qvk
