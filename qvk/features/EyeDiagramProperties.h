#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the EyeDiagram job.
// clang-format off
#define QVK_EYE_DIAGRAM_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(Lane, "Lane", uint16)                                  \
    PLAIN(Group, "Group", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace eye_diagram
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_EYE_DIAGRAM_PROPERTY_ROWS)
} // namespace properties
} // namespace eye_diagram
} // namespace features
} // namespace qvk
