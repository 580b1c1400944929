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

// A source of devices: it appends a new device for every device it sees.
class DeviceFinder
{
public:
    explicit DeviceFinder(const std::string& name);
    virtual ~DeviceFinder();

    // Appends one newly created device per device seen; the caller owns the list.
    virtual void find(std::vector<std::unique_ptr<Device>>& devices) = 0;
    // A new finder of the same kind, owned by the caller.
    virtual DeviceFinder* clone() const = 0;
    // Copies the product filter (identifiers shared) and the name.
    virtual DeviceFinder& operator=(const DeviceFinder& other);

    std::string getName() const;
    std::vector<std::shared_ptr<ProductIdentifier>>& getProductFilter();

protected:
    DeviceFinder(const DeviceFinder& other) = default;

private:
    std::vector<std::shared_ptr<ProductIdentifier>> productFilter;
    std::string name;
};

} // namespace core
} // namespace qvk
