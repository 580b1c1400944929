#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the GPL job.
// clang-format off
#define QVK_GPL_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)     \
    PLAIN(LogAddress, "Log Address", uint8)                  \
    PLAIN(PageNum, "Page Num", uint16)                       \
    PLAIN(SectorCount, "Sector Count", uint32)               \
    PLAIN(SectorsPerTransfer, "Sectors Per Transfer", uint8) \
    PLAIN(Bytes, "Bytes", uint32)                            \
    PLAIN(DWORDOffset, "DWORD Offset", uint32)               \
    PLAIN(LogPage, "Log Page", uint32)
// clang-format on

namespace qvk
{
namespace features
{
namespace gpl
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_GPL_PROPERTY_ROWS)
} // namespace properties
} // namespace gpl
} // namespace features
} // namespace qvk
