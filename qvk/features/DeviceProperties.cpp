#include "qvk/features/DeviceProperties.h"

namespace qvk::core::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_DEVICE_PROPERTY_ROWS)
} // namespace qvk::core::properties
