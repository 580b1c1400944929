#include "qvk/features/GetFeatureProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::get_feature::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_GET_FEATURE_PROPERTY_ROWS)
} // namespace qvk::features::get_feature::properties
