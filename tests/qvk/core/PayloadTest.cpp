/*
 * Checks Payload, a sized byte buffer whose copies share storage. The tests follow that sharing:
 * element writes, zeroData and copyFrom show through the other copies, while append and reset
 * detach only the object they are called on. The remaining cases cover alignment, bounds checks,
 * moves and a payload whose allocation failed but which still reports its size. Expected failures
 * arrive as a thrown Status, a false result or a log record.
 */
#include "support/LogCapture.h"

#include "qvk/core/Payload.h"
#include "qvk/core/Status.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

using qvk::core::Payload;
using qvk::core::Status;
using qvk_test::LogCapture;

namespace
{

bool isAligned(const void* p, std::uintptr_t alignment)
{
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

// Both access forms must throw; at() is also caught by hand so that the category, code and message
// can be compared. Reaching the statement after the call means nothing was thrown.
void expectOutOfBounds(const Payload& payload, std::uint32_t index)
{
    try
    {
        (void)payload.at(index);
        ADD_FAILURE() << "at(" << index << ") did not throw";
    }
    catch (const Status& status)
    {
        EXPECT_EQ(0, status.getCategory());
        EXPECT_EQ(14, status.getCode());
        EXPECT_EQ("Request is out of bounds.", status.getMessage());
    }
    EXPECT_THROW((void)payload[index], Status);
}

// An alignment the allocator cannot serve, so that the allocation fails.
constexpr std::uint32_t kImpossibleAlignment = 0x80000001u;

} // namespace

TEST(Payload, DefaultIsEmpty)
{
    const Payload payload;
    EXPECT_EQ(nullptr, payload.getData());
    EXPECT_EQ(0u, payload.getSize());
    EXPECT_TRUE(payload.isZero());
    EXPECT_TRUE(payload == Payload());
    expectOutOfBounds(payload, 0);
}

TEST(Payload, NewStorageIsAlignedAndZeroFilled)
{
    const Payload payload(16);
    ASSERT_NE(nullptr, payload.getData());
    EXPECT_EQ(16u, payload.getSize());
    EXPECT_TRUE(isAligned(payload.getData(), 4096));
    EXPECT_TRUE(payload.isZero());

    const Payload small(16, 512);
    EXPECT_TRUE(isAligned(small.getData(), 512));
    EXPECT_TRUE(small.isZero());
}

TEST(Payload, ConstructorFromBytesCopiesThem)
{
    const std::uint8_t bytes[] = {1, 2, 3};
    const Payload payload(bytes, 3);
    EXPECT_EQ(3u, payload.getSize());
    EXPECT_NE(bytes, payload.getData());
    EXPECT_EQ(0, std::memcmp(bytes, payload.getData(), 3));

    // A null source with a size is accepted and gives that many zero bytes.
    const Payload fromNull(nullptr, 8);
    EXPECT_EQ(8u, fromNull.getSize());
    EXPECT_TRUE(fromNull.isZero());
}

TEST(Payload, BoundsChecks)
{
    Payload payload(4);
    payload.at(3) = 7;
    EXPECT_EQ(7, payload[3]);
    expectOutOfBounds(payload, 4);
    expectOutOfBounds(payload, std::numeric_limits<std::uint32_t>::max());
}

TEST(Payload, CopiesShareOneBuffer)
{
    Payload a(4);
    Payload b(a);
    Payload c;
    c = a;
    EXPECT_EQ(a.getData(), b.getData());
    a[0] = 9;
    EXPECT_EQ(9, b[0]);
    EXPECT_EQ(9, c[0]);
    c.zeroData();
    EXPECT_EQ(0, a[0]);
}

TEST(Payload, AppendGivesOnlyThisPayloadANewBuffer)
{
    const std::uint8_t start[] = {1, 2};
    Payload a(start, 2);
    const Payload b(a);
    const std::uint8_t more[] = {3, 4, 5};
    a.append(more, 3);

    ASSERT_EQ(5u, a.getSize());
    for (std::uint32_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(i + 1, a[i]);
    }
    EXPECT_TRUE(isAligned(a.getData(), 4096));
    EXPECT_EQ(2u, b.getSize());
    EXPECT_EQ(1, b[0]);
    EXPECT_EQ(2, b[1]);
    EXPECT_NE(a.getData(), b.getData());
}

TEST(Payload, AppendAlwaysReallocatesAtDefaultAlignment)
{
    Payload a(8, 512);
    a[0] = 1;
    const std::uint8_t* before = a.getData();
    // Appending nothing still moves the data, from 512-byte to 4096-byte alignment, so a pointer
    // from getData must be fetched again after an append.
    a.append(nullptr, 0);
    EXPECT_NE(before, a.getData());
    EXPECT_TRUE(isAligned(a.getData(), 4096));
    EXPECT_EQ(8u, a.getSize());
    EXPECT_EQ(1, a[0]);
}

TEST(Payload, AppendOfItself)
{
    const std::uint8_t bytes[] = {1, 2};
    Payload a(bytes, 2);
    // The source is the buffer being replaced: its bytes must be read before it is released,
    // giving 1, 2, 1, 2.
    a.append(a);
    ASSERT_EQ(4u, a.getSize());
    EXPECT_EQ(1, a[2]);
    EXPECT_EQ(2, a[3]);
}

TEST(Payload, AppendPastThirtyTwoBitsLeavesThePayloadUnchanged)
{
    Payload a(4);
    a[0] = 5;
    const std::uint8_t* before = a.getData();
    // 4 + (4294967295 - 3) is exactly 2^32, the first total that does not fit in 32 bits.
    a.append(nullptr, std::numeric_limits<std::uint32_t>::max() - 3);
    EXPECT_EQ(before, a.getData());
    EXPECT_EQ(4u, a.getSize());
    EXPECT_EQ(5, a[0]);
}

TEST(Payload, CopyFromCopiesWhatFits)
{
    const std::uint8_t eight[] = {1, 1, 1, 1, 1, 1, 1, 1};
    const std::uint8_t four[] = {2, 2, 2, 2};
    const std::uint8_t twelve[] = {3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4};

    Payload target(eight, 8);
    // Shares target's storage, so comparing holder shows that copyFrom writes in place.
    const Payload holder(target);
    EXPECT_TRUE(target.copyFrom(Payload(four, 4)));
    const std::uint8_t afterFour[] = {2, 2, 2, 2, 1, 1, 1, 1};
    EXPECT_TRUE(holder == Payload(afterFour, 8));

    // Only the first 8 of 12 bytes are taken; false reports the cut, and the payload does not
    // grow.
    EXPECT_FALSE(target.copyFrom(Payload(twelve, 12)));
    EXPECT_EQ(8u, target.getSize());
    const std::uint8_t afterTwelve[] = {3, 3, 3, 3, 3, 3, 3, 3};
    EXPECT_TRUE(holder == Payload(afterTwelve, 8));
}

TEST(Payload, EqualityComparesSizeAndBytes)
{
    const std::uint8_t bytes[] = {1, 2, 3, 0};
    EXPECT_FALSE(Payload(bytes, 3) == Payload(bytes, 4));
    Payload aligned512(4, 512);
    aligned512.copyFrom(Payload(bytes, 4));
    EXPECT_TRUE(Payload(bytes, 4) == aligned512);
    Payload other(bytes, 4);
    other[3] = 1;
    EXPECT_FALSE(other == aligned512);
    EXPECT_FALSE(other.isZero());
}

TEST(Payload, ResetAndMoveLeaveValidEmptyBuffers)
{
    Payload a(4);
    const Payload keep(a);
    a.reset();
    EXPECT_EQ(0u, a.getSize());
    EXPECT_EQ(nullptr, a.getData());
    EXPECT_EQ(4u, keep.getSize());

    Payload source(8);
    std::uint8_t* data = source.getData();
    Payload moved(std::move(source));
    EXPECT_EQ(data, moved.getData());
    EXPECT_EQ(0u, source.getSize()); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(nullptr, source.getData());
    // A moved-from payload can be filled again; 0 + 8 bytes gives 8.
    source.append(moved);
    EXPECT_EQ(8u, source.getSize());

    Payload target;
    target = std::move(moved);
    EXPECT_EQ(data, target.getData());
    EXPECT_EQ(0u, moved.getSize()); // NOLINT(bugprone-use-after-move)
}

TEST(Payload, FailedAllocationLogsAndCountsAsEmpty)
{
    LogCapture capture;
    EXPECT_EQ(nullptr, Payload::createBuffer(16, kImpossibleAlignment));
    // Compared before the failures below, which could add more text to the same capture. The
    // expected text also pins the line of the logging call in Payload.cpp.
    EXPECT_EQ(
        "[fatal] Payload.cpp(51) createBuffer: Unable to allocate data with a size of 16 and alignment of "
        "2147483649",
        capture.errors());

    // The requested 16 stays as the size although no storage exists. Index 0 is therefore out of
    // bounds, and the payload differs from sixteen real zero bytes even though isZero holds for
    // both.
    Payload failed(16, kImpossibleAlignment);
    EXPECT_EQ(nullptr, failed.getData());
    EXPECT_EQ(16u, failed.getSize());
    expectOutOfBounds(failed, 0);
    EXPECT_TRUE(failed.isZero());
    failed.zeroData();
    EXPECT_FALSE(failed == Payload(16));

    const std::uint8_t bytes[] = {1, 2, 3, 4};
    // Copying nothing succeeds even without storage, but 4 bytes have nowhere to go.
    EXPECT_TRUE(failed.copyFrom(Payload()));
    EXPECT_FALSE(failed.copyFrom(Payload(bytes, 4)));

    Payload target(4);
    EXPECT_TRUE(target.copyFrom(failed));
    EXPECT_TRUE(target.isZero());

    // The lost 16 bytes are not counted: the new size is 4, not 20, and the appended bytes start
    // at index 0.
    failed.append(bytes, 4);
    ASSERT_EQ(4u, failed.getSize());
    EXPECT_EQ(3, failed[2]);
}
