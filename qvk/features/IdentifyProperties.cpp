#include "qvk/features/IdentifyProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::identify::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_IDENTIFY_PROPERTY_ROWS)
} // namespace qvk::features::identify::properties
