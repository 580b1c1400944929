#include "qvk/features/WriteCacheProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::write_cache::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_WRITE_CACHE_PROPERTY_ROWS)
} // namespace qvk::features::write_cache::properties
