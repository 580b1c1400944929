#include "qvk/features/PowerGovernorProperties.h"

namespace qvk
{
namespace features
{
namespace power_governor
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_POWER_GOVERNOR_PROPERTY_ROWS)
} // namespace properties
} // namespace power_governor
} // namespace features
} // namespace qvk
