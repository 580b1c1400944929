#include "qvk/features/PartitionInformationProperties.h"

namespace qvk
{
namespace features
{
namespace partition_information
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_PARTITION_INFORMATION_PROPERTY_ROWS)
} // namespace properties
} // namespace partition_information
} // namespace features
} // namespace qvk
