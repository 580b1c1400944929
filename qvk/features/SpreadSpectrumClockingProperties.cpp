#include "qvk/features/SpreadSpectrumClockingProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk::features::spread_spectrum_clocking::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SPREAD_SPECTRUM_CLOCKING_PROPERTY_ROWS)
} // namespace qvk::features::spread_spectrum_clocking::properties
