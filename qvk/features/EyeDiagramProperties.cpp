#include "qvk/features/EyeDiagramProperties.h"

namespace qvk
{
namespace features
{
namespace eye_diagram
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_EYE_DIAGRAM_PROPERTY_ROWS)
} // namespace properties
} // namespace eye_diagram
} // namespace features
} // namespace qvk
