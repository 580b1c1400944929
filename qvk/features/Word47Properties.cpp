#include "qvk/features/Word47Properties.h"

namespace qvk::features::word47::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_WORD47_PROPERTY_ROWS)
} // namespace qvk::features::word47::properties
