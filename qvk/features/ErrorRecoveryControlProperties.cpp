#include "qvk/features/ErrorRecoveryControlProperties.h"

namespace qvk::features::error_recovery_control::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_ERROR_RECOVERY_CONTROL_PROPERTY_ROWS)
} // namespace qvk::features::error_recovery_control::properties
