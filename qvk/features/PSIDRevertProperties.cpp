#include "qvk/features/PSIDRevertProperties.h"

namespace qvk::features::psid_revert::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_PSID_REVERT_PROPERTY_ROWS)
} // namespace qvk::features::psid_revert::properties
