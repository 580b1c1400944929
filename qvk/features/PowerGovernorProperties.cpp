#include "qvk/features/PowerGovernorProperties.h"

namespace qvk::features::power_governor::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_POWER_GOVERNOR_PROPERTY_ROWS)
} // namespace qvk::features::power_governor::properties
