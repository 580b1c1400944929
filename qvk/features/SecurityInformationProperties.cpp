#include "qvk/features/SecurityInformationProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace security_information
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SECURITY_INFORMATION_PROPERTY_ROWS)
} // namespace properties
} // namespace security_information
} // namespace features
} // namespace qvk
