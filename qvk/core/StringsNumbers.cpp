/*
 * Turns numbers and bytes into text and back. The integer overloads only widen their value and
 * pass it to one of three formatters, which share the padding in filled. In the other direction
 * the strto functions do the reading, after a check of the text has chosen the base or the span to
 * read. Byte decoding exists twice: hexToPayload builds a Payload, while hexToBytes fills the
 * caller's buffer and reports bad digits.
 */
#include "qvk/core/Strings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qvk
{
namespace core
{
namespace strings
{
namespace
{
const char hexDigits[] = "0123456789ABCDEF";

// Pads on the left. The width is a minimum: longer text is not cut, and a zero or negative width
// adds nothing.
std::string filled(std::string text, int32_t width, char fill)
{
    if (width > 0 && text.size() < static_cast<size_t>(width))
    {
        text.insert(0, static_cast<size_t>(width) - text.size(), fill);
    }
    return text;
}

std::string hexText(uint64_t value, int32_t width)
{
    std::string digits;
    // The body runs before the test so that 0 still gives one digit. Digits go in front: 0x1A
    // yields 'A' first, then '1' before it.
    do
    {
        digits.insert(digits.begin(), hexDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return filled(digits, width, '0');
}

std::string unsignedText(uint64_t value, int32_t width)
{
    return filled(std::to_string(value), width, '0');
}

std::string signedText(int64_t value, int32_t width)
{
    return filled(std::to_string(value), width, '0');
}

// Reading stops at the first character that is no digit of the base. No digits give 0, and
// overflow gives the largest uint64_t.
uint64_t readUnsigned(const std::string& text, int base)
{
    return std::strtoull(text.c_str(), nullptr, base);
}

int64_t readSigned(const std::string& text, int base)
{
    return std::strtoll(text.c_str(), nullptr, base);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

std::string toHexString(int64_t value, int32_t width)
{
    return hexText(static_cast<uint64_t>(value), width);
}
std::string toHexString(uint64_t value, int32_t width)
{
    return hexText(value, width);
}
std::string toHexString(uint8_t value, int32_t width)
{
    return hexText(value, width);
}
std::string toHexString(uint16_t value, int32_t width)
{
    return hexText(value, width);
}
std::string toHexString(uint32_t value, int32_t width)
{
    return hexText(value, width);
}
// Widening to 64 bits carries the sign along, so -1 prints as sixteen F, while uint8_t 255 prints
// as "FF".
std::string toHexString(int8_t value, int32_t width)
{
    return toHexString(int64_t(value), width);
}
std::string toHexString(int16_t value, int32_t width)
{
    return toHexString(int64_t(value), width);
}
std::string toHexString(int32_t value, int32_t width)
{
    return toHexString(int64_t(value), width);
}

std::string toString(uint64_t value, int32_t width)
{
    return unsignedText(value, width);
}
std::string toString(uint32_t value, int32_t width)
{
    return unsignedText(value, width);
}
std::string toString(ULong value)
{
    return unsignedText(fromULong(value), 0);
}
std::string toString(uint16_t value, int32_t width)
{
    return unsignedText(value, width);
}
std::string toString(uint8_t value, int32_t width)
{
    return unsignedText(value, width);
}
std::string toString(int64_t value, int32_t width)
{
    return signedText(value, width);
}
std::string toString(int32_t value, int32_t width)
{
    return signedText(value, width);
}
std::string toString(int16_t value, int32_t width)
{
    return signedText(value, width);
}
std::string toString(int8_t value, int32_t width)
{
    return signedText(value, width);
}

std::string toString(double value, int32_t width, int32_t precision, char fill)
{
    // printf treats a negative precision as absent and would print six decimals.
    if (precision < 0)
    {
        precision = 0;
    }
    // This call only measures. The text then gets one byte more for the terminator, which the
    // resize takes off again.
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    if (length <= 0)
    {
        return filled("", width, fill);
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%.*f", precision, value);
    text.resize(static_cast<size_t>(length));
    return filled(text, width, fill);
}

std::string toString(double value, int32_t width, int32_t precision)
{
    return toString(value, width, precision, '0');
}

std::string toString(bool value)
{
    return value ? "True" : "False";
}

std::string toCapacityString(uint64_t bytes, bool decimalUnits, bool wholeNumber)
{
    const double base = decimalUnits ? 1000.0 : 1024.0;
    // Starts in mega units, and the conditions below divide as they test, so value already fits
    // the unit chosen. With decimal units 1500000000 becomes 1500, then 1.5, giving "1.50 GB", or
    // "1 GB" as a whole number because the cast cuts the fraction.
    double value = static_cast<double>(bytes) / base / base;
    const char* unit = "PB";
    if (value < base)
    {
        unit = "MB";
    }
    else if ((value /= base) < base)
    {
        unit = "GB";
    }
    else if ((value /= base) < base)
    {
        unit = "TB";
    }
    else
    {
        value /= base;
    }
    const std::string number = wholeNumber ? toString(static_cast<int64_t>(value)) : toString(value, 0, 2);
    return number + " " + unit;
}

std::string bytesToHex(const uint8_t* bytes, uint32_t count)
{
    std::string text;
    if (bytes == nullptr)
    {
        return text;
    }
    text.reserve(size_t(count) * 2);
    for (uint32_t i = 0; i < count; ++i)
    {
        text += hexDigits[bytes[i] >> 4];
        text += hexDigits[bytes[i] & 0xF];
    }
    return text;
}

std::string bytesToHex(const char* bytes, int32_t count)
{
    // Must precede the cast, which would turn a negative count into a huge one.
    if (count <= 0)
    {
        return "";
    }
    return bytesToHex(reinterpret_cast<const uint8_t*>(bytes), static_cast<uint32_t>(count));
}

std::string bytesToHex(const Payload& payload)
{
    return bytesToHex(payload.getData(), payload.getSize());
}

std::string toString(const Payload& payload)
{
    return bytesToHex(payload);
}

std::string toHexDump(const uint8_t* bytes, uint32_t count, uint32_t bytesPerLine)
{
    std::string text;
    if (bytes == nullptr || count == 0 || bytesPerLine == 0)
    {
        return text;
    }
    // The 64-bit offset cannot wrap when count is close to the uint32_t limit.
    for (uint64_t offset = 0; offset < count; offset += bytesPerLine)
    {
        const uint64_t end = std::min<uint64_t>(offset + bytesPerLine, count);
        text += toHexString(static_cast<uint32_t>(offset), 4) + ": ";
        for (uint64_t i = offset; i < end; ++i)
        {
            text += toHexString(bytes[i], 2) + " ";
            const uint64_t inLine = i - offset + 1;
            // Sets an extra gap after each eighth byte, but not after the last byte of a line.
            if (inLine % 8 == 0 && i + 1 < end)
            {
                text += " ";
            }
        }
        text += " ";
        for (uint64_t i = offset; i < end; ++i)
        {
            text += (bytes[i] >= 33 && bytes[i] <= 126) ? static_cast<char>(bytes[i]) : '.';
        }
        if (end < count)
        {
            text += "\n";
        }
    }
    return text;
}

std::string toHexDump(const Payload& payload, uint32_t bytesPerLine)
{
    return toHexDump(payload.getData(), payload.getSize(), bytesPerLine);
}

// "0A:FF" with separator ":" becomes "0AFF" and then the bytes 10 and 255. Empty text or an odd
// number of characters gives a default Payload.
Payload hexToPayload(std::string text, const std::string& separator)
{
    if (!separator.empty())
    {
        replaceAll(text, separator, "");
    }
    if (text.size() % 2 != 0 || text.empty())
    {
        return Payload();
    }
    Payload payload(static_cast<uint32_t>(text.size() / 2));
    uint8_t* data = payload.getData();
    if (data == nullptr)
    {
        return Payload();
    }
    for (uint32_t i = 0; i < payload.getSize(); ++i)
    {
        data[i] = static_cast<uint8_t>(hexToUint64(text.substr(size_t(i) * 2, 2)) & 0xFF);
    }
    return payload;
}

namespace
{
// The value of each byte as a hexadecimal digit; -1 for every other byte.
struct HexDigits
{
    int8_t value[256];
    // Before C++20 a constexpr constructor must initialise every member, hence value(). The -1
    // loop has to run first, since the digit loops overwrite its entries.
    constexpr HexDigits() : value()
    {
        for (int c = 0; c < 256; ++c)
        {
            value[c] = -1;
        }
        for (int d = 0; d < 10; ++d)
        {
            value['0' + d] = static_cast<int8_t>(d);
        }
        for (int d = 0; d < 6; ++d)
        {
            value['a' + d] = static_cast<int8_t>(10 + d);
            value['A' + d] = static_cast<int8_t>(10 + d);
        }
    }
};
constexpr HexDigits HEX_DIGITS;
} // namespace

// The caller must supply 2 * count characters in text and room for count bytes.
bool hexToBytes(const char* text, std::size_t count, uint8_t* bytes)
{
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; i < count; ++i, in += 2)
    {
        const int high = HEX_DIGITS.value[in[0]];
        const int low = HEX_DIGITS.value[in[1]];
        // -1 has the sign bit set, so the OR is negative as soon as one digit is bad. "7f" gives 7
        // and 15, and the byte 7 * 16 + 15 = 127.
        if ((high | low) < 0)
        {
            return false;
        }
        bytes[i] = static_cast<uint8_t>(high << 4 | low);
    }
    return true;
}

uint64_t hexToUint64(const std::string& text)
{
    return readUnsigned(text, 16);
}

// "12" reads as 12, "1A" as 26 and "0x10" as 16. Text that is neither kind, such as "12 GB", is
// read in base 10 up to the first other character.
uint64_t toUint64(const std::string& text)
{
    if (!isDigits(text) && isHex(text))
    {
        return hexToUint64(text);
    }
    return readUnsigned(text, 10);
}

int64_t toInt64(const std::string& text)
{
    if (!isDigits(text) && isHex(text))
    {
        // Reading unsigned first keeps all 64 bits: "FFFFFFFFFFFFFFFF" becomes -1, where strtoll
        // would stop at the largest int64_t.
        return static_cast<int64_t>(hexToUint64(text));
    }
    return readSigned(text, 10);
}

double toDouble(const std::string& text)
{
    // Take only sign, digits, one point and an exponent: no "inf", "nan" or hex floats.
    size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos)
    {
        return 0.0;
    }
    const size_t start = i;
    if (text[i] == '+' || text[i] == '-')
    {
        ++i;
    }
    // Counts digits on both sides of the point, so ".5" and "5." are read while "." and "-" give
    // 0.0.
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
    {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        while (i < text.size() && isDigit(text[i]))
        {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
    {
        return 0.0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        // j looks ahead, and i follows only if the exponent has a digit: "2e+" leaves i at the 'e'
        // and reads as 2.
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
        {
            ++j;
        }
        if (j < text.size() && isDigit(text[j]))
        {
            while (j < text.size() && isDigit(text[j]))
            {
                ++j;
            }
            i = j;
        }
    }
    // Passes on only the span accepted above: "0x1F" ends before the 'x' and reads as 0.
    return std::strtod(text.substr(start, i - start).c_str(), nullptr);
}
} // namespace strings
} // namespace core
} // namespace qvk
