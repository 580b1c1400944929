#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the SecurityInformation job.
// clang-format off
#define QVK_SECURITY_INFORMATION_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    ALIAS(EDriveSupported, ::qvk::core::properties)                       \
    ALIAS(OpalState, ::qvk::core::properties)                             \
    ALIAS(SecurityEnabled, ::qvk::core::properties)                       \
    ALIAS(SecurityFrozen, ::qvk::core::properties)                        \
    ALIAS(SecurityLocked, ::qvk::core::properties)                        \
    ALIAS(SecuritySupported, ::qvk::core::properties)
// clang-format on

namespace qvk::features::security_information::properties
{
QVK_PROPERTY_DECLARATIONS(QVK_SECURITY_INFORMATION_PROPERTY_ROWS)
} // namespace qvk::features::security_information::properties
