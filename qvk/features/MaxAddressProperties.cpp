#include "qvk/features/MaxAddressProperties.h"

namespace qvk::features::max_address::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_MAX_ADDRESS_PROPERTY_ROWS)
} // namespace qvk::features::max_address::properties
