#include "qvk/features/PhyConfigProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::phy_config::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_PHY_CONFIG_PROPERTY_ROWS)
} // namespace qvk::features::phy_config::properties
