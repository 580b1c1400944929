// fuzz-links: qvk_core
#include "qvk/core/AttributeList.h"
#include "qvk/core/Strings.h"
#include "qvk/core/Uint128.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace qvk::core;

namespace
{
// The entry count here must stay equal to the modulus that picks a type below: 17 names, so
// indexes 0 to 16. With a larger modulus the pick would read past the table, and with a smaller
// one the last types would never be picked.
std::string (*const typeNames[])() = {
    types::string,           types::sint8,       types::sint16,          types::sint32,
    types::sint64,           types::uint8,       types::uint16,          types::uint32,
    types::uint64,           types::uint128,     types::ulong,           types::boolean,
    types::bytepointer,      types::list_uint64, types::vectorOfStrings, types::hexValue,
    types::vectorOfPayloads,
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    // The first byte chooses the declared type and the rest is the text, so 18 gives 18 % 17 = 1,
    // types::sint8.
    const std::string type = typeNames[data[0] % 17]();
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Text in, text out: a refused text leaves an empty value, an accepted one prints.
    Attribute attribute("Key", "Display", type);
    const Status status = attribute.setValueFromString(text);
    if (status.getCode() != 0 && attribute.getSize() != 0)
    {
        __builtin_trap();
    }
    attribute.getValueAsString();

    // The same bytes read as every type.
    for (auto typeName : typeNames)
    {
        // With a one-byte input, data + 1 points just past the end and the length is 0, so the
        // readers below also meet an empty value.
        Attribute raw(Attribute("Raw", "", typeName()), data + 1, static_cast<uint32_t>(size - 1));
        raw.getValueAsString();
        raw.getStringVectorValue();
        raw.getUint128Value();
    }

    strings::toInt64(text);
    strings::toUint64(text);
    strings::toDouble(text);
    strings::split(text, ",;~");
    strings::stripNonAscii(text);
    const Payload bytes = strings::hexToPayload(text, ":");
    // The first byte also sets this argument, within 1 to 20; a byte of 45 gives 1 + 5 = 6.
    strings::toHexDump(bytes, 1 + data[0] % 20);
    strings::toHexDump(data, static_cast<uint32_t>(size), 16);
    strings::matches(text, "[0-9A-F]+");

    // Keys from the text: the list must stay consistent across growth and removal.
    AttributeList list;
    for (const std::string& key : strings::split(text, "\n"))
    {
        list.set(Attribute(key, "", types::string()));
    }
    AttributeList copy(list);
    copy.insert(list);
    // Walks list but removes from copy, so the iterators in use stay valid. Lookup and removal
    // ignore case while set keeps "A" and "a" apart, so each round must take out just one entry or
    // the check for the other spelling would trap.
    for (const auto& entry : list)
    {
        if (!copy.contains(entry.first))
        {
            __builtin_trap();
        }
        copy.remove(entry.second);
    }
    return 0;
}
