#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the ErrorRecoveryControl job.
// clang-format off
#define QVK_ERROR_RECOVERY_CONTROL_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(ReadErrorRecoveryTimer, "Read Error Recovery Timer", uint16)      \
    PLAIN(WriteErrorRecoveryTimer, "Write Error Recovery Timer", uint16)
// clang-format on

namespace qvk
{
namespace features
{
namespace error_recovery_control
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_ERROR_RECOVERY_CONTROL_PROPERTY_ROWS)
} // namespace properties
} // namespace error_recovery_control
} // namespace features
} // namespace qvk
