#include "qvk/core/statuses/FeatureStatuses.h"

namespace qvk
{
namespace features
{
namespace statuses
{
namespace
{

core::Status makeFeatureStatus(std::int32_t code, const char* message)
{
    core::Status status;
    status.setCategory(core::StatusCategory::FEATURE);
    status.setCode(code);
    status.setMessage(message);
    return status;
}

} // namespace

#define QVK_DEFINE_FEATURE_STATUS(code, name, message)                                                       \
    core::Status name()                                                                                      \
    {                                                                                                        \
        return makeFeatureStatus(code, message);                                                             \
    }
QVK_FEATURE_STATUS_LIST(QVK_DEFINE_FEATURE_STATUS)
#undef QVK_DEFINE_FEATURE_STATUS

} // namespace statuses
} // namespace features
} // namespace qvk
