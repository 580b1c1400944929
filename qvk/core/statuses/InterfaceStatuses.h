#pragma once

#include "qvk/core/Status.h"
#include "qvk/core/statuses/InterfaceStatusList.h"

namespace qvk
{
namespace interfaces
{
namespace qvki
{
namespace statuses
{

#define QVK_DECLARE_INTERFACE_STATUS(code, name, message) ::qvk::core::Status name();
QVK_INTERFACE_STATUS_LIST(QVK_DECLARE_INTERFACE_STATUS)
#undef QVK_DECLARE_INTERFACE_STATUS

} // namespace statuses
} // namespace qvki
} // namespace interfaces
} // namespace qvk
