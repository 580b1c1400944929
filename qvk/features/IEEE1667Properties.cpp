#include "qvk/features/IEEE1667Properties.h"

namespace qvk
{
namespace features
{
namespace ieee1667
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_IEEE1667_PROPERTY_ROWS)
} // namespace properties
} // namespace ieee1667
} // namespace features
} // namespace qvk
