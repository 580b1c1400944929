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

namespace qvk
{
namespace features
{
namespace security_information
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_SECURITY_INFORMATION_PROPERTY_ROWS)
} // namespace properties
} // namespace security_information
} // namespace features
} // namespace qvk
