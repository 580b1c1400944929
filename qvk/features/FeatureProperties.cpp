#include "qvk/features/FeatureProperties.h"

namespace qvk::features::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_FEATURE_PROPERTY_ROWS)
} // namespace qvk::features::properties
