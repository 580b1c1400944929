/*
 * Holds the common state of the finders that run second in a scan: a name that identifies the
 * extension to DeviceManager, and a product filter assigned anew before each search.
 */
#include "qvk/core/device/DeviceFinderExtension.h"

namespace qvk
{
namespace core
{

DeviceFinderExtension::DeviceFinderExtension(const std::string& name) : name(name), productFilter() {}

DeviceFinderExtension::~DeviceFinderExtension() = default;

DeviceFinderExtension& DeviceFinderExtension::operator=(const DeviceFinderExtension& other)
{
    productFilter = other.productFilter;
    name = other.name;
    return *this;
}

std::string DeviceFinderExtension::getName() const
{
    return name;
}

std::vector<std::shared_ptr<ProductIdentifier>>& DeviceFinderExtension::getProductFilter()
{
    return productFilter;
}

} // namespace core
} // namespace qvk
