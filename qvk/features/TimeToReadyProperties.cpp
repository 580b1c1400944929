#include "qvk/features/TimeToReadyProperties.h"

namespace qvk::features::time_to_ready::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_TIME_TO_READY_PROPERTY_ROWS)
} // namespace qvk::features::time_to_ready::properties
