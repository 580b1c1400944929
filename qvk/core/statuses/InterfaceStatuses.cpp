/*
 * Turns each row of the interface status list into a factory function. Row 4, for example, yields
 * jobNotFound(), which returns an INTERFACE status with code 4 and the message "Job not found".
 */
#include "qvk/core/statuses/InterfaceStatuses.h"

namespace qvk
{
namespace interfaces
{
namespace qvki
{
namespace statuses
{
#define QVK_DEFINE_INTERFACE_STATUS(code, name, message)                                                     \
    core::Status name()                                                                                      \
    {                                                                                                        \
        return core::Status(core::StatusCategory::INTERFACE, code, message);                                 \
    }
QVK_INTERFACE_STATUS_LIST(QVK_DEFINE_INTERFACE_STATUS)
#undef QVK_DEFINE_INTERFACE_STATUS

} // namespace statuses
} // namespace qvki
} // namespace interfaces
} // namespace qvk
