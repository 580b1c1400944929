#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the SpreadSpectrumClocking job.
// clang-format off
#define QVK_SPREAD_SPECTRUM_CLOCKING_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    ALIAS(SSCEnabled, ::qvk::core::properties)
// clang-format on

namespace qvk
{
namespace features
{
namespace spread_spectrum_clocking
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_SPREAD_SPECTRUM_CLOCKING_PROPERTY_ROWS)
} // namespace properties
} // namespace spread_spectrum_clocking
} // namespace features
} // namespace qvk
