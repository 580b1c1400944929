#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the MaxAddress job.
// clang-format off
#define QVK_MAX_ADDRESS_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Capacity, "Capacity", uint64)                          \
    PLAIN(Native, "Native", boolean)                             \
    PLAIN(Percent, "Percent", uint64)                            \
    PLAIN(Value, "Value", uint64)                                \
    PLAIN(MaximumLBA, "Maximum LBA", string)                     \
    PLAIN(NativeMaxLBA, "Native Max LBA", uint64)
// clang-format on

namespace qvk
{
namespace features
{
namespace max_address
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_MAX_ADDRESS_PROPERTY_ROWS)
} // namespace properties
} // namespace max_address
} // namespace features
} // namespace qvk
