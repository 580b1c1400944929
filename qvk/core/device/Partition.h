#pragma once

#include "qvk/core/AttributeList.h"

namespace qvk
{
namespace core
{

// One partition of a device, described only by its attributes.
class Partition
{
public:
    Partition();

    AttributeList& getAttributes();
    const AttributeList& getAttributes() const;

private:
    AttributeList attributes;
};

} // namespace core
} // namespace qvk
