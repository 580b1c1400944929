#include "qvk/features/NVMeFeaturesProperties.h"

namespace qvk::features::nvme_features::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_NVME_FEATURES_PROPERTY_ROWS)
} // namespace qvk::features::nvme_features::properties
