/*
 * Keeps the seven properties as one row list and turns each row into a function declaration here;
 * the matching source expands the same list into the definitions, so adding a row is enough to get
 * both.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the SCTFeatureControl job.
// clang-format off
#define QVK_SCT_FEATURE_CONTROL_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)      \
    PLAIN(TemperatureLoggingInterval, "Temperature Logging Interval", uint16) \
    PLAIN(PLITestTimeInterval, "PLI Test Time Interval", uint16)              \
    PLAIN(PhysicalSectorSize, "Physical Sector Size", uint16)                 \
    PLAIN(TableId, "Table Id", uint16)                                        \
    PLAIN(FeatureCode, "Feature Code", uint16)                                \
    PLAIN(VolatileFlag, "Volatile Flag", boolean)                             \
    PLAIN(OptionFlags, "Option Flags", uint16)
// clang-format on

namespace qvk
{
namespace features
{
namespace sct_feature_control
{
namespace properties
{
// The row for TableId becomes a declaration of TableId(), whose attribute has the key "TableId".
QVK_PROPERTY_DECLARATIONS(QVK_SCT_FEATURE_CONTROL_PROPERTY_ROWS)
} // namespace properties
} // namespace sct_feature_control
} // namespace features
} // namespace qvk
