/*
 * Gives the abstract base its defaulted constructor and virtual destructor, so deleting through a
 * base pointer runs the derived destructor.
 */
#include "qvk/core/device/ProtocolIdentifier.h"

namespace qvk
{
namespace core
{

ProtocolIdentifier::ProtocolIdentifier() = default;

ProtocolIdentifier::~ProtocolIdentifier() = default;

} // namespace core
} // namespace qvk
