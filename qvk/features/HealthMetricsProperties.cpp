#include "qvk/features/HealthMetricsProperties.h"
#include "qvk/features/DeviceProperties.h"
#include "qvk/features/EnduranceAnalyzerProperties.h"
#include "qvk/features/NVMeGetLogProperties.h"

namespace qvk
{
namespace features
{
namespace health_metrics
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_HEALTH_METRICS_PROPERTY_ROWS)
} // namespace properties
} // namespace health_metrics
} // namespace features
} // namespace qvk
