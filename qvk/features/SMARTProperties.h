#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the SMART job.
// clang-format off
#define QVK_SMART_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                     \
    PLAIN(ID, "ID", string)                                                    \
    PLAIN(IncludeNVMeSmartHealthLog, "Include NVMe Smart Health Log", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace smart
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_SMART_PROPERTY_ROWS)
} // namespace properties
} // namespace smart
} // namespace features
} // namespace qvk
