#pragma once

#include "qvk/core/Status.h"
#include "qvk/core/statuses/CoreStatusList.h"

namespace qvk
{
namespace core
{
namespace statuses
{

// Builds a core (category 0) status.
Status makeCoreStatus(std::int32_t code, const std::string& message);

#define QVK_DECLARE_CORE_STATUS(code, name, message) Status name();
QVK_CORE_STATUS_LIST(QVK_DECLARE_CORE_STATUS)
#undef QVK_DECLARE_CORE_STATUS

} // namespace statuses
} // namespace core
} // namespace qvk
