#include "qvk/features/FormatProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace format
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_FORMAT_PROPERTY_ROWS)
} // namespace properties
} // namespace format
} // namespace features
} // namespace qvk
