#include "qvk/features/IEEE1667Properties.h"

namespace qvk::features::ieee1667::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_IEEE1667_PROPERTY_ROWS)
} // namespace qvk::features::ieee1667::properties
