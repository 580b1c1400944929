#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the LatencyTracking job.
// clang-format off
#define QVK_LATENCY_TRACKING_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                        \
    PLAIN(LatencyStatisticsForReadCommands, "Latency Statistics For Read Commands", boolean) \
    PLAIN(LatencyTrackingEnabled, "Latency Tracking Enabled", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace latency_tracking
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_LATENCY_TRACKING_PROPERTY_ROWS)
} // namespace properties
} // namespace latency_tracking
} // namespace features
} // namespace qvk
