#include "qvk/features/SMARTProperties.h"

namespace qvk::features::smart::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SMART_PROPERTY_ROWS)
} // namespace qvk::features::smart::properties
