#include "qvk/features/NamespaceManagementProperties.h"
#include "qvk/features/DeviceProperties.h"
#include "qvk/features/FormatProperties.h"

namespace qvk::features::namespace_management::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_NAMESPACE_MANAGEMENT_PROPERTY_ROWS)
} // namespace qvk::features::namespace_management::properties
