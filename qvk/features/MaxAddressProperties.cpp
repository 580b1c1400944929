#include "qvk/features/MaxAddressProperties.h"

namespace qvk
{
namespace features
{
namespace max_address
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_MAX_ADDRESS_PROPERTY_ROWS)
} // namespace properties
} // namespace max_address
} // namespace features
} // namespace qvk
