#include "qvk/features/DirectivesProperties.h"

namespace qvk
{
namespace features
{
namespace directives
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_DIRECTIVES_PROPERTY_ROWS)
} // namespace properties

namespace return_parameters
{
QVK_PROPERTY_DEFINITIONS(QVK_DIRECTIVES_RETURN_PARAMETERS_ROWS)
} // namespace return_parameters

namespace status
{
QVK_PROPERTY_DEFINITIONS(QVK_DIRECTIVES_STATUS_ROWS)
} // namespace status

namespace allocation
{
QVK_PROPERTY_DEFINITIONS(QVK_DIRECTIVES_ALLOCATION_ROWS)
} // namespace allocation
} // namespace directives
} // namespace features
} // namespace qvk
