#include "qvk/features/LatencyTrackingProperties.h"

namespace qvk
{
namespace features
{
namespace latency_tracking
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_LATENCY_TRACKING_PROPERTY_ROWS)
} // namespace properties
} // namespace latency_tracking
} // namespace features
} // namespace qvk
