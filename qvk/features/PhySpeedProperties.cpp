#include "qvk/features/PhySpeedProperties.h"

namespace qvk
{
namespace features
{
namespace phy_speed
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_PHY_SPEED_PROPERTY_ROWS)
} // namespace properties
} // namespace phy_speed
} // namespace features
} // namespace qvk
