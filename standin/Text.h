// Letter-case helpers of the stand-in (ASCII letters only).
#pragma once

#include <cctype>
#include <string>

namespace zemta
{
namespace standin
{
inline std::string lower(std::string text)
{
    for (char& c : text)
    {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

inline std::string upper(std::string text)
{
    for (char& c : text)
    {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

inline bool iequals(const std::string& a, const std::string& b)
{
    return lower(a) == lower(b);
}
} // namespace standin
} // namespace zemta
