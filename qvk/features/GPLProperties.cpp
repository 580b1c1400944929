#include "qvk/features/GPLProperties.h"

namespace qvk
{
namespace features
{
namespace gpl
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_GPL_PROPERTY_ROWS)
} // namespace properties
} // namespace gpl
} // namespace features
} // namespace qvk
