#pragma once

#include <string>
#include <vector>

#include "qvk/interfaces/cli/cliframework/Token.h"

namespace cli
{
namespace framework
{

// Splits the words of one command line into classified tokens, using the
// vocabulary (verbs, targets, options, properties) of the candidate commands.
// It never rejects a word; deciding what is legal is the parser's work.
class Lexer
{
public:
    Lexer(const std::vector<std::string>& verbs, const std::vector<std::string>& targets,
          const std::vector<std::string>& options, const std::vector<std::string>& properties);

    std::vector<Token> tokenize(const std::vector<std::string>& words) const;
    std::vector<Token> tokenize(int argc, const char* const* argv) const;

private:
    static std::vector<std::string> splitAtEquals(const std::vector<std::string>& words);
    static std::vector<std::string> splitAtCommas(const std::vector<std::string>& pieces);
    Token classify(const std::string& piece) const;

    std::vector<std::string> verbs;
    std::vector<std::string> targets;
    std::vector<std::string> options;
    std::vector<std::string> properties;
};

} // namespace framework
} // namespace cli
