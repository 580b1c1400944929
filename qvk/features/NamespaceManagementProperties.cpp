#include "qvk/features/NamespaceManagementProperties.h"
#include "qvk/features/DeviceProperties.h"
#include "qvk/features/FormatProperties.h"

namespace qvk
{
namespace features
{
namespace namespace_management
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_NAMESPACE_MANAGEMENT_PROPERTY_ROWS)
} // namespace properties
} // namespace namespace_management
} // namespace features
} // namespace qvk
