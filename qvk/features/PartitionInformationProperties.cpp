#include "qvk/features/PartitionInformationProperties.h"

namespace qvk::features::partition_information::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_PARTITION_INFORMATION_PROPERTY_ROWS)
} // namespace qvk::features::partition_information::properties
