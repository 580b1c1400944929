#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the LedActivity job.
// clang-format off
#define QVK_LED_ACTIVITY_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    UNIT(DurationBase, "Duration Base", uint32, "Milliseconds")   \
    PLAIN(FormatOffMultiplier, "Format Off Multiplier", uint32)   \
    PLAIN(FormatOnMultiplier, "Format On Multiplier", uint32)     \
    PLAIN(IdleState, "Idle State", string)                        \
    PLAIN(IoOffMultiplier, "I/O Off Multiplier", uint32)          \
    PLAIN(IoOnMultiplier, "I/O On Multiplier", uint32)            \
    PLAIN(Color, "Color", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace led_activity
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_LED_ACTIVITY_PROPERTY_ROWS)
} // namespace properties
} // namespace led_activity
} // namespace features
} // namespace qvk
