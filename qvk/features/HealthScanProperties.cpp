#include "qvk/features/HealthScanProperties.h"

namespace qvk::features::health_scan::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_HEALTH_SCAN_PROPERTY_ROWS)
} // namespace qvk::features::health_scan::properties
