#include "qvk/features/SystemParserProperties.h"

namespace qvk
{
namespace features
{
namespace system_parser
{
namespace properties
{
QVK_PROPERTY_DEFINITIONS(QVK_SYSTEM_PARSER_PROPERTY_ROWS)
} // namespace properties
} // namespace system_parser
} // namespace features
} // namespace qvk
