/*
 * Holds what device finders have in common: the name by which DeviceManager replaces and looks
 * them up, and the product filter it overwrites before each search.
 */
#include "qvk/core/device/DeviceFinder.h"

namespace qvk
{
namespace core
{

DeviceFinder::DeviceFinder(const std::string& name) : productFilter(), name(name) {}

DeviceFinder::~DeviceFinder() = default;

DeviceFinder& DeviceFinder::operator=(const DeviceFinder& other)
{
    productFilter = other.productFilter;
    name = other.name;
    return *this;
}

std::string DeviceFinder::getName() const
{
    return name;
}

std::vector<std::shared_ptr<ProductIdentifier>>& DeviceFinder::getProductFilter()
{
    return productFilter;
}

} // namespace core
} // namespace qvk
