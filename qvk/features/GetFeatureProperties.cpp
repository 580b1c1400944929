#include "qvk/features/GetFeatureProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace get_feature
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_GET_FEATURE_PROPERTY_ROWS)
} // namespace properties
} // namespace get_feature
} // namespace features
} // namespace qvk
