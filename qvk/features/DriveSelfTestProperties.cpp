#include "qvk/features/DriveSelfTestProperties.h"

namespace qvk::features::drive_self_test::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_DRIVE_SELF_TEST_PROPERTY_ROWS)
} // namespace qvk::features::drive_self_test::properties
