#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the Trim job.
// clang-format off
#define QVK_TRIM_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Count, "Count", uint64)                         \
    PLAIN(StartLBA, "Starting LBA", uint64)
// clang-format on

namespace qvk
{
namespace features
{
namespace trim
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_TRIM_PROPERTY_ROWS)
} // namespace properties
} // namespace trim
} // namespace features
} // namespace qvk
