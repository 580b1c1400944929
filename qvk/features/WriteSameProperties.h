#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the WriteSame job.
// clang-format off
#define QVK_WRITE_SAME_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Force, "Force", boolean)                              \
    PLAIN(Path, "Path", string)                                 \
    PLAIN(Count, "Count", uint64)                               \
    PLAIN(HexPattern, "Hex Pattern", uint32)                    \
    PLAIN(LBA, "LBA", uint64)
// clang-format on

namespace qvk
{
namespace features
{
namespace write_same
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_WRITE_SAME_PROPERTY_ROWS)
} // namespace properties
} // namespace write_same
} // namespace features
} // namespace qvk
