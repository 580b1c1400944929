#include "qvk/core/device/PartitionProperties.h"

#include "qvk/core/AttributeTypes.h"

namespace qvk
{
namespace core
{
namespace partition
{
namespace properties
{

Attribute OS()
{
    return Attribute("OS", "OS", types::boolean());
}

Attribute Path()
{
    return Attribute("Path", "Path", types::string());
}

} // namespace properties
} // namespace partition
} // namespace core
} // namespace qvk
