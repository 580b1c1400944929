#include "qvk/features/FirmwareUpdateProperties.h"

namespace qvk::features::firmware_update::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_FIRMWARE_UPDATE_PROPERTY_ROWS)
} // namespace qvk::features::firmware_update::properties
