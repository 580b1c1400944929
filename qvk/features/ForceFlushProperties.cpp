#include "qvk/features/ForceFlushProperties.h"

namespace qvk
{
namespace features
{
namespace force_flush
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_FORCE_FLUSH_PROPERTY_ROWS)
} // namespace properties
} // namespace force_flush
} // namespace features
} // namespace qvk
