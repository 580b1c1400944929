#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the PhySpeed job.
// clang-format off
#define QVK_PHY_SPEED_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(PhySpeed, "Phy Speed", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace phy_speed
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_PHY_SPEED_PROPERTY_ROWS)
} // namespace properties
} // namespace phy_speed
} // namespace features
} // namespace qvk
