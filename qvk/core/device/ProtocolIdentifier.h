#pragma once

#include "qvk/core/Status.h"

namespace qvk
{
namespace core
{

class Device;

// Recognises a protocol on a device and records what it finds in the device's
// attributes. Concrete identifiers derive from it.
class ProtocolIdentifier
{
public:
    ProtocolIdentifier();
    virtual ~ProtocolIdentifier();

    // Applied by Device::refreshStatus, which does not use the returned status.
    virtual Status identify(Device& device) = 0;
    // A new identifier of the same kind, owned by the caller.
    virtual ProtocolIdentifier* clone() const = 0;

protected:
    ProtocolIdentifier(const ProtocolIdentifier&) = default;
    ProtocolIdentifier& operator=(const ProtocolIdentifier&) = default;
};

} // namespace core
} // namespace qvk
