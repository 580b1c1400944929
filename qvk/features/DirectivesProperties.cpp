#include "qvk/features/DirectivesProperties.h"

namespace qvk::features::directives::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_DIRECTIVES_PROPERTY_ROWS)
} // namespace qvk::features::directives::properties

namespace qvk::features::directives::return_parameters
{
QVK_PROPERTY_DEFINITIONS(QVK_DIRECTIVES_RETURN_PARAMETERS_ROWS)
} // namespace qvk::features::directives::return_parameters

namespace qvk::features::directives::status
{
QVK_PROPERTY_DEFINITIONS(QVK_DIRECTIVES_STATUS_ROWS)
} // namespace qvk::features::directives::status

namespace qvk::features::directives::allocation
{
QVK_PROPERTY_DEFINITIONS(QVK_DIRECTIVES_ALLOCATION_ROWS)
} // namespace qvk::features::directives::allocation
