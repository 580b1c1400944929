#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the Identify job.
// clang-format off
#define QVK_IDENTIFY_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                    \
    PLAIN(ControllerNamespaceStructure, "Controller Namespace Structure", uint8) \
    ALIAS(NamespaceId, ::qvk::core::properties)
// clang-format on

namespace qvk
{
namespace features
{
namespace identify
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_IDENTIFY_PROPERTY_ROWS)
} // namespace properties
} // namespace identify
} // namespace features
} // namespace qvk
