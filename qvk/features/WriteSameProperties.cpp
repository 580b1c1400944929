#include "qvk/features/WriteSameProperties.h"

namespace qvk
{
namespace features
{
namespace write_same
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_WRITE_SAME_PROPERTY_ROWS)
} // namespace properties
} // namespace write_same
} // namespace features
} // namespace qvk
