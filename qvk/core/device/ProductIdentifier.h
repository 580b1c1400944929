#pragma once

#include "qvk/core/Status.h"

namespace qvk
{
namespace core
{

class Device;

// Recognises a product on a device and records what it finds in the device's
// attributes. Concrete identifiers derive from it.
class ProductIdentifier
{
public:
    ProductIdentifier();
    virtual ~ProductIdentifier();

    // Applied by Device::refreshStatus, which does not use the returned status.
    virtual Status identify(Device& device) = 0;
    // A new identifier of the same kind, owned by the caller.
    virtual ProductIdentifier* clone() const = 0;

protected:
    ProductIdentifier(const ProductIdentifier&) = default;
    ProductIdentifier& operator=(const ProductIdentifier&) = default;
};

} // namespace core
} // namespace qvk
