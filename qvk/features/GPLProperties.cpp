#include "qvk/features/GPLProperties.h"

namespace qvk::features::gpl::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_GPL_PROPERTY_ROWS)
} // namespace qvk::features::gpl::properties
