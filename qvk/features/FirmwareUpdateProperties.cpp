#include "qvk/features/FirmwareUpdateProperties.h"

namespace qvk
{
namespace features
{
namespace firmware_update
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_FIRMWARE_UPDATE_PROPERTY_ROWS)
} // namespace properties
} // namespace firmware_update
} // namespace features
} // namespace qvk
