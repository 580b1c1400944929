#pragma once

#include "qvk/core/Attribute.h"

namespace qvk
{
namespace core
{
namespace partition
{
namespace properties
{

// Definitions of a partition's attributes, each a new Attribute without a value.
Attribute OS();
Attribute Path();

} // namespace properties
} // namespace partition
} // namespace core
} // namespace qvk
