/*
 * Turns each row of the core status list into a function that builds its Status through
 * makeCoreStatus, which fixes the category to CORE.
 */
#include "qvk/core/statuses/CoreStatuses.h"

namespace qvk
{
namespace core
{
namespace statuses
{

Status makeCoreStatus(std::int32_t code, const std::string& message)
{
    return Status(StatusCategory::CORE, code, message);
}

#define QVK_DEFINE_CORE_STATUS(code, name, message)                                                          \
    Status name()                                                                                            \
    {                                                                                                        \
        return makeCoreStatus(code, message);                                                                \
    }
// The row X(4, invalidDeviceIndex, ...) becomes invalidDeviceIndex(), returning code 4 with that
// row's message. The header declares the functions from the same list, so each factory name must
// be unique.
QVK_CORE_STATUS_LIST(QVK_DEFINE_CORE_STATUS)
#undef QVK_DEFINE_CORE_STATUS

} // namespace statuses
} // namespace core
} // namespace qvk
