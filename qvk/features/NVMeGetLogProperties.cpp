#include "qvk/features/NVMeGetLogProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::nvme_get_log::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_NVME_GET_LOG_PROPERTY_ROWS)
} // namespace qvk::features::nvme_get_log::properties
