#include "qvk/core/device/ProtocolResult.h"

namespace qvk
{
namespace core
{

ProtocolResult::ProtocolResult() = default;

ProtocolResult::~ProtocolResult() = default;

} // namespace core
} // namespace qvk
