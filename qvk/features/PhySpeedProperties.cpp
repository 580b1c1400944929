#include "qvk/features/PhySpeedProperties.h"

namespace qvk::features::phy_speed::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_PHY_SPEED_PROPERTY_ROWS)
} // namespace qvk::features::phy_speed::properties
