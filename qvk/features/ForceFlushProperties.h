#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the ForceFlush job.
// clang-format off
#define QVK_FORCE_FLUSH_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(StartForceFlush, "Start Force Flush", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace force_flush
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_FORCE_FLUSH_PROPERTY_ROWS)
} // namespace properties
} // namespace force_flush
} // namespace features
} // namespace qvk
