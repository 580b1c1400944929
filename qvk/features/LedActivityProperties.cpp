#include "qvk/features/LedActivityProperties.h"

namespace qvk
{
namespace features
{
namespace led_activity
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_LED_ACTIVITY_PROPERTY_ROWS)
} // namespace properties
} // namespace led_activity
} // namespace features
} // namespace qvk
