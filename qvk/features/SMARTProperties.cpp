#include "qvk/features/SMARTProperties.h"

namespace qvk
{
namespace features
{
namespace smart
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SMART_PROPERTY_ROWS)
} // namespace properties
} // namespace smart
} // namespace features
} // namespace qvk
