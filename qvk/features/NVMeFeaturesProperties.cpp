#include "qvk/features/NVMeFeaturesProperties.h"

namespace qvk
{
namespace features
{
namespace nvme_features
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_NVME_FEATURES_PROPERTY_ROWS)
} // namespace properties
} // namespace nvme_features
} // namespace features
} // namespace qvk
