#include "qvk/features/NVMeAdminCommandProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::nvme_admin_command::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_NVME_ADMIN_COMMAND_PROPERTY_ROWS)
} // namespace qvk::features::nvme_admin_command::properties
