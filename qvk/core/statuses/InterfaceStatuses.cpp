#include "qvk/core/statuses/InterfaceStatuses.h"

namespace qvk
{
namespace interfaces
{
namespace qvki
{
namespace statuses
{
namespace
{

core::Status makeInterfaceStatus(std::int32_t code, const char* message)
{
    core::Status status;
    status.setCategory(core::StatusCategory::INTERFACE);
    status.setCode(code);
    status.setMessage(message);
    return status;
}

} // namespace

#define QVK_DEFINE_INTERFACE_STATUS(code, name, message)                                                     \
    core::Status name()                                                                                      \
    {                                                                                                        \
        return makeInterfaceStatus(code, message);                                                           \
    }
QVK_INTERFACE_STATUS_LIST(QVK_DEFINE_INTERFACE_STATUS)
#undef QVK_DEFINE_INTERFACE_STATUS

} // namespace statuses
} // namespace qvki
} // namespace interfaces
} // namespace qvk
