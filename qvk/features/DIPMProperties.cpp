#include "qvk/features/DIPMProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace dipm
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_DIPM_PROPERTY_ROWS)
} // namespace properties
} // namespace dipm
} // namespace features
} // namespace qvk
