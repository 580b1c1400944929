// One piece of the command line as the lexer classified it.
#pragma once

#include <string>

namespace cli
{
namespace framework
{

struct Token
{
    std::string text;
    int type = 0; // a TokenType value, or 0 for an unknown dash word
};

} // namespace framework
} // namespace cli
