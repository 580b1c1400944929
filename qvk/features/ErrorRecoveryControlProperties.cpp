#include "qvk/features/ErrorRecoveryControlProperties.h"

namespace qvk
{
namespace features
{
namespace error_recovery_control
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_ERROR_RECOVERY_CONTROL_PROPERTY_ROWS)
} // namespace properties
} // namespace error_recovery_control
} // namespace features
} // namespace qvk
