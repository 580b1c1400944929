#include "qvk/features/Word47Properties.h"

namespace qvk
{
namespace features
{
namespace word47
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_WORD47_PROPERTY_ROWS)
} // namespace properties
} // namespace word47
} // namespace features
} // namespace qvk
