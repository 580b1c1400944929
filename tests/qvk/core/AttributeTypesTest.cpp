#include "qvk/core/AttributeTypes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using namespace qvk::core;

struct TypeNameCase
{
    std::string (*function)();
    const char* text;
};

const TypeNameCase typeNameCases[] = {
    {types::string, "string"},
    {types::sint8, "sint8"},
    {types::sint16, "sint16"},
    {types::sint32, "sint32"},
    {types::sint64, "sint64"},
    {types::uint8, "uint8"},
    {types::uint16, "uint16"},
    {types::uint32, "uint32"},
    {types::uint64, "uint64"},
    {types::uint128, "uint128"},
    {types::ulong, "ulong"},
    {types::boolean, "boolean"},
    {types::bytepointer, "bytepointer"},
    {types::list_uint64, "list_uint64"},
    {types::vectorOfStrings, "vectorOfStrings"},
    {types::hexValue, "hexValue"},
    {types::vectorOfPayloads, "vectorOfPayloads"},
};

TEST(AttributeTypes, EachFunctionReturnsItsOwnDistinctText)
{
    std::set<std::string> seen;
    for (const auto& c : typeNameCases)
    {
        EXPECT_EQ(c.function(), c.text);
        seen.insert(c.function());
    }
    EXPECT_EQ(seen.size(), 17u);
}
} // namespace
