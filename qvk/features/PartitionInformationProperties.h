/*
 * Names the facts reported about a partition in one row list, used for the declarations here and
 * the definitions in the .cpp. Sizes in bytes are uint64, so they can pass the 4 GiB limit of 32
 * bits. FreeSpacePercentage is sint8, whose range of -128 to 127 covers 0 to 100.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the PartitionInformation job.
// clang-format off
#define QVK_PARTITION_INFORMATION_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Path, "Path", string)                                            \
    PLAIN(BytesPerCluster, "Bytes Per Cluster", uint64)                    \
    PLAIN(BytesPerSector, "Bytes Per Sector", uint32)                      \
    PLAIN(Dynamic, "Dynamic", boolean)                                     \
    PLAIN(FileSystemType, "File System Type", string)                      \
    PLAIN(FreeClusters, "Free Clusters", uint32)                           \
    PLAIN(FreeSpace, "Free Space", uint64)                                 \
    PLAIN(FreeSpacePercentage, "Free Space Percentage", sint8)             \
    PLAIN(NTFS, "NTFS", boolean)                                           \
    PLAIN(Offset, "Offset", sint16)                                        \
    PLAIN(Raw, "Raw", boolean)                                             \
    PLAIN(SectorsPerCluster, "Sectors Per Cluster", uint32)                \
    PLAIN(Size, "Size", uint64)                                            \
    PLAIN(UsedSpace, "Used Space", uint64)
// clang-format on

namespace qvk
{
namespace features
{
namespace partition_information
{
namespace properties
{
// The list does not tie related values together: FreeSpace, UsedSpace and Size are independent
// properties, as are FreeClusters and BytesPerCluster, so code that fills them has to keep them
// consistent.
QVK_PROPERTY_DECLARATIONS(QVK_PARTITION_INFORMATION_PROPERTY_ROWS)
} // namespace properties
} // namespace partition_information
} // namespace features
} // namespace qvk
