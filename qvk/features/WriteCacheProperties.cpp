#include "qvk/features/WriteCacheProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace write_cache
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_WRITE_CACHE_PROPERTY_ROWS)
} // namespace properties
} // namespace write_cache
} // namespace features
} // namespace qvk
