#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the BackgroundProcessing job.
// clang-format off
#define QVK_BACKGROUND_PROCESSING_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(BackgroundProcessing, "Background Processing", uint64)
// clang-format on

namespace qvk
{
namespace features
{
namespace background_processing
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_BACKGROUND_PROCESSING_PROPERTY_ROWS)
} // namespace properties
} // namespace background_processing
} // namespace features
} // namespace qvk
