#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the EnduranceManager job.
// clang-format off
#define QVK_ENDURANCE_MANAGER_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)   \
    PLAIN(EnduranceManagerEnabled, "Endurance Manager Enabled", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace endurance_manager
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_ENDURANCE_MANAGER_PROPERTY_ROWS)
} // namespace properties
} // namespace endurance_manager
} // namespace features
} // namespace qvk
