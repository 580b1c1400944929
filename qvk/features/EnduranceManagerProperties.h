#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the EnduranceManager job.
// clang-format off
#define QVK_ENDURANCE_MANAGER_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)   \
    PLAIN(EnduranceManagerEnabled, "Endurance Manager Enabled", boolean)
// clang-format on

namespace qvk::features::endurance_manager::properties
{
QVK_PROPERTY_DECLARATIONS(QVK_ENDURANCE_MANAGER_PROPERTY_ROWS)
} // namespace qvk::features::endurance_manager::properties
