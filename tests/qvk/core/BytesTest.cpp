/*
 * Checks the in-place byte helpers (ATA text repair, reversal) and the swaps, readers and writers
 * for fixed-width integers. The expected values are written out by hand, and guard bytes around
 * the written range reveal a write that strays outside it.
 */
#include "qvk/core/Bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace bytes = qvk::core::bytes;

TEST(Bytes, FixAtaStringSwapsPairsAndBlanks)
{
    struct Case
    {
        std::vector<std::uint8_t> in;
        std::vector<std::uint8_t> out;
    };
    // Each pair is swapped and every byte outside '!' to 'z' becomes a blank. The rows sit on both
    // edges: '!' and 'z' stay, while '{', 0x7f and 0x80 do not. {0, 'x'} becomes {'x', ' '}.
    const Case cases[] = {
        {{'B', 'A', 'D', 'C'}, {'A', 'B', 'C', 'D'}},
        {{0, 'x'}, {'x', ' '}},
        {{'~', 'a'}, {'a', ' '}},
        {{'!', 'z'}, {'z', '!'}},
        {{'{', 0x7f}, {' ', ' '}},
        {{0x80, ' '}, {' ', ' '}},
        {{'\t', '\n'}, {' ', ' '}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> text = c.in;
        bytes::fixAtaString(text.data(), static_cast<std::uint32_t>(text.size()));
        EXPECT_EQ(c.out, text);
    }
}

TEST(Bytes, FixAtaStringEdgeSizes)
{
    // A null pointer must be tolerated even with a nonzero size.
    bytes::fixAtaString(nullptr, 4);
    std::uint8_t text[4] = {'B', 'A', 1, 'C'};
    bytes::fixAtaString(text, 0);
    EXPECT_EQ('B', text[0]);
    // Odd size: the last byte stays in place and nothing past it is touched.
    bytes::fixAtaString(text, 3);
    EXPECT_EQ('A', text[0]);
    EXPECT_EQ('B', text[1]);
    // The unpaired byte is not moved but is still blanked: the 1 becomes a space.
    EXPECT_EQ(' ', text[2]);
    EXPECT_EQ('C', text[3]);
}

TEST(Bytes, ReverseBytes)
{
    std::uint8_t five[] = {1, 2, 3, 4, 5};
    bytes::reverseBytes(five, 5);
    const std::uint8_t expected[] = {5, 4, 3, 2, 1};
    EXPECT_EQ(0, std::memcmp(expected, five, 5));
    std::uint8_t one[] = {7};
    bytes::reverseBytes(one, 1);
    // Lengths 1 and 0 leave the data as it is.
    bytes::reverseBytes(one, 0);
    EXPECT_EQ(7, one[0]);
}

TEST(Bytes, Swaps)
{
    EXPECT_EQ(0x11223344u, bytes::swap32(0x44332211u));
    EXPECT_EQ(0x0102030405060708ULL, bytes::swap64(0x0807060504030201ULL));
    EXPECT_EQ(0xDEADBEEFu, bytes::swap32(bytes::swap32(0xDEADBEEFu)));
    // Bytes change places but the bits inside them do not: 01 and 80 trade ends.
    EXPECT_EQ(0x8000000000000001ULL, bytes::swap64(0x0100000000000080ULL));
}

TEST(Bytes, ReadersAreLittleEndianAndUnsigned)
{
    const std::uint8_t data[] = {0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
                                 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(0x1234u, bytes::readU16(data, 0));
    EXPECT_EQ(0xFFFFFFFFu, bytes::readU32(data, 2));
    // The offset counts bytes and needs no alignment. Bytes 6 to 13 are 00 00 00 80 01 00 00 00; a
    // sign-extended 80 would spoil the upper half.
    EXPECT_EQ(0x0000000180000000ULL, bytes::readU64(data, 6));
    EXPECT_EQ(0xFFFFu, bytes::readU16(data, 3));
}

TEST(Bytes, WritersTouchOnlyTheirBytesAndRoundTrip)
{
    const std::uint64_t values[] = {0, 1, 0x80, 0xFF00FF00FF00FF00ULL, 0x0123456789ABCDEFULL, ~0ULL};
    for (const std::uint64_t value : values)
    {
        std::uint8_t buffer[12];
        std::memset(buffer, 0xAA, sizeof(buffer));
        // Eight bytes from offset 2 fill 2 to 9, so 1 and 10 must keep the 0xAA fill. The narrower
        // writes below are fenced the same way.
        bytes::writeU64(value, buffer, 2);
        EXPECT_EQ(value, bytes::readU64(buffer, 2));
        // Fixes the order on its own, low byte first, since a round trip would also pass if reader
        // and writer were both reversed.
        EXPECT_EQ(static_cast<std::uint8_t>(value), buffer[2]);
        EXPECT_EQ(0xAA, buffer[1]);
        EXPECT_EQ(0xAA, buffer[10]);

        std::memset(buffer, 0xAA, sizeof(buffer));
        bytes::writeU32(static_cast<std::uint32_t>(value), buffer, 3);
        EXPECT_EQ(static_cast<std::uint32_t>(value), bytes::readU32(buffer, 3));
        EXPECT_EQ(0xAA, buffer[2]);
        EXPECT_EQ(0xAA, buffer[7]);

        std::memset(buffer, 0xAA, sizeof(buffer));
        bytes::writeU16(static_cast<std::uint16_t>(value), buffer, 1);
        EXPECT_EQ(static_cast<std::uint16_t>(value), bytes::readU16(buffer, 1));
        EXPECT_EQ(0xAA, buffer[0]);
        EXPECT_EQ(0xAA, buffer[3]);
    }
}
