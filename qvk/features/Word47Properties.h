#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the Word 47 flag.
// clang-format off
#define QVK_WORD47_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Word47, "Word 47", boolean)                       \
    PLAIN(Path, "Path", string)
// clang-format on

namespace qvk::features::word47::properties
{
QVK_PROPERTY_DECLARATIONS(QVK_WORD47_PROPERTY_ROWS)
} // namespace qvk::features::word47::properties
