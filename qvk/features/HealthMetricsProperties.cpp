#include "qvk/features/HealthMetricsProperties.h"
#include "qvk/features/DeviceProperties.h"
#include "qvk/features/EnduranceAnalyzerProperties.h"
#include "qvk/features/NVMeGetLogProperties.h"

namespace qvk::features::health_metrics::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_HEALTH_METRICS_PROPERTY_ROWS)
} // namespace qvk::features::health_metrics::properties
