#include "qvk/features/EnduranceAnalyzerProperties.h"

namespace qvk
{
namespace features
{
namespace endurance_analyzer
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_ENDURANCE_ANALYZER_PROPERTY_ROWS)
} // namespace properties
} // namespace endurance_analyzer
} // namespace features
} // namespace qvk
