/*
 * Declares one core::Status factory for each row of the feature status list, ignoring the row's
 * code and message.
 */
#pragma once

#include "qvk/core/Status.h"
#include "qvk/core/statuses/FeatureStatusList.h"

namespace qvk
{
namespace features
{
namespace statuses
{

#define QVK_DECLARE_FEATURE_STATUS(code, name, message) ::qvk::core::Status name();
QVK_FEATURE_STATUS_LIST(QVK_DECLARE_FEATURE_STATUS)
#undef QVK_DECLARE_FEATURE_STATUS

} // namespace statuses
} // namespace features
} // namespace qvk
