/*
 * Escapes text for the JSON and XML writers in one pass over its bytes. Both escapers treat ASCII
 * by fixed rules and pass other bytes to utf8SequenceLength, which decides whether a whole
 * sequence is copied or a single byte is written as an escape. formatJsonValue builds on this: it
 * picks between a bare number, a bare boolean and a quoted string, and escapes only the last. The
 * functions share no state beyond constants.
 */
#include "qvk/interfaces/cli/cliframework/OutputEscaping.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace cli
{
namespace framework
{

namespace
{

const char HEX_DIGITS[] = "0123456789ABCDEF";
// U+FFFD encoded as UTF-8, so it can be appended to the output like other text.
const char REPLACEMENT_CHARACTER[] = "\xEF\xBF\xBD";

std::string hexByte(unsigned char byte)
{
    // The high half comes first, so 0x1F gives "1F". The unsigned parameter keeps both indexes
    // within 0 to 15.
    std::string text;
    text += HEX_DIGITS[byte >> 4];
    text += HEX_DIGITS[byte & 0x0F];
    return text;
}

// Length of the well-formed UTF-8 sequence of a non-ASCII lead byte at pos, 0 when there is none;
// the code point goes to codePoint.
std::size_t utf8SequenceLength(const std::string& text, std::size_t pos, std::uint32_t& codePoint)
{
    // Without the cast, lead bytes would be negative where char is signed and would match none of
    // the ranges below.
    const unsigned char lead = static_cast<unsigned char>(text[pos]);
    std::size_t length;
    std::uint32_t minimum;
    // C0 and C1 are left out because they could only start an overlong form of an ASCII character.
    // The range ending at F4 leaves out leads that would go past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
    {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    }
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    }
    else
    {
        return 0;
    }
    // The callers pass pos below size, so the subtraction cannot wrap. A sequence cut off by the
    // end of the text counts as malformed.
    if (text.size() - pos < length)
    {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i)
    {
        const unsigned char next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
        {
            return 0;
        }
        // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 << 6 combined with 0x29
        // gives 0xE9.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Well-placed bits can still be invalid: E0 80 80 decodes to 0, below the three-byte minimum,
    // and ED A0 80 decodes to the surrogate D800. codePoint has been written by then, so callers
    // must test the length first.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    {
        return 0;
    }
    return length;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string escapeJsonString(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos)
    {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        // The continue statements move on to the next byte of the for loop, so a character handled
        // here skips the range checks below the switch.
        switch (c)
        {
        case '"':
            result += "\\\"";
            continue;
        case '\\':
            result += "\\\\";
            continue;
        case '\b':
            result += "\\b";
            continue;
        case '\f':
            result += "\\f";
            continue;
        case '\n':
            result += "\\n";
            continue;
        case '\r':
            result += "\\r";
            continue;
        case '\t':
            result += "\\t";
            continue;
        default:
            break;
        }
        if (c < 0x20)
        {
            result += "\\u00" + hexByte(c);
        }
        else if (c < 0x80)
        {
            result += static_cast<char>(c);
        }
        else
        {
            std::uint32_t codePoint = 0;
            const std::size_t length = utf8SequenceLength(text, pos, codePoint);
            if (length == 0)
            {
                // Only this one byte is consumed, so the scan resumes at the next byte and can
                // still find a valid sequence there.
                result += "\\u00" + hexByte(c);
            }
            else
            {
                result.append(text, pos, length);
                // The loop's own increment supplies the last step: for a three-byte sequence pos
                // moves by 2 here and by 1 there.
                pos += length - 1;
            }
        }
    }
    return result;
}

bool isJsonNumber(const std::string& text)
{
    std::size_t pos = 0;
    const std::size_t size = text.size();
    if (pos < size && text[pos] == '-')
    {
        ++pos;
    }
    if (pos >= size)
    {
        return false;
    }
    // A leading zero takes exactly one digit, so "05" stops at position 1 and fails the final
    // length check.
    if (text[pos] == '0')
    {
        ++pos;
    }
    else if (isDigit(text[pos]))
    {
        while (pos < size && isDigit(text[pos]))
        {
            ++pos;
        }
    }
    else
    {
        return false;
    }
    if (pos < size && text[pos] == '.')
    {
        ++pos;
        if (pos >= size || !isDigit(text[pos]))
        {
            return false;
        }
        while (pos < size && isDigit(text[pos]))
        {
            ++pos;
        }
    }
    if (pos < size && (text[pos] == 'e' || text[pos] == 'E'))
    {
        ++pos;
        if (pos < size && (text[pos] == '+' || text[pos] == '-'))
        {
            ++pos;
        }
        if (pos >= size || !isDigit(text[pos]))
        {
            return false;
        }
        while (pos < size && isDigit(text[pos]))
        {
            ++pos;
        }
    }
    // Leftover characters make the text a non-number: "12a" stops at position 2 of 3.
    return pos == size;
}

std::string formatJsonValue(const std::string& value)
{
    // Both tests are needed: a bare value must satisfy the framework's own idea of a number and
    // also the JSON grammar, or the document would not parse.
    if (stringIsNumeric(value, false) && isJsonNumber(value))
    {
        return value;
    }
    if (stringsIEqual(value, VALUE_TRUE))
    {
        return VALUE_TRUE;
    }
    if (stringsIEqual(value, VALUE_FALSE))
    {
        return VALUE_FALSE;
    }
    std::string text(value);
    // This must precede the escaping. Afterwards it would turn the \" escape into \', which JSON
    // does not allow.
    std::replace(text.begin(), text.end(), '"', '\'');
    return "\"" + escapeJsonString(text) + "\"";
}

// Apply this once per text, since an existing "&amp;" would become "&amp;amp;". Apostrophes stay
// as they are, so the result does not suit single-quoted attributes.
std::string escapeXmlText(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); ++pos)
    {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        switch (c)
        {
        case '&':
            result += "&amp;";
            continue;
        case '<':
            result += "&lt;";
            continue;
        case '>':
            result += "&gt;";
            continue;
        case '"':
            result += "&quot;";
            continue;
        default:
            break;
        }
        // Tab, line feed and carriage return are the only characters below 0x20 that XML 1.0
        // admits, even as character references.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
        {
            result += REPLACEMENT_CHARACTER;
        }
        else if (c < 0x80)
        {
            result += static_cast<char>(c);
        }
        else
        {
            std::uint32_t codePoint = 0;
            const std::size_t length = utf8SequenceLength(text, pos, codePoint);
            if (length == 0)
            {
                result += "&#x" + hexByte(c) + ";";
            }
            else
            {
                // These two code points are well-formed UTF-8 but are excluded from XML, so they
                // are replaced while pos still skips their whole sequence.
                if (codePoint == 0xFFFE || codePoint == 0xFFFF)
                {
                    result += REPLACEMENT_CHARACTER;
                }
                else
                {
                    result.append(text, pos, length);
                }
                pos += length - 1;
            }
        }
    }
    return result;
}

} // namespace framework
} // namespace cli
