#include "qvk/features/NVMeAdminCommandProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace nvme_admin_command
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_NVME_ADMIN_COMMAND_PROPERTY_ROWS)
} // namespace properties
} // namespace nvme_admin_command
} // namespace features
} // namespace qvk
