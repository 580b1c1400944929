#include "qvk/features/BackgroundProcessingProperties.h"

namespace qvk
{
namespace features
{
namespace background_processing
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_BACKGROUND_PROCESSING_PROPERTY_ROWS)
} // namespace properties
} // namespace background_processing
} // namespace features
} // namespace qvk
