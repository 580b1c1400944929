#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qvk/core/device/Device.h"
#include "qvk/core/device/ProductIdentifier.h"

namespace qvk
{
namespace core
{

// A source of devices asked after the finders of a scan; it sees what they found.
class DeviceFinderExtension
{
public:
    explicit DeviceFinderExtension(const std::string& name);
    virtual ~DeviceFinderExtension();

    // Appends one newly created device per device seen; the caller owns the list.
    virtual void find(std::vector<std::unique_ptr<Device>>& devices) = 0;
    // A new finder of the same kind, owned by the caller.
    virtual DeviceFinderExtension* clone() const = 0;
    // Copies the product filter (identifiers shared) and the name.
    virtual DeviceFinderExtension& operator=(const DeviceFinderExtension& other);

    std::string getName() const;
    std::vector<std::shared_ptr<ProductIdentifier>>& getProductFilter();

protected:
    DeviceFinderExtension(const DeviceFinderExtension& other) = default;

private:
    std::string name;
    std::vector<std::shared_ptr<ProductIdentifier>> productFilter;
};

} // namespace core
} // namespace qvk
