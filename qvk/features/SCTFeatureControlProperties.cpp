#include "qvk/features/SCTFeatureControlProperties.h"

namespace qvk
{
namespace features
{
namespace sct_feature_control
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SCT_FEATURE_CONTROL_PROPERTY_ROWS)
} // namespace properties
} // namespace sct_feature_control
} // namespace features
} // namespace qvk
