/*
 * Checks the conversions between numbers or bytes and text, in both directions. Many tests walk a
 * local table whose rows call the function or hold its arguments, then compare each result with
 * the expected text or value in a loop. The reading tests fix what happens on malformed,
 * overflowing and empty input as well as on good input. No test depends on another, and bytesOf()
 * turns a Payload into something that can be compared.
 */
#include "qvk/core/Strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
using namespace qvk::core;

// Copies the payload into a vector, which gtest can compare by content and print. A null data
// pointer becomes an empty vector, so empty results match {}.
std::vector<uint8_t> bytesOf(const Payload& payload)
{
    const uint8_t* data = payload.getData();
    return data == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(data, data + payload.getSize());
}

TEST(NumberText, HexadecimalIntegers)
{
    // The second argument is a minimum digit count: 0xABCDE with 4 keeps its five digits, and zero
    // or a negative count adds no padding. Negative values are sign-extended to 64 bits whatever
    // their type, so int8_t(-1) gives sixteen F digits even with a count of 2.
    struct
    {
        std::string actual;
        const char* expected;
    } cases[] = {
        {strings::toHexString(uint8_t(10), 2), "0A"},
        {strings::toHexString(uint32_t(0xABCDE), 4), "ABCDE"},
        {strings::toHexString(uint32_t(0), 0), "0"},
        {strings::toHexString(uint16_t(0xBEEF), 0), "BEEF"},
        {strings::toHexString(uint64_t(0xFFFFFFFFFFFFFFFFull), 4), "FFFFFFFFFFFFFFFF"},
        {strings::toHexString(int8_t(-1), 2), "FFFFFFFFFFFFFFFF"},
        {strings::toHexString(int8_t(-2), 0), "FFFFFFFFFFFFFFFE"},
        {strings::toHexString(int16_t(-1), 0), "FFFFFFFFFFFFFFFF"},
        {strings::toHexString(int32_t(255), 6), "0000FF"},
        {strings::toHexString(int64_t(-16), -3), "FFFFFFFFFFFFFFF0"},
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(NumberText, DecimalIntegers)
{
    // Eight-bit types must print as numbers, not as characters. The width counts the minus sign
    // and zeros go in front of it, so -5 with width 4 becomes "00-5".
    struct
    {
        std::string actual;
        const char* expected;
    } cases[] = {
        {strings::toString(uint8_t(200)), "200"},
        {strings::toString(uint8_t(7), 3), "007"},
        {strings::toString(int8_t(-128)), "-128"},
        {strings::toString(int32_t(-7)), "-7"},
        {strings::toString(uint64_t(std::numeric_limits<uint64_t>::max())), "18446744073709551615"},
        {strings::toString(int64_t(std::numeric_limits<int64_t>::min())), "-9223372036854775808"},
        {strings::toString(uint32_t(7), 3), "007"},
        {strings::toString(int32_t(-5), 4), "00-5"},
        {strings::toString(uint16_t(65535), 2), "65535"},
        {strings::toString(int16_t(-32768), 0), "-32768"},
        {strings::toString(toULong(4294967295u)), "4294967295"},
        {strings::toString(true), "True"},
        {strings::toString(false), "False"},
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(NumberText, RealNumbers)
{
    EXPECT_EQ(strings::toString(3.14159, 0, 2), "3.14");
    // The width covers the whole text, including point and decimals: "3.14" has four characters,
    // so four zeros are added to reach 8.
    EXPECT_EQ(strings::toString(3.14159, 8, 2), "00003.14");
    EXPECT_EQ(strings::toString(3.14159, 8, 2, ' '), "    3.14");
    // 2.5 lies exactly between two whole numbers and goes to the even one, so the result is 2 and
    // not 3.
    EXPECT_EQ(strings::toString(2.5, 0, 0), "2");
    EXPECT_EQ(strings::toString(2.675, 0, 1), "2.7");
    EXPECT_EQ(strings::toString(-1.5, 6, 1), "00-1.5");
    EXPECT_EQ(strings::toString(1e20, 0, 0), "100000000000000000000");
}

TEST(NumberText, Capacity)
{
    // The decimal flag picks powers of 1000 over powers of 1024: 1500000000 is 1.50 GB, but
    // divided by 2^30 it is 1.40 GB. Whole numbers are cut off, not rounded, so 1999999999 gives 1
    // GB. MB is the smallest unit, even for zero, and PB the largest, so 2^60 bytes read as
    // 1024.00 PB.
    struct
    {
        uint64_t bytes;
        bool decimalUnits;
        bool wholeNumber;
        const char* expected;
    } cases[] = {
        {1500000000ull, true, false, "1.50 GB"},
        {1500000000ull, false, false, "1.40 GB"},
        {1500000000ull, false, true, "1 GB"},
        {0, true, false, "0.00 MB"},
        {0, false, true, "0 MB"},
        {1ull << 60, false, false, "1024.00 PB"},
        {999999, true, false, "1.00 MB"},
        {1000000000ull, true, false, "1.00 GB"},
        {1999999999ull, true, true, "1 GB"},
        {2000000000000ull, true, false, "2.00 TB"},
        {std::numeric_limits<uint64_t>::max(), true, true, "18446 PB"},
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(strings::toCapacityString(c.bytes, c.decimalUnits, c.wholeNumber), c.expected) << c.bytes;
    }
}

TEST(NumberText, BytesToHex)
{
    const uint8_t bytes[] = {0, 171, 255};
    EXPECT_EQ(strings::bytesToHex(bytes, 3u), "00ABFF");
    EXPECT_EQ(strings::bytesToHex(bytes, 0u), "");
    // Through a char pointer, 171 is negative where char is signed, and it must still come out as
    // the two digits AB.
    EXPECT_EQ(strings::bytesToHex(reinterpret_cast<const char*>(bytes), 2), "00AB");
    EXPECT_EQ(strings::bytesToHex(reinterpret_cast<const char*>(bytes), -1), "");
    const Payload payload(bytes, 3);
    EXPECT_EQ(strings::bytesToHex(payload), "00ABFF");
    EXPECT_EQ(strings::toString(payload), "00ABFF");
    EXPECT_EQ(strings::toString(Payload()), "");
}

TEST(NumberText, HexDump)
{
    std::vector<uint8_t> letters;
    for (uint8_t b = 0x41; b <= 0x52; ++b)
    {
        letters.push_back(b);
    }
    // Each row starts with its offset in hexadecimal, and an extra space splits the row after
    // eight bytes. The short last row is not padded, so its text follows two spaces after the last
    // byte, and no line end closes the dump.
    EXPECT_EQ(strings::toHexDump(letters.data(), 18, 16),
              "0000: 41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP\n"
              "0010: 51 52  QR");
    EXPECT_EQ(strings::toHexDump(letters.data(), 16, 16),
              "0000: 41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP");
    EXPECT_EQ(strings::toHexDump(letters.data(), 9, 8), "0000: 41 42 43 44 45 46 47 48  ABCDEFGH\n"
                                                        "0008: 49  I");
    // The text column shows 0x7E and 0x21 as themselves, while the space, 0x00 and 0x7F turn into
    // dots.
    const uint8_t odd[] = {0x20, 0x00, 0x7E, 0x7F, 0x21};
    EXPECT_EQ(strings::toHexDump(Payload(odd, 5), 16), "0000: 20 00 7E 7F 21  ..~.!");
    EXPECT_EQ(strings::toHexDump(letters.data(), 0, 16), "");
    // A row length of zero yields an empty text, just as empty input does.
    EXPECT_EQ(strings::toHexDump(letters.data(), 18, 0), "");
    EXPECT_EQ(strings::toHexDump(Payload(), 16), "");
}

TEST(NumberText, HexToPayload)
{
    // This reader is lenient. An odd digit count such as "ABC" gives an empty payload, but within
    // a pair reading stops at the first character that does not fit: "1Z" gives 1, "0x" gives 0,
    // and a leading space is skipped. A separator may also follow the last pair.
    struct
    {
        std::string text;
        std::string separator;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"0A1B2C", "", {10, 27, 44}},
        {"0A:1B", ":", {10, 27}},
        {"ab-CD-", "-", {0xAB, 0xCD}},
        {"ABC", "", {}},
        {"", "", {}},
        {"0x", "", {0}},
        {"1Z", "", {1}},
        {" 5", "", {5}},
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(bytesOf(strings::hexToPayload(c.text, c.separator)), c.expected) << c.text;
    }
}

TEST(NumberText, HexToBytesDecodesOnlyHexadecimalDigits)
{
    // Unlike hexToPayload(), one character that is not a hexadecimal digit makes the whole call
    // return false, wherever it stands. The explicit length in the "0\0" row keeps the zero
    // character in the string.
    struct
    {
        std::string text;
        bool decoded;
        std::vector<uint8_t> expected; // when decoded
    } cases[] = {
        {"0A1b2C", true, {0x0A, 0x1B, 0x2C}},
        {"fFa0", true, {0xFF, 0xA0}},
        {"00", true, {0}},
        {"", true, {}},
        {"ZZ00GG", false, {}},
        {"00GG", false, {}},
        {"0g", false, {}},
        {"g0", false, {}},
        {" 5", false, {}},
        {"0x", false, {}},
        {"-1", false, {}},
        {std::string("0\0", 2), false, {}},
        {"\xC3\xA0", false, {}},
    };
    for (const auto& c : cases)
    {
        // Two digits make one byte, so the buffer is half the text's length. The 0x55 fill exposes
        // bytes that were never written, which a zero fill would hide in the "00" row.
        std::vector<uint8_t> bytes(c.text.size() / 2, 0x55);
        EXPECT_EQ(strings::hexToBytes(c.text.data(), bytes.size(), bytes.data()), c.decoded) << c.text;
        if (c.decoded)
        {
            EXPECT_EQ(bytes, c.expected) << c.text;
        }
    }
    // Every byte value survives the round trip through its two digits.
    std::vector<uint8_t> all(256);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int i = 0; i < 256; ++i)
    {
        all[i] = static_cast<uint8_t>(i);
    }
    const std::string hex = strings::bytesToHex(all.data(), 256);
    std::vector<uint8_t> back(256);
    ASSERT_TRUE(strings::hexToBytes(hex.data(), back.size(), back.data()));
    EXPECT_EQ(back, all);
}

TEST(NumberReading, ChoosesTheBaseByTheTextsForm)
{
    // A hexadecimal letter among the leading digits selects base 16 even without a prefix, so
    // "1e5" is 0x1E5, or 485, and not a power of ten. A leading zero does not mean octal. Decimal
    // overflow stops at the type's limit, whereas sixteen F digits keep their bit pattern and read
    // as -1 when signed. An unsigned "-5" wraps to 2^64 - 5.
    struct
    {
        std::string text;
        int64_t asInt64;
        uint64_t asUint64;
    } cases[] = {
        {"10", 10, 10},
        {"010", 10, 10},
        {"1A", 26, 26},
        {"1e5", 485, 485},
        {"0x10", 16, 16},
        {"0X10", 16, 16},
        {"FFFFFFFFFFFFFFFF", -1, 0xFFFFFFFFFFFFFFFFull},
        {"-5", -5, 0xFFFFFFFFFFFFFFFBull},
        {"12 and more", 12, 12},
        {"", 0, 0},
        {"junk", 0, 0},
        {"  42", 42, 42},
        {"+7", 7, 7},
        {"99999999999999999999", std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max()},
        {"18446744073709551615", std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max()},
        {"-99999999999999999999", std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()},
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(strings::toInt64(c.text), c.asInt64) << c.text;
        EXPECT_EQ(strings::toUint64(c.text), c.asUint64) << c.text;
    }
}

TEST(NumberReading, HexToUint64AndToDouble)
{
    EXPECT_EQ(strings::hexToUint64("0x1F"), 31u);
    EXPECT_EQ(strings::hexToUint64("1f"), 31u);
    EXPECT_EQ(strings::hexToUint64("1F and text"), 31u);
    EXPECT_EQ(strings::hexToUint64(""), 0u);
    EXPECT_EQ(strings::hexToUint64("ZZ"), 0u);
    // Seventeen digits stand for 2^64, one more than fits, so the result stays at the maximum.
    EXPECT_EQ(strings::hexToUint64("10000000000000000"), std::numeric_limits<uint64_t>::max());

    EXPECT_DOUBLE_EQ(strings::toDouble("3.5"), 3.5);
    EXPECT_DOUBLE_EQ(strings::toDouble("  -2.5e2x"), -250.0);
    EXPECT_DOUBLE_EQ(strings::toDouble(".5"), 0.5);
    // An exponent mark without digits is ignored, leaving the 7.
    EXPECT_DOUBLE_EQ(strings::toDouble("7e"), 7.0);
    EXPECT_DOUBLE_EQ(strings::toDouble("abc"), 0.0);
    // Both "inf" and "0x10" give zero here, although strtod would accept them as infinity and 16.
    EXPECT_DOUBLE_EQ(strings::toDouble("inf"), 0.0);
    EXPECT_DOUBLE_EQ(strings::toDouble("0x10"), 0.0);
    EXPECT_DOUBLE_EQ(strings::toDouble(""), 0.0);
}
} // namespace
