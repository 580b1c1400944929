#include "qvk/core/device/ProductIdentifier.h"

namespace qvk
{
namespace core
{

ProductIdentifier::ProductIdentifier() = default;

ProductIdentifier::~ProductIdentifier() = default;

} // namespace core
} // namespace qvk
