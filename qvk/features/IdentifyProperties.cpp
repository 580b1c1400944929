#include "qvk/features/IdentifyProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace identify
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_IDENTIFY_PROPERTY_ROWS)
} // namespace properties
} // namespace identify
} // namespace features
} // namespace qvk
