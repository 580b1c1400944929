#include "qvk/features/BackgroundProcessingProperties.h"

namespace qvk::features::background_processing::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_BACKGROUND_PROCESSING_PROPERTY_ROWS)
} // namespace qvk::features::background_processing::properties
