/*
 * Expands the feature status list into one factory function per row, each building a core::Status
 * in the FEATURE category from the row's code and message. The header expands the same list, which
 * keeps declarations and definitions matched.
 */
#include "qvk/core/statuses/FeatureStatuses.h"

namespace qvk
{
namespace features
{
namespace statuses
{
#define QVK_DEFINE_FEATURE_STATUS(code, name, message)                                                       \
    core::Status name()                                                                                      \
    {                                                                                                        \
        return core::Status(core::StatusCategory::FEATURE, code, message);                                   \
    }
QVK_FEATURE_STATUS_LIST(QVK_DEFINE_FEATURE_STATUS)
#undef QVK_DEFINE_FEATURE_STATUS

} // namespace statuses
} // namespace features
} // namespace qvk
