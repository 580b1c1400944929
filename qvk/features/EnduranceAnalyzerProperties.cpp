#include "qvk/features/EnduranceAnalyzerProperties.h"

namespace qvk::features::endurance_analyzer::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_ENDURANCE_ANALYZER_PROPERTY_ROWS)
} // namespace qvk::features::endurance_analyzer::properties
