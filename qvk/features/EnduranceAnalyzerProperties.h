#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the EnduranceAnalyzer job.
// clang-format off
#define QVK_ENDURANCE_ANALYZER_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(EnduranceAnalyzer, "Endurance Analyzer", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace endurance_analyzer
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_ENDURANCE_ANALYZER_PROPERTY_ROWS)
} // namespace properties
} // namespace endurance_analyzer
} // namespace features
} // namespace qvk
