#include "qvk/features/LatencyTrackingProperties.h"

namespace qvk::features::latency_tracking::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_LATENCY_TRACKING_PROPERTY_ROWS)
} // namespace qvk::features::latency_tracking::properties
