#pragma once

#include "qvk/features/PropertyRows.h"

// The Scan flag of requests that look for drives.
// clang-format off
#define QVK_FEATURE_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Scan, "Scan", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_FEATURE_PROPERTY_ROWS)
} // namespace properties
} // namespace features
} // namespace qvk
