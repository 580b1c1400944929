#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the Word 47 flag.
// clang-format off
#define QVK_WORD47_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Word47, "Word 47", boolean)                       \
    PLAIN(Path, "Path", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace word47
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_WORD47_PROPERTY_ROWS)
} // namespace properties
} // namespace word47
} // namespace features
} // namespace qvk
