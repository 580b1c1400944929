/*
 * Turns the words of a command line into typed tokens in three steps: cut each word at its first
 * equals sign, cut the pieces at commas, then look each piece up in the four word lists. The
 * constructor puts the dash before targets and options, so typed words can be compared with the
 * lists directly. Tokenizing leaves the lists unchanged.
 */
#include "qvk/interfaces/cli/cliframework/Lexer.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/Logger.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

namespace cli
{
namespace framework
{

namespace
{

// Adds the dash only where it is missing: "help" becomes "-help", "-help" stays as it is, and an
// empty name becomes "-".
void prefixDash(std::vector<std::string>& names)
{
    for (std::string& name : names)
    {
        if (name.empty() || name[0] != '-')
        {
            name.insert(name.begin(), '-');
        }
    }
}

// Returns the first entry of the list whose lower-case form equals the lowered piece.
const std::string* findEntry(const std::vector<std::string>& list, const std::string& lowered)
{
    for (const std::string& entry : list)
    {
        if (entry.size() == lowered.size() && toLower(entry) == lowered)
        {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

Lexer::Lexer(const std::vector<std::string>& verbs, const std::vector<std::string>& targets,
             const std::vector<std::string>& options, const std::vector<std::string>& properties)
    : verbs(verbs), targets(targets), options(options), properties(properties)
{
    CLI_FRAMEWORK_TRACE();
    // Without this-> the name would mean the const parameter, not the member copy that has to
    // change.
    prefixDash(this->targets);
    prefixDash(this->options);
}

std::vector<Token> Lexer::tokenize(int argc, const char* const* argv) const
{
    CLI_FRAMEWORK_TRACE();
    std::vector<std::string> words;
    // A null argv gives no words. A null entry becomes an empty word, which splitAtCommas later
    // drops.
    for (int i = 0; argv != nullptr && i < argc; ++i)
    {
        words.push_back(argv[i] != nullptr ? argv[i] : "");
    }
    return tokenize(words);
}

std::vector<Token> Lexer::tokenize(const std::vector<std::string>& words) const
{
    CLI_FRAMEWORK_TRACE();
    // The order matters: "a=b,c=d" gives a, =, b, a comma and c=d. Cutting at commas first would
    // also cut the second equals sign.
    std::vector<std::string> pieces = splitAtCommas(splitAtEquals(words));
    std::vector<Token> tokens;
    tokens.reserve(pieces.size());
    for (const std::string& piece : pieces)
    {
        tokens.push_back(classify(piece));
    }
    return tokens;
}

std::vector<std::string> Lexer::splitAtEquals(const std::vector<std::string>& words)
{
    std::vector<std::string> out;
    for (const std::string& word : words)
    {
        std::string::size_type eq = word.find('=');
        if (eq == std::string::npos)
        {
            out.push_back(word);
        }
        else if (eq > 0)
        {
            out.push_back(word.substr(0, eq));
            out.push_back("=");
            // Empty for a word such as "x="; splitAtCommas drops the empty piece, leaving x and =.
            out.push_back(word.substr(eq + 1));
        }
        else
        {
            out.push_back("=");
            out.push_back(word.substr(1));
        }
    }
    return out;
}

std::vector<std::string> Lexer::splitAtCommas(const std::vector<std::string>& pieces)
{
    std::vector<std::string> out;
    for (const std::string& piece : pieces)
    {
        std::string::size_type start = 0;
        std::string::size_type comma;
        while ((comma = piece.find(',', start)) != std::string::npos)
        {
            // Empty stretches are skipped but commas are kept: "a,,b" gives a, two commas and b.
            if (comma > start)
            {
                out.push_back(piece.substr(start, comma - start));
            }
            out.push_back(",");
            start = comma + 1;
        }
        if (start < piece.size())
        {
            out.push_back(piece.substr(start));
        }
    }
    return out;
}

Token Lexer::classify(const std::string& piece) const
{
    const std::string lowered = toLower(piece);
    Token token;
    token.text = piece;
    // An unlisted word with a leading dash keeps type 0, even a negative number such as -5.
    token.type = (!lowered.empty() && lowered[0] == '-') ? 0 : VALUE;
    if (lowered == "=")
    {
        token.type = EQUAL;
        return token;
    }
    if (lowered == ",")
    {
        token.type = COMMA;
        return token;
    }

    struct Vocabulary
    {
        const std::vector<std::string>& list;
        int type;
        const char* logText;
    };
    // Order is priority: the loop stops at the first match, so a word that is both a verb and a
    // property becomes a verb.
    const Vocabulary vocabularies[] = {
        {verbs, VERB, "Found verb: "},
        {targets, TARGET, "Found target: "},
        {options, OPTION, "Found option: "},
        {properties, PROPERTY, "Found property: "},
    };
    for (const Vocabulary& vocabulary : vocabularies)
    {
        if (const std::string* entry = findEntry(vocabulary.list, lowered))
        {
            // Takes the list's spelling in place of the letter case the user typed.
            token.text = *entry;
            token.type = vocabulary.type;
            logger << vocabulary.logText << lowered << std::endl;
            logger.flush();
            break;
        }
    }
    return token;
}

} // namespace framework
} // namespace cli
