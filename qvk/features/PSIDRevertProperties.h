#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the PSIDRevert job.
// clang-format off
#define QVK_PSID_REVERT_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(PSID, "PSID", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace psid_revert
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_PSID_REVERT_PROPERTY_ROWS)
} // namespace properties
} // namespace psid_revert
} // namespace features
} // namespace qvk
