#include "qvk/features/PhyConfigProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace phy_config
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_PHY_CONFIG_PROPERTY_ROWS)
} // namespace properties
} // namespace phy_config
} // namespace features
} // namespace qvk
