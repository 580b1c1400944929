/*
 * Turns one command line into a result by gathering the commands of the registered features,
 * narrowing them to one candidate and running the feature behind it. buildCommands makes the
 * candidates, tokenize classifies the words by the names those candidates use, and the Parser
 * prunes the same list that filterIncompleteCommands then shortens further. One survivor is run,
 * none gives a parse error, and several give a framework fault. The instance owns its features,
 * and removedCommands collects what the filters drop during one execute call.
 */
#include "qvk/interfaces/cli/cliframework/Framework.h"

#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/HelpFeature.h"
#include "qvk/interfaces/cli/cliframework/Lexer.h"
#include "qvk/interfaces/cli/cliframework/Logger.h"
#include "qvk/interfaces/cli/cliframework/ParseErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Parser.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace cli
{
namespace framework
{

Framework* Framework::pFrameworkInst = nullptr;
bool Framework::instanceFlag = false;

Framework::Framework() {}

// Does not delete the registered features, so clearFeatureList has to run first or they are left
// without an owner.
Framework::~Framework() {}

Framework* Framework::getInstance()
{
    // The flag decides, not the pointer: once teardown has cleared it, the next call builds a new
    // Framework and overwrites the pointer.
    if (!instanceFlag)
    {
        pFrameworkInst = new Framework();
        instanceFlag = true;
        pFrameworkInst->registerFeature("HelpFeature", new HelpFeature());
    }
    return pFrameworkInst;
}

void Framework::registerFeature(const std::string& name, FeatureBase* feature)
{
    if (feature == nullptr)
    {
        return;
    }
    // An existing entry is left as it is, so the first feature registered under a name stays. The
    // map also keeps the names sorted, which fixes the order in which buildCommands asks the
    // features.
    features.insert(std::make_pair(name, feature));
}

// An unknown name does nothing. CommandRefs built earlier still hold the raw feature pointer, so
// they must not be run after this.
void Framework::removeFeature(const std::string& name)
{
    CLI_FRAMEWORK_TRACE();
    std::map<std::string, FeatureBase*>::iterator it = features.find(name);
    if (it != features.end())
    {
        delete it->second;
        features.erase(it);
    }
}

void Framework::clearFeatureList()
{
    CLI_FRAMEWORK_TRACE();
    for (std::pair<const std::string, FeatureBase*>& entry : features)
    {
        delete entry.second;
        // The entry is a reference, so the null lands in the map itself, where buildCommands would
        // skip it.
        entry.second = nullptr;
    }
    features.clear();
}

std::vector<CommandPart>* Framework::getCommandPart(const TokenType& type, CommandSpec& spec)
{
    CLI_FRAMEWORK_TRACE();
    switch (type)
    {
    case TARGET:
        return &spec.targets;
    case PROPERTY:
        return &spec.properties;
    case OPTION:
        return &spec.options;
    default:
        return nullptr;
    }
}

std::vector<CommandRef> Framework::buildCommands()
{
    CLI_FRAMEWORK_TRACE();
    std::vector<CommandRef> commands;
    for (const std::pair<const std::string, FeatureBase*>& entry : features)
    {
        if (entry.second == nullptr)
        {
            continue;
        }
        std::vector<CommandSpec> specs;
        entry.second->getPaths(specs);
        for (CommandSpec& spec : specs)
        {
            // Both options go in before the spec is moved into its CommandRef, because its content
            // cannot be relied on afterwards.
            spec.addOption(OPTION_HELP);
            spec.addOption(OPTION_OUTPUT);
            commands.emplace_back(std::move(spec), entry.second);
        }
    }
    return commands;
}

ResultBase* Framework::execute(const std::vector<std::string>& words)
{
    CLI_FRAMEWORK_TRACE();
    std::vector<const char*> pointers;
    pointers.reserve(words.size());
    for (const std::string& word : words)
    {
        pointers.push_back(word.c_str());
    }
    return execute(static_cast<std::int32_t>(pointers.size()), pointers.data());
}

ResultBase* Framework::execute(std::int32_t count, const char* const* words)
{
    CLI_FRAMEWORK_TRACE();
    // No words at all counts as a help request. This path returns before removedCommands is
    // cleared and before an output option could be applied.
    if (count < 1 || words == nullptr)
    {
        ParsedCommand parsed;
        parsed.verb = VERB_HELP;
        HelpFeature help;
        const int id = 0;
        return help.run(id, parsed);
    }

    // Leftovers from an earlier call would otherwise show up as potential commands in this call's
    // parse error.
    removedCommands.clear();
    logger << "Executing: " << tokenArrayToString(count, words) << std::endl;
    logger.flush();

    std::vector<CommandRef> candidates = buildCommands();
    logger << "Commands to consider: " << candidates.size() << std::endl;
    logger.flush();

    std::vector<Token> tokens = tokenize(count, words, candidates);
    if (logger.isEnabled())
    {
        logger << "Tokenized input is: " << tokenArrayToString(tokens) << std::endl;
        logger.flush();
    }

    // Has to live to the end of the call: it holds the parsed command whose options are handed to
    // the result, even when parse itself returned an error.
    Parser parser;
    ResultBase* result = parser.parse(tokens, candidates);
    logger << "Commands left after Parser filtered: " << candidates.size() << std::endl;
    logger.flush();

    if (result == nullptr)
    {
        // Help is looked for in the raw words, so a command line with -help is not rejected for
        // lacking required properties or options. Required targets serve only to choose between
        // several candidates.
        if (hasHelpOption(count, words))
        {
            if (candidates.size() <= 1)
            {
                logger << "Command filtering check skipped due to help option: " << std::endl;
                logger.flush();
            }
            else
            {
                filterIncompleteCommands(TARGET, candidates);
            }
        }
        else
        {
            if (candidates.size() > 1)
            {
                // The filters walk from the back, so this order also decides the order in which
                // each of them records the commands it removes.
                std::sort(candidates.begin(), candidates.end(), SortOptionByReference);
            }
            filterIncompleteCommands(TARGET, candidates);
            logger << "Commands left after checking required targets: " << candidates.size() << std::endl;
            logger.flush();
            filterIncompleteCommands(PROPERTY, candidates);
            logger << "Commands left after checking required properties: " << candidates.size() << std::endl;
            logger.flush();
            filterIncompleteCommands(OPTION, candidates);
            logger << "Commands left after checking required options: " << candidates.size() << std::endl;
            logger.flush();
        }

        if (candidates.size() == 1)
        {
            CommandRef& command = candidates.front();
            ParsedCommand parsed = parser.getParsedCommand();
            if (command.feature == nullptr)
            {
                result = new ErrorResult(FRAMEWORK_FAULT_CODE,
                                         "feature pointer was null - probably programmer error", "");
            }
            else
            {
                std::unique_ptr<FeatureBase> helpFeature;
                FeatureBase* feature = command.feature;
                // With -help the temporary feature stands in for the command's own, so validate
                // and run below go to it, while checkValues still examines the chosen command. The
                // unique_ptr keeps it alive until run has returned.
                if (parsed.options.find(OPTION_HELP.name) != parsed.options.end())
                {
                    helpFeature.reset(new HelpFeature(static_cast<const CommandSpec&>(command)));
                    feature = helpFeature.get();
                }
                logger << "Executing: " << command.asStr() << std::endl;
                logger.flush();
                // The first non-null result ends the sequence, so run sees only input that passed
                // both checks.
                result = feature->validate(parsed);
                if (result == nullptr)
                {
                    result = parser.checkValues(command);
                }
                if (result == nullptr)
                {
                    result = feature->run(command.id, parsed);
                }
            }
        }
        else if (candidates.empty())
        {
            ParseErrorResult* error = new ParseErrorResult();
            // Holds only what filterIncompleteCommands dropped; commands that the Parser took out
            // are not recorded here.
            error->setPotentialCommands(removedCommands);
            result = error;
        }
        else
        {
            result =
                new ErrorResult(FRAMEWORK_FAULT_CODE,
                                "The command list had more than one after filtering. This means that "
                                "there might be more than one CommandSpec with the same required syntax.",
                                "");
            logger << "The conflicting commands are: ";
            for (const CommandRef& command : candidates)
            {
                logger << "\"" << command.asStr() << "\" ";
            }
            logger << std::endl;
            logger.flush();
        }
    }

    // run may return null, and then so does execute. Error results are given the output option as
    // well.
    if (result != nullptr)
    {
        ParsedCommand parsed = parser.getParsedCommand();
        result->setOutputOption(parsed.options);
    }
    return result;
}

// Collects the names that the candidates accept, lets the Lexer classify the words against them,
// then rewrites short option names to long ones. The candidates are copied, so the caller's list
// stays unchanged.
std::vector<Token> Framework::tokenize(int count, const char* const* words,
                                       std::vector<CommandRef> candidates)
{
    CLI_FRAMEWORK_TRACE();
    std::vector<std::string> verbs;
    std::vector<std::string> targets;
    std::vector<std::string> options;
    std::vector<std::string> properties;
    for (const CommandRef& candidate : candidates)
    {
        verbs.push_back(candidate.verb);
        for (const CommandPart& part : candidate.targets)
        {
            targets.push_back(part.name);
        }
        for (const CommandPart& part : candidate.options)
        {
            options.push_back(part.name);
            if (!part.shortName.empty())
            {
                options.push_back(part.shortName);
            }
        }
        for (const CommandPart& part : candidate.properties)
        {
            properties.push_back(part.name);
        }
    }

    std::map<std::string, std::string> aliases;
    buildAliasMap(aliases);

    Lexer lexer(verbs, targets, options, properties);
    std::vector<Token> tokens = lexer.tokenize(count, words);
    for (Token& token : tokens)
    {
        // Tokens of another type keep their text even if they read like a short option. The lookup
        // is exact: -o becomes -output, and an option without an entry stays as it is.
        if (token.type != OPTION)
        {
            continue;
        }
        std::map<std::string, std::string>::const_iterator alias = aliases.find(token.text);
        if (alias != aliases.end())
        {
            token.text = alias->second;
        }
    }
    return tokens;
}

void Framework::buildAliasMap(std::map<std::string, std::string>& aliases)
{
    aliases["-a"] = "-all";
    aliases["-d"] = "-display";
    aliases["-w"] = "-wait";
    aliases["-f"] = "-force";
    aliases["-help"] = "-help";
    aliases["-h"] = "-help";
    aliases["-output"] = "-output";
    aliases["-o"] = "-output";
    aliases["-x"] = "-examine";
}

void Framework::filterIncompleteCommands(TokenType type, std::vector<CommandRef>& candidates)
{
    CLI_FRAMEWORK_TRACE();
    // Walks from the back so that an erase moves only candidates already checked: with three
    // entries, erasing index 1 moves the old index 2 into its place, and the loop goes on with
    // index 0. An empty list ends at once.
    for (std::size_t i = candidates.size(); i-- > 0;)
    {
        CommandRef& candidate = candidates[i];
        std::vector<CommandPart>* parts = getCommandPart(type, candidate);
        if (parts == nullptr || parts->empty())
        {
            continue;
        }
        for (const CommandPart& part : *parts)
        {
            if (part.required && !part.found)
            {
                logger << tokenTypeToString(type) << " '" << part.name << "' required, but not found?"
                       << std::endl;
                logger.flush();
                logger << "Removing: " << candidate.asStr() << std::endl;
                logger.flush();
                removedCommands.push_back(candidate);
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
                // The erase invalidates candidate, parts and part, so the inner loop must stop
                // here. One missing part is enough to drop a command.
                break;
            }
        }
    }
}

std::string Framework::tokenArrayToString(int count, const char* const* words)
{
    CLI_FRAMEWORK_TRACE();
    std::string text;
    for (int i = 0; words != nullptr && i < count; ++i)
    {
        text += words[i] != nullptr ? words[i] : "";
        text += " ";
    }
    return text;
}

std::string Framework::tokenArrayToString(std::vector<Token> tokens)
{
    CLI_FRAMEWORK_TRACE();
    std::string text;
    for (const Token& token : tokens)
    {
        text += token.text + "[" + tokenTypeToString(static_cast<unsigned int>(token.type)) + "] ";
    }
    return text;
}

// Position does not matter: a word equal to -h counts even where it stands as the value of another
// option.
bool hasHelpOption(int count, const char* const* words)
{
    for (int i = 0; words != nullptr && i < count; ++i)
    {
        if (words[i] != nullptr &&
            (stringsIEqual(words[i], OPTION_HELP.name) || stringsIEqual(words[i], OPTION_HELP.shortName)))
        {
            return true;
        }
    }
    return false;
}

} // namespace framework
} // namespace cli

bool SortOption(cli::framework::CommandRef a, cli::framework::CommandRef b)
{
    return SortOptionByReference(a, b);
}

// Commands with fewer than two options come first, and a name that is the beginning of another
// precedes it. So -display precedes -all because d is greater than a, while -a precedes -all.
// Equal names give false both ways, as std::sort requires.
bool SortOptionByReference(const cli::framework::CommandRef& a, const cli::framework::CommandRef& b)
{
    // The conditional yields a temporary string, whose life the const reference extends to the end
    // of the function.
    const std::string& keyA = a.options.size() > 1 ? a.options[1].name : std::string();
    const std::string& keyB = b.options.size() > 1 ? b.options[1].name : std::string();
    if (keyA.empty())
    {
        return !keyB.empty();
    }
    if (keyB.empty())
    {
        return false;
    }
    for (std::size_t i = 0;; ++i)
    {
        if (i >= keyA.size() || i >= keyB.size())
        {
            return keyA.size() < keyB.size();
        }
        const int charA = std::tolower(static_cast<unsigned char>(keyA[i]));
        const int charB = std::tolower(static_cast<unsigned char>(keyB[i]));
        if (charA > charB)
        {
            return true;
        }
        if (charA < charB)
        {
            return false;
        }
    }
}
