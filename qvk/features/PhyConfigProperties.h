#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the PhyConfig job.
// clang-format off
#define QVK_PHY_CONFIG_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)        \
    PLAIN(AmplitudePreEmphasisD1, "Amplitude Pre-Emphasis D1", uint16) \
    PLAIN(SlewRateD1, "Slew Rate D1", uint16)                          \
    PLAIN(AmplitudePreEmphasisD2, "Amplitude Pre-Emphasis D2", uint16) \
    PLAIN(SlewRateD2, "Slew Rate D2", uint16)                          \
    PLAIN(AmplitudePreEmphasisD4, "Amplitude Pre-Emphasis D4", uint16) \
    PLAIN(SlewRateD4, "Slew Rate D4", uint16)                          \
    ALIAS(PhyConfig, ::qvk::core::properties)
// clang-format on

namespace qvk
{
namespace features
{
namespace phy_config
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_PHY_CONFIG_PROPERTY_ROWS)
} // namespace properties
} // namespace phy_config
} // namespace features
} // namespace qvk
