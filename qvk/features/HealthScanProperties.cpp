#include "qvk/features/HealthScanProperties.h"

namespace qvk
{
namespace features
{
namespace health_scan
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_HEALTH_SCAN_PROPERTY_ROWS)
} // namespace properties
} // namespace health_scan
} // namespace features
} // namespace qvk
