#include "qvk/features/FormatProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::format::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_FORMAT_PROPERTY_ROWS)
} // namespace qvk::features::format::properties
