#include "qvk/features/ForceFlushProperties.h"

namespace qvk::features::force_flush::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_FORCE_FLUSH_PROPERTY_ROWS)
} // namespace qvk::features::force_flush::properties
