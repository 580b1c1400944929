#include "qvk/features/WriteSameProperties.h"

namespace qvk::features::write_same::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_WRITE_SAME_PROPERTY_ROWS)
} // namespace qvk::features::write_same::properties
