#include "qvk/features/TimeToReadyProperties.h"

namespace qvk
{
namespace features
{
namespace time_to_ready
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_TIME_TO_READY_PROPERTY_ROWS)
} // namespace properties
} // namespace time_to_ready
} // namespace features
} // namespace qvk
