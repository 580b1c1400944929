#include "qvk/features/DIPMProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::dipm::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_DIPM_PROPERTY_ROWS)
} // namespace qvk::features::dipm::properties
