#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the NamespaceManagement job.
// clang-format off
#define QVK_NAMESPACE_MANAGEMENT_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Action, "Action", string)                                       \
    ALIAS(LBAFormat, ::qvk::features::format::properties)                 \
    PLAIN(MultiPathIoCapabilities, "Multi Path IO Capabilities", uint8)   \
    ALIAS(NamespaceId, ::qvk::core::properties)                           \
    ALIAS(NVMeControllerID, ::qvk::core::properties)                      \
    ALIAS(ProtectionInformation, ::qvk::features::format::properties)     \
    PLAIN(Size, "Size", uint64)
// clang-format on

namespace qvk
{
namespace features
{
namespace namespace_management
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_NAMESPACE_MANAGEMENT_PROPERTY_ROWS)
} // namespace properties
} // namespace namespace_management
} // namespace features
} // namespace qvk
