#include "qvk/features/EyeDiagramProperties.h"

namespace qvk::features::eye_diagram::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_EYE_DIAGRAM_PROPERTY_ROWS)
} // namespace qvk::features::eye_diagram::properties
