#pragma once

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace qvk_test
{

// Test names and printed values for the rows of parameterised tables. A test name holds letters,
// digits and '_' only; one of digits alone reads as a row's index, so such a row gets a word in front.

// A name from a row's label: every run of other characters becomes one '_', none at either end.
inline std::string caseName(const std::string& label)
{
    std::string name;
    bool gap = false;
    for (const char c : label)
    {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
        {
            if (gap && !name.empty())
            {
                name += '_';
            }
            name += c;
            gap = false;
        }
        else
        {
            gap = true;
        }
    }
    return name;
}

// A name that spells a short input text out: letters and digits stay, every other character is
// named ("minus", "blank", "x0C", ...), the pieces joined by '_'; "empty" for no text.
inline std::string textName(const std::string& text)
{
    static const std::map<char, const char*> words = {
        {' ', "blank"},   {'\t', "tab"},  {'\n', "newline"},  {'\r', "cr"},        {'\0', "nul"},
        {'-', "minus"},   {'+', "plus"},  {'.', "dot"},       {',', "comma"},      {'~', "tilde"},
        {'=', "equals"},  {'@', "at"},    {'`', "backtick"},  {'\\', "backslash"}, {'/', "slash"},
        {'"', "quote"},   {'\'', "apos"}, {'&', "amp"},       {'<', "lt"},         {'>', "gt"},
        {'%', "percent"}, {':', "colon"}, {';', "semicolon"}, {'_', "underscore"},
    };
    if (text.empty())
    {
        return "empty";
    }
    std::string name;
    bool inWord = false;
    for (const char c : text)
    {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
        {
            if (!inWord && !name.empty())
            {
                name += '_';
            }
            name += c;
            inWord = true;
            continue;
        }
        if (!name.empty())
        {
            name += '_';
        }
        const auto word = words.find(c);
        if (word != words.end())
        {
            name += word->second;
        }
        else
        {
            char code[4];
            std::snprintf(code, sizeof code, "x%02X", static_cast<unsigned char>(c));
            name += code;
        }
        inWord = false;
    }
    return name;
}

// A text in double quotes on one line, with C escapes for quotes, backslashes and the bytes that
// are not printable ASCII.
inline std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text)
    {
        const auto byte = static_cast<unsigned char>(c);
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20 || byte > 0x7E)
            {
                char code[5];
                std::snprintf(code, sizeof code, "\\x%02X", byte);
                out += code;
            }
            else
            {
                out += c;
            }
        }
    }
    return out + "\"";
}

// Quoted texts in braces: {"show", "-a"}.
inline std::string quoted(const std::vector<std::string>& texts)
{
    std::string out = "{";
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        out += (i == 0 ? "" : ", ") + quoted(texts[i]);
    }
    return out + "}";
}

} // namespace qvk_test
