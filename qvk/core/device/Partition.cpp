/*
 * Hands out the partition's own attribute list by reference, so edits made through the non-const
 * overload change the partition itself.
 */
#include "qvk/core/device/Partition.h"

namespace qvk
{
namespace core
{

Partition::Partition() = default;

AttributeList& Partition::getAttributes()
{
    return attributes;
}

const AttributeList& Partition::getAttributes() const
{
    return attributes;
}

} // namespace core
} // namespace qvk
