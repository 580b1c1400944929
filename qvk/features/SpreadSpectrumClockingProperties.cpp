#include "qvk/features/SpreadSpectrumClockingProperties.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace features
{
namespace spread_spectrum_clocking
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SPREAD_SPECTRUM_CLOCKING_PROPERTY_ROWS)
} // namespace properties
} // namespace spread_spectrum_clocking
} // namespace features
} // namespace qvk
