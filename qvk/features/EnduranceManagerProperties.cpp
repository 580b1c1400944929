#include "qvk/features/EnduranceManagerProperties.h"

namespace qvk
{
namespace features
{
namespace endurance_manager
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_ENDURANCE_MANAGER_PROPERTY_ROWS)
} // namespace properties
} // namespace endurance_manager
} // namespace features
} // namespace qvk
