#pragma once

#include "qvk/core/Payload.h"
#include "qvk/core/Status.h"
#include "qvk/core/ULong.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qvk
{
namespace core
{
// Text, number and byte-string helpers. Case-insensitive comparisons fold only
// the letters A to Z; every other byte compares exactly.
namespace strings
{
// Tests and comparisons.
bool isNotAscii(char character);
bool contains(std::string text, std::string part, bool ignoreCase);
bool startsWith(std::string text, std::string prefix, bool ignoreCase);
bool endsWith(std::string text, std::string suffix, bool ignoreCase);
bool equals(const std::string& a, const std::string& b, bool ignoreCase);
bool isDigits(const std::string& text);
bool isHex(const std::string& text);
bool isDecimal(const std::string& text);
bool isTrue(std::string text);
bool isBool(const std::string& text);

// Editing, cutting and joining.
void replaceAll(std::string& text, const std::string& search, const std::string& replacement);
std::string join(const std::vector<std::string>& items, const std::string& separator);
std::vector<std::string> split(const std::string& text, const std::string& delimiters);
std::string removeDigits(std::string text);
std::string stripNonAscii(std::string text);
std::string bytesToString(const char* bytes, int32_t count);
Status copyToBuffer(const std::string& text, char* buffer, uint32_t* size);

// Wide text.
std::wstring toWide(const std::string& text);
std::string toNarrow(const std::wstring& text);
bool contains(std::wstring text, std::wstring part, bool ignoreCase);
bool equals(const std::wstring& a, const std::wstring& b, bool ignoreCase);
std::vector<std::wstring> split(const std::wstring& text, const std::wstring& delimiters);

bool matches(const std::string& text, const std::string& pattern);
std::string toString(const boost::property_tree::ptree& tree);

// Hexadecimal integer text: upper case, no prefix, '0'-filled to width.
std::string toHexString(int64_t value, int32_t width);
std::string toHexString(uint64_t value, int32_t width);
std::string toHexString(uint8_t value, int32_t width);
std::string toHexString(uint16_t value, int32_t width);
std::string toHexString(uint32_t value, int32_t width);
std::string toHexString(int8_t value, int32_t width);
std::string toHexString(int16_t value, int32_t width);
std::string toHexString(int32_t value, int32_t width);

// Decimal integer text, '0'-filled to width.
std::string toString(uint64_t value, int32_t width = 0);
std::string toString(uint32_t value, int32_t width = 0);
std::string toString(ULong value);
std::string toString(uint16_t value, int32_t width = 0);
std::string toString(uint8_t value, int32_t width = 0);
std::string toString(int64_t value, int32_t width = 0);
std::string toString(int32_t value, int32_t width = 0);
std::string toString(int16_t value, int32_t width = 0);
std::string toString(int8_t value, int32_t width = 0);

// Fixed-point text of a real number.
std::string toString(double value, int32_t width, int32_t precision, char fill);
std::string toString(double value, int32_t width, int32_t precision);

// "True" or "False".
std::string toString(bool value);

// A byte count in "MB", "GB", "TB" or "PB".
std::string toCapacityString(uint64_t bytes, bool decimalUnits, bool wholeNumber);

// Two upper-case hexadecimal digits per byte.
std::string bytesToHex(const uint8_t* bytes, uint32_t count);
std::string bytesToHex(const char* bytes, int32_t count);
std::string bytesToHex(const Payload& payload);
std::string toString(const Payload& payload);

// Offset, bytes and printable characters, bytesPerLine bytes to a line.
std::string toHexDump(const uint8_t* bytes, uint32_t count, uint32_t bytesPerLine);
std::string toHexDump(const Payload& payload, uint32_t bytesPerLine);

// Bytes from pairs of hexadecimal digits, the separator removed first.
Payload hexToPayload(std::string text, const std::string& separator);

// Checks and decodes in one pass: count pairs of hexadecimal digits (either case) from text into
// bytes. False at the first character that is no hexadecimal digit; bytes then holds a part.
bool hexToBytes(const char* text, std::size_t count, uint8_t* bytes);

// Number reading: unreadable text reads as 0. toUint64 and toInt64 read decimal
// when the text is all decimal digits, hexadecimal when it holds hex letters.
uint64_t hexToUint64(const std::string& text);
uint64_t toUint64(const std::string& text);
int64_t toInt64(const std::string& text);
double toDouble(const std::string& text);
} // namespace strings
} // namespace core
} // namespace qvk
