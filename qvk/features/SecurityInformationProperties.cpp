#include "qvk/features/SecurityInformationProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::security_information::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SECURITY_INFORMATION_PROPERTY_ROWS)
} // namespace qvk::features::security_information::properties
