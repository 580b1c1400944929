#include "qvk/features/EnduranceManagerProperties.h"

namespace qvk::features::endurance_manager::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_ENDURANCE_MANAGER_PROPERTY_ROWS)
} // namespace qvk::features::endurance_manager::properties
