#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the TimeToReady job.
// clang-format off
#define QVK_TIME_TO_READY_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(TimeToReady, "Time to Ready", uint16)
// clang-format on

namespace qvk
{
namespace features
{
namespace time_to_ready
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_TIME_TO_READY_PROPERTY_ROWS)
} // namespace properties
} // namespace time_to_ready
} // namespace features
} // namespace qvk
