#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the IEEE1667 job.
// clang-format off
#define QVK_IEEE1667_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(EDriveSupported, "EDrive Supported", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace ieee1667
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_IEEE1667_PROPERTY_ROWS)
} // namespace properties
} // namespace ieee1667
} // namespace features
} // namespace qvk
