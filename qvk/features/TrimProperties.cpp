#include "qvk/features/TrimProperties.h"

namespace qvk
{
namespace features
{
namespace trim
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_TRIM_PROPERTY_ROWS)
} // namespace properties
} // namespace trim
} // namespace features
} // namespace qvk
