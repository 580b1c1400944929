#include "qvk/features/DriveSelfTestProperties.h"

namespace qvk
{
namespace features
{
namespace drive_self_test
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_DRIVE_SELF_TEST_PROPERTY_ROWS)
} // namespace properties
} // namespace drive_self_test
} // namespace features
} // namespace qvk
