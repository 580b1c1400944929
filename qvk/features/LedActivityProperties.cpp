#include "qvk/features/LedActivityProperties.h"

namespace qvk::features::led_activity::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_LED_ACTIVITY_PROPERTY_ROWS)
} // namespace qvk::features::led_activity::properties
