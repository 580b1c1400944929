// Compact text forms of tokens and command lists for table-driven tests.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/Token.h"

#include <string>
#include <vector>

namespace fixtures
{

// "text[type] text[type]" with the numeric token type.
inline std::string tokensText(const std::vector<cli::framework::Token>& tokens)
{
    std::string text;
    for (const cli::framework::Token& token : tokens)
    {
        text += (text.empty() ? "" : " ") + token.text + "[" + std::to_string(token.type) + "]";
    }
    return text;
}

// The command names, joined by "|".
template <typename Spec> std::string namesText(const std::vector<Spec>& specs)
{
    std::string text;
    for (const Spec& spec : specs)
    {
        text += (text.empty() ? "" : "|") + spec.name;
    }
    return text;
}

} // namespace fixtures
