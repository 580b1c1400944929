#include "qvk/features/SystemParserProperties.h"

namespace qvk::features::system_parser::properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SYSTEM_PARSER_PROPERTY_ROWS)
} // namespace qvk::features::system_parser::properties
