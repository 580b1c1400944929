#include "qvk/features/PSIDRevertProperties.h"

namespace qvk
{
namespace features
{
namespace psid_revert
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_PSID_REVERT_PROPERTY_ROWS)
} // namespace properties
} // namespace psid_revert
} // namespace features
} // namespace qvk
