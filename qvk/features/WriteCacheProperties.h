#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the WriteCache job.
// clang-format off
#define QVK_WRITE_CACHE_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                             \
    ALIAS(WriteCacheEnabled, ::qvk::core::properties)                                        \
    PLAIN(WriteCacheReorderingStateEnabled, "Write Cache Reordering State Enabled", boolean) \
    PLAIN(WriteCacheState, "Write Cache State", uint16)
// clang-format on

namespace qvk
{
namespace features
{
namespace write_cache
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_WRITE_CACHE_PROPERTY_ROWS)
} // namespace properties
} // namespace write_cache
} // namespace features
} // namespace qvk
