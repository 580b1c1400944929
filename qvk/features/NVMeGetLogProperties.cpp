#include "qvk/features/NVMeGetLogProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace nvme_get_log
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_NVME_GET_LOG_PROPERTY_ROWS)
} // namespace properties
} // namespace nvme_get_log
} // namespace features
} // namespace qvk
