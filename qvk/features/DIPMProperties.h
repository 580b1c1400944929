#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the DIPM job.
// clang-format off
#define QVK_DIPM_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    ALIAS(DIPMEnabled, ::qvk::core::properties)
// clang-format on

namespace qvk
{
namespace features
{
namespace dipm
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_DIPM_PROPERTY_ROWS)
} // namespace properties
} // namespace dipm
} // namespace features
} // namespace qvk
