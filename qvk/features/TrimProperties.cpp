#include "qvk/features/TrimProperties.h"

namespace qvk::features::trim::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_TRIM_PROPERTY_ROWS)
} // namespace qvk::features::trim::properties
