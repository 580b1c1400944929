#pragma once

#include <cstdint>
#include <string>

#include "qvk/core/Attribute.h"
#include "qvk/core/AttributeList.h"

namespace qvk
{
namespace core
{
namespace attribute_values
{

// Readings of the entry named like the definition, found without regard to case.

// The value's bytes without the last one (a string's terminating zero); "" when
// the entry is absent or empty.
std::string readText(const AttributeList& attributes, const Attribute& definition);

// The first bytes of the value (at most 4 or 8), little-endian, zero-extended;
// the default when the entry is absent or empty.
std::int32_t readInt32(const AttributeList& attributes, const Attribute& definition,
                       std::int32_t defaultValue);
std::uint64_t readUint64(const AttributeList& attributes, const Attribute& definition,
                         std::uint64_t defaultValue);

// True only when the entry exists and its first byte is exactly 1.
bool readFlag(const AttributeList& attributes, const Attribute& definition);

} // namespace attribute_values
} // namespace core
} // namespace qvk
