#include "qvk/features/FeatureProperties.h"

namespace qvk
{
namespace features
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_FEATURE_PROPERTY_ROWS)
} // namespace properties
} // namespace features
} // namespace qvk
