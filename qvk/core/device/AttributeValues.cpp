/*
 * Reads typed values out of an attribute list. Each reader looks its entry up through valueOf(),
 * which gives null when there is nothing to read, and then turns the raw bytes into text, a number
 * or a flag.
 */
#include "qvk/core/device/AttributeValues.h"

#include <algorithm>

namespace qvk
{
namespace core
{
namespace attribute_values
{

namespace
{

const Payload* valueOf(const AttributeList& attributes, const Attribute& definition)
{
    const auto found = attributes.find(definition.getName());
    // Absent, zero-sized and null data all give null, so one test covers the three cases in every
    // reader.
    if (found == attributes.end() || found->second.getSize() == 0 ||
        found->second.getValue().getData() == nullptr)
    {
        return nullptr;
    }
    return &found->second.getValue();
}

std::uint64_t readLittleEndian(const Payload& value, std::uint32_t width)
{
    const std::uint32_t count = std::min(value.getSize(), width);
    const std::uint8_t* data = value.getData();
    std::uint64_t result = 0;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // The byte is widened before the shift, since an int could not hold shifts up to 56. Bytes
        // 34 12 (hex) give 0x34 | 0x12 << 8 = 0x1234.
        result |= static_cast<std::uint64_t>(data[i]) << (8U * i);
    }
    return result;
}

} // namespace

std::string readText(const AttributeList& attributes, const Attribute& definition)
{
    const Payload* value = valueOf(attributes, definition);
    if (value == nullptr)
    {
        return "";
    }
    // The last byte is dropped unchecked: a value of size 4 yields 3 characters.
    return std::string(reinterpret_cast<const char*>(value->getData()), value->getSize() - 1);
}

std::int32_t readInt32(const AttributeList& attributes, const Attribute& definition,
                       std::int32_t defaultValue)
{
    const Payload* value = valueOf(attributes, definition);
    if (value == nullptr)
    {
        return defaultValue;
    }
    // Four bytes FF give -1, but two bytes FF FF give 65535, as short values are not
    // sign-extended.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(readLittleEndian(*value, 4)));
}

std::uint64_t readUint64(const AttributeList& attributes, const Attribute& definition,
                         std::uint64_t defaultValue)
{
    const Payload* value = valueOf(attributes, definition);
    return value == nullptr ? defaultValue : readLittleEndian(*value, 8);
}

bool readFlag(const AttributeList& attributes, const Attribute& definition)
{
    const Payload* value = valueOf(attributes, definition);
    return value != nullptr && value->getData()[0] == 1;
}

} // namespace attribute_values
} // namespace core
} // namespace qvk
