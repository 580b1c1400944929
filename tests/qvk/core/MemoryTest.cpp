/*
 * Runs Memory::memCopy through a table of sizes and null pointers, and checks the return code, the
 * destination bytes and the log for each row. A row turns into one test through the parameterized
 * fixture. memZero and clearString share a single direct test.
 */
#include "support/LogCapture.h"

#include "qvk/core/Memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using qvk::core::Memory;
using qvk_test::LogCapture;

namespace
{

// Holds the sizes of the two rows that ask for 8 bytes into 4, and the line of the logging call in
// Memory.cpp, so moving that call changes this text.
const std::string kRangeRecord = "[fatal] Memory.cpp(35) memCopy: Invalid call to memCopy: source size (8) "
                                 "is greater than destination size (4)";

struct CopyCase
{
    const char* name;
    bool destination;
    std::uint32_t destinationSize;
    bool source;
    std::uint32_t sourceSize;
    std::int32_t result;
    bool record;
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name << ": source " << (c.source ? "" : "null, ") << c.sourceSize << " bytes, destination "
        << (c.destination ? "" : "null, ") << c.destinationSize << " bytes -> " << c.result
        << (c.record ? " and a record" : "");
}

// The fifth row breaks two rules at once: the size check still logs, but the null destination
// decides the code, 22 instead of 34.
const CopyCase kCopyCases[] = {
    {"fits", true, 8, true, 4, 0, false},
    {"equalSizes", true, 8, true, 8, 0, false},
    {"emptySource", true, 8, true, 0, 0, false},
    {"tooLarge", true, 4, true, 8, 34, true},
    {"nullDestinationTooLarge", false, 4, true, 8, 22, true},
    {"nullSource", true, 8, false, 4, 22, false},
    {"bothNull", false, 0, false, 0, 22, false},
};

class MemCopyTest : public ::testing::TestWithParam<CopyCase>
{
};

} // namespace

TEST_P(MemCopyTest, ReturnsItsCodeAndCopiesOnlyWhenItFits)
{
    const CopyCase& c = GetParam();
    LogCapture capture;
    // All 16 bytes start as 0xAA, a value the source (1 to 16) never holds, so a write past the
    // announced size, 8 at most, would show.
    std::vector<std::uint8_t> destination(16, 0xAA);
    std::vector<std::uint8_t> source(16);
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        source[i] = static_cast<std::uint8_t>(i + 1);
    }
    const std::int32_t result =
        Memory::memCopy(c.destination ? destination.data() : nullptr, c.destinationSize,
                        c.source ? source.data() : nullptr, c.sourceSize);
    EXPECT_EQ(c.result, result);
    for (std::size_t i = 0; i < destination.size(); ++i)
    {
        const bool copied = result == 0 && i < c.sourceSize;
        EXPECT_EQ(copied ? source[i] : 0xAA, destination[i]) << "byte " << i;
    }
    EXPECT_EQ(c.record ? kRangeRecord : "", capture.errors());
    EXPECT_EQ(c.record ? 1u : 0u, capture.records().size());
}

INSTANTIATE_TEST_SUITE_P(Memory, MemCopyTest, ::testing::ValuesIn(kCopyCases),
                         [](const ::testing::TestParamInfo<CopyCase>& info) { return info.param.name; });

TEST(Memory, MemZeroAndClearString)
{
    std::uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
    // Clears indexes 1 to 4; the bytes on both sides must survive.
    Memory::memZero(bytes + 1, 4);
    EXPECT_EQ(1, bytes[0]);
    for (int i = 1; i < 5; ++i)
    {
        EXPECT_EQ(0, bytes[i]);
    }
    EXPECT_EQ(6, bytes[5]);

    std::string text = "secret value";
    Memory::clearString(text);
    EXPECT_TRUE(text.empty());
}
