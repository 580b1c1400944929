#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the GetFeature job.
// clang-format off
#define QVK_GET_FEATURE_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(DWORD11, "DWORD11", uint32)                            \
    PLAIN(DWORD12, "DWORD12", uint32)                            \
    PLAIN(FeatureId, "Feature Id", uint8)                        \
    PLAIN(file, "file", string)                                  \
    ALIAS(NamespaceId, ::qvk::core::properties)                  \
    PLAIN(NumDWORDs, "NumDWORDs", uint16)
// clang-format on

namespace qvk
{
namespace features
{
namespace get_feature
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_GET_FEATURE_PROPERTY_ROWS)
} // namespace properties
} // namespace get_feature
} // namespace features
} // namespace qvk
