#include "qvk/features/SCTFeatureControlProperties.h"

namespace qvk::features::sct_feature_control::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SCT_FEATURE_CONTROL_PROPERTY_ROWS)
} // namespace qvk::features::sct_feature_control::properties
