#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace core
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_DEVICE_PROPERTY_ROWS)
} // namespace properties
} // namespace core
} // namespace qvk
