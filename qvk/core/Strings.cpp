/*
 * Tests, edits, cuts and converts narrow and wide text. The templates in the unnamed namespace
 * hold the logic that std::string and std::wstring overloads share, so a change there reaches
 * both. Folding and digit tests compare characters directly and so do not depend on the locale. No
 * function keeps state between calls, and only the regex and XML calls are guarded against
 * exceptions.
 */
#include "qvk/core/Strings.h"

#include "qvk/core/Memory.h"
#include "qvk/core/statuses/CoreStatuses.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <boost/regex.hpp>

#include <sstream>

namespace qvk
{
namespace core
{
namespace strings
{
namespace
{
template <typename Char> Char lowerAscii(Char c)
{
    return (c >= 'A' && c <= 'Z') ? Char(c - 'A' + 'a') : c;
}

template <typename Char> Char upperAscii(Char c)
{
    return (c >= 'a' && c <= 'z') ? Char(c - 'a' + 'A') : c;
}

template <typename Text> Text lowered(Text text)
{
    for (auto& c : text)
    {
        c = lowerAscii(c);
    }
    return text;
}

template <typename Text> bool containsText(Text text, Text part, bool ignoreCase)
{
    if (ignoreCase)
    {
        text = lowered(text);
        part = lowered(part);
    }
    return text.find(part) != Text::npos;
}

// Folding maps one character to one character, so texts of different size cannot be equal. The
// loop folds pair by pair and needs no folded copies.
template <typename Text> bool equalsText(const Text& a, const Text& b, bool ignoreCase)
{
    if (a.size() != b.size())
    {
        return false;
    }
    if (!ignoreCase)
    {
        return a == b;
    }
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (upperAscii(a[i]) != upperAscii(b[i]))
        {
            return false;
        }
    }
    return true;
}

// Each character of delimiters cuts on its own and empty pieces are kept: "a,;b" with ",;" gives
// "a", "" and "b". Empty text, or empty delimiters, gives one piece holding the whole text.
template <typename Text> std::vector<Text> splitText(const Text& text, const Text& delimiters)
{
    std::vector<Text> pieces;
    size_t start = 0;
    while (true)
    {
        size_t found = delimiters.empty() ? Text::npos : text.find_first_of(delimiters, start);
        if (found == Text::npos)
        {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

// Control characters count too: tab (9) and DEL (127) lie outside 32 to 126 and give true.
bool isNotAscii(char character)
{
    const unsigned char value = static_cast<unsigned char>(character);
    return value < 32 || value > 126;
}

bool contains(std::string text, std::string part, bool ignoreCase)
{
    return containsText(text, part, ignoreCase);
}

bool startsWith(std::string text, std::string prefix, bool ignoreCase)
{
    if (prefix.size() > text.size())
    {
        return false;
    }
    if (ignoreCase)
    {
        text = lowered(text);
        prefix = lowered(prefix);
    }
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(std::string text, std::string suffix, bool ignoreCase)
{
    // Must come before the compare: with a longer suffix the start position would wrap to a huge
    // number and compare would throw.
    if (suffix.size() > text.size())
    {
        return false;
    }
    if (ignoreCase)
    {
        text = lowered(text);
        suffix = lowered(suffix);
    }
    return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool equals(const std::string& a, const std::string& b, bool ignoreCase)
{
    return equalsText(a, b, ignoreCase);
}

bool isDigits(const std::string& text)
{
    if (text.empty())
    {
        return false;
    }
    for (char c : text)
    {
        if (!isDigit(c))
        {
            return false;
        }
    }
    return true;
}

// The 0x prefix is optional. Empty text and a bare "0x" pass as well; toUint64 and toInt64 then
// read them as 0.
bool isHex(const std::string& text)
{
    size_t start = 0;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        start = 2;
    }
    for (size_t i = start; i < text.size(); ++i)
    {
        if (!isHexDigit(text[i]))
        {
            return false;
        }
    }
    return true;
}

bool isDecimal(const std::string& text)
{
    size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    bool pointSeen = false;
    for (size_t i = start; i < text.size(); ++i)
    {
        // Takes the first point only. In "1.2.3" the second one falls through to the digit test
        // and fails there.
        if (text[i] == '.' && !pointSeen)
        {
            pointSeen = true;
        }
        else if (!isDigit(text[i]))
        {
            return false;
        }
    }
    return true;
}

bool isTrue(std::string text)
{
    return lowered(text) == "true";
}

bool isBool(const std::string& text)
{
    return text == "0" || text == "1" || equals(text, "true", true) || equals(text, "false", true);
}

void replaceAll(std::string& text, const std::string& search, const std::string& replacement)
{
    // An empty search matches at every position, so the loop below would find no regular end.
    if (search.empty())
    {
        return;
    }
    size_t position = 0;
    while ((position = text.find(search, position)) != std::string::npos)
    {
        text.replace(position, search.size(), replacement);
        // Steps over the inserted text so that it is not searched again: replacing "a" with "aa"
        // turns "aba" into "aabaa" and stops.
        position += replacement.size();
    }
}

std::string join(const std::vector<std::string>& items, const std::string& separator)
{
    std::string result;
    for (size_t i = 0; i < items.size(); ++i)
    {
        result += items[i];
        if (i + 1 < items.size())
        {
            result += separator;
        }
    }
    return result;
}

std::vector<std::string> split(const std::string& text, const std::string& delimiters)
{
    return splitText(text, delimiters);
}

std::string removeDigits(std::string text)
{
    std::string result;
    for (char c : text)
    {
        if (!isDigit(c))
        {
            result += c;
        }
    }
    return result;
}

// Drops unprintable characters first and trims spaces afterwards, so a space that a dropped
// character had shielded goes too: "\t hi\n" gives "hi". Inner spaces stay.
std::string stripNonAscii(std::string text)
{
    std::string printable;
    for (char c : text)
    {
        if (!isNotAscii(c))
        {
            printable += c;
        }
    }
    const size_t first = printable.find_first_not_of(' ');
    if (first == std::string::npos)
    {
        return "";
    }
    const size_t last = printable.find_last_not_of(' ');
    return printable.substr(first, last - first + 1);
}

std::string bytesToString(const char* bytes, int32_t count)
{
    if (bytes == nullptr || count <= 0)
    {
        return "";
    }
    const uint32_t size = static_cast<uint32_t>(count);
    // One byte more than size leaves room for the terminator. The returned string ends at the
    // first zero byte: 'A', 0, 'B' gives "A".
    std::vector<char> scratch(size_t(size) + 1, '\0');
    Memory::memCopy(scratch.data(), size, bytes, size);
    scratch[size] = '\0';
    return std::string(scratch.data());
}

Status copyToBuffer(const std::string& text, char* buffer, uint32_t* size)
{
    if (size == nullptr)
    {
        return statuses::invalidArguments();
    }
    const uint64_t needed = uint64_t(text.size()) + 1;
    Status result = statuses::completedSuccessfully();
    // Tested before the buffer pointer, so a null buffer with *size 0 asks for the length: "abc"
    // answers bufferTooSmall and sets *size to 4, the terminator included.
    if (*size < needed)
    {
        result = statuses::bufferTooSmall();
    }
    else if (buffer == nullptr)
    {
        result = statuses::invalidArguments();
    }
    else
    {
        Memory::memCopy(buffer, *size, text.data(), static_cast<uint32_t>(text.size()));
        buffer[text.size()] = '\0';
    }
    *size = static_cast<uint32_t>(needed);
    return result;
}

std::wstring toWide(const std::string& text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (char c : text)
    {
        // Going through signed char extends the sign the same way whether the platform's char is
        // signed or not: byte 0xE9 becomes -23. toNarrow keeps the low eight bits and gets 0xE9
        // back.
        wide += static_cast<wchar_t>(static_cast<signed char>(c));
    }
    return wide;
}

std::string toNarrow(const std::wstring& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (wchar_t c : text)
    {
        narrow += static_cast<char>(static_cast<uint32_t>(c) & 0xFF);
    }
    return narrow;
}

bool contains(std::wstring text, std::wstring part, bool ignoreCase)
{
    return containsText(text, part, ignoreCase);
}

bool equals(const std::wstring& a, const std::wstring& b, bool ignoreCase)
{
    return equalsText(a, b, ignoreCase);
}

std::vector<std::wstring> split(const std::wstring& text, const std::wstring& delimiters)
{
    return splitText(text, delimiters);
}

// The pattern must cover the whole text, so "b" does not match "abc". A pattern that does not
// compile throws and also ends as false.
bool matches(const std::string& text, const std::string& pattern)
{
    try
    {
        const boost::regex expression(pattern);
        return boost::regex_match(text, expression);
    }
    catch (...)
    {
        return false;
    }
}

// Indent count 0 writes the XML without added line breaks. If write_xml throws, the caller gets
// what was streamed so far, possibly nothing.
std::string toString(const boost::property_tree::ptree& tree)
{
    std::ostringstream stream;
    try
    {
        boost::property_tree::write_xml(
            stream, tree, boost::property_tree::xml_writer_settings<std::string>(' ', 0, "utf-8"));
    }
    catch (...)
    {
    }
    return stream.str();
}
} // namespace strings
} // namespace core
} // namespace qvk
