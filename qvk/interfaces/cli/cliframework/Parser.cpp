/*
 * Walks the tokens of a command line with a state machine. parse() clears the former values,
 * filters by verb, picks the first state from the token after the verb and lets run() repeat
 * step() until an error, the Done state or the end of the tokens. Targets and properties narrow
 * the candidates as they are read, options only after the walk succeeds. The candidates live in
 * the caller's vector, which shrinks in place, while dropped ones move to removedCommands as
 * suggestions for errors. getParsedCommand() and checkValues() read what the last parse stored, so
 * they come after it.
 */
#include "qvk/interfaces/cli/cliframework/Parser.h"

#include "qvk/interfaces/cli/cliframework/DuplicateTokenErrorResult.h"
#include "qvk/interfaces/cli/cliframework/Logger.h"
#include "qvk/interfaces/cli/cliframework/NoInputErrorResult.h"
#include "qvk/interfaces/cli/cliframework/ParseErrorResult.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorBadValueResult.h"
#include "qvk/interfaces/cli/cliframework/SyntaxErrorMissingValueResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <utility>

namespace cli
{
namespace framework
{

// With no candidate list the grammar is still checked and values are collected, but the filters
// accept everything.
Parser::Parser() : commands(nullptr) {}

SyntaxErrorResult* Parser::parse(const std::vector<Token>& tokens, std::vector<CommandRef>& candidates)
{
    CLI_FRAMEWORK_TRACE();
    // The parser keeps this pointer after returning, and the one-argument parse uses it again, so
    // the vector must outlive later calls that filter.
    commands = &candidates;
    return parse(tokens);
}

SyntaxErrorResult* Parser::parse(const std::vector<Token>& tokens)
{
    CLI_FRAMEWORK_TRACE();
    initialize();
    SyntaxErrorResult* result = nullptr;

    if (tokens.empty())
    {
        result = new NoInputErrorResult();
        if (commands != nullptr)
        {
            // Copies the candidates as suggestions, leaving the caller's list whole because
            // nothing has been filtered yet.
            std::vector<CommandSpec> all(commands->begin(), commands->end());
            result->setPotentialCommands(all);
        }
    }
    else if (tokens[0].type != VERB)
    {
        result = new ParseErrorResult(tokens[0]);
    }
    else
    {
        verb = tokens[0].text;
        // A verb that matches nothing is not reported at this point. For a line with just that
        // verb, the result is null and the candidate list is empty.
        filterOnVerb(verb);

        std::size_t start = 1;
        // For the help verb followed by the help option and something more, parsing starts at the
        // third token, so the help option is not stored. With just those two tokens, start stays 1
        // and the option is read normally.
        if (tokens.size() >= 3 && tokens[0].text == VERB_HELP && tokens[1].text == OPTION_HELP.name)
        {
            start = 2;
        }
        if (tokens.size() > 1)
        {
            const Token& first = tokens[start];
            switch (first.type)
            {
            case TARGET:
                result = stateTarget(start, tokens);
                break;
            case PROPERTY:
                result = stateProperty(start, tokens);
                break;
            case OPTION:
                result = stateOption(start, tokens);
                break;
            default:
                result = reject(first);
                break;
            }
        }

        if (result == nullptr)
        {
            // Options narrow the candidates only once the whole line is accepted.
            for (const std::pair<const std::string, std::string>& option : options)
            {
                // These two options are exempt from the filter, so a command need not list them
                // among its parts to stay a candidate.
                if (option.first == OPTION_HELP.name || option.first == OPTION_OUTPUT.name)
                {
                    continue;
                }
                Token token;
                token.text = option.first;
                token.type = OPTION;
                // Each call clears removedCommands first, so the error suggests the commands that
                // were dropped by this option and not by earlier ones.
                if (!filterOn(token))
                {
                    result = withRemovedCommands(new ParseErrorResult(token));
                    break;
                }
            }
        }
    }

    if (result != nullptr)
    {
        // Print the error as nvmxml when the line asked for it, even when the
        // parse stopped before the output value was read.
        std::string& output = options[OPTION_OUTPUT.name];
        if (output.empty())
        {
            // The bound i + 1 < size keeps the value lookup inside the list and also copes with an
            // empty one, where size - 1 would wrap. An output value read before the failure is
            // kept, as this scan runs only when it is empty.
            for (std::size_t i = 0; i + 1 < tokens.size(); ++i)
            {
                if (tokens[i].type == OPTION &&
                    (tokens[i].text == OPTION_OUTPUT.shortName || tokens[i].text == OPTION_OUTPUT.name) &&
                    stringsIEqual(tokens[i + 1].text, OUTPUT_NVMXML))
                {
                    output = OUTPUT_NVMXML;
                }
            }
        }
    }
    return result;
}

// The candidate pointer and the current names survive. The names need no reset because the Target,
// Option and Property states set them before a value state reads them.
void Parser::initialize()
{
    CLI_FRAMEWORK_TRACE();
    verb.clear();
    options.clear();
    targets.clear();
    properties.clear();
    removedCommands.clear();
}

ParsedCommand Parser::getParsedCommand() const
{
    CLI_FRAMEWORK_TRACE();
    ParsedCommand parsed;
    parsed.verb = verb;
    parsed.options = options;
    parsed.targets = targets;
    parsed.properties = properties;
    return parsed;
}

// Options are checked before targets and targets before properties; the first failure is returned
// and the rest go unchecked. The caller owns that result.
SyntaxErrorResult* Parser::checkValues(const CommandRef& command) const
{
    SyntaxErrorResult* result = checkPartValues(command.options, options, OPTION);
    if (result == nullptr)
    {
        result = checkPartValues(command.targets, targets, TARGET);
    }
    if (result == nullptr)
    {
        result = checkPartValues(command.properties, properties, PROPERTY);
    }
    return result;
}

SyntaxErrorResult* Parser::checkPartValues(const std::vector<CommandPart>& parts,
                                           const std::map<std::string, std::string>& values,
                                           TokenType type) const
{
    for (const CommandPart& part : parts)
    {
        std::map<std::string, std::string>::const_iterator it = values.find(part.name);
        // A part that was not given is no error here; only the presence or absence of a value for
        // a given part is judged.
        if (it == values.end())
        {
            continue;
        }
        if (part.valueRequired && it->second.empty())
        {
            return new SyntaxErrorMissingValueResult(type, part.name);
        }
        if (part.noValue && !it->second.empty())
        {
            return new SyntaxErrorBadValueResult(type, part.name, it->second);
        }
    }
    return nullptr;
}

void Parser::removeCandidate(std::size_t index, bool log)
{
    // This refers to the element itself, so it must be logged before the move below empties it.
    const CommandRef& candidate = (*commands)[index];
    if (log && logger.isEnabled())
    {
        logger << "Removing: " << candidate.asStr() << std::endl;
        logger.flush();
    }
    // The command is moved out before the erase, which would otherwise destroy it. Elements after
    // index shift down by one, so callers must not keep references or indexes to them.
    removedCommands.push_back(std::move((*commands)[index]));
    commands->erase(commands->begin() + static_cast<std::ptrdiff_t>(index));
}

void Parser::filterOnVerb(const std::string& verbText)
{
    CLI_FRAMEWORK_TRACE();
    if (commands == nullptr)
    {
        return;
    }
    logger << "Filtering on verb"
           << ": " << verbText << std::endl;
    logger.flush();
    // Going from the end means an erase shifts only elements already visited. With i-- > 0 the
    // unsigned index stops after 0 instead of wrapping.
    for (std::size_t i = commands->size(); i-- > 0;)
    {
        if (!stringsIEqual((*commands)[i].verb, verbText))
        {
            removeCandidate(i, true);
        }
    }
}

// Keeps the candidates that have a part with this name, ignoring case, and returns whether one is
// left. The dropped ones replace the former contents of removedCommands.
bool Parser::filterOn(const Token& token)
{
    CLI_FRAMEWORK_TRACE();
    if (commands == nullptr)
    {
        return true;
    }
    removedCommands.clear();
    logger << "Filtering on " << tokenTypeToString(token.type) << ": " << token.text << std::endl;
    logger.flush();
    for (std::size_t i = commands->size(); i-- > 0;)
    {
        CommandRef& candidate = (*commands)[i];
        std::vector<CommandPart>* parts = nullptr;
        switch (token.type)
        {
        case TARGET:
            parts = &candidate.targets;
            break;
        case PROPERTY:
            parts = &candidate.properties;
            break;
        case OPTION:
            parts = &candidate.options;
            break;
        default:
            logger.setLevel(0);
            logger << "filterOn only accepts Token Types Target, Property, and Options, but '" << token.text
                   << "' is type: " << tokenTypeToString(token.type) << std::endl;
            logger.flush();
            // Continues the candidate loop, so a token of another type removes nothing.
            continue;
        }
        bool matched = false;
        for (CommandPart& part : *parts)
        {
            if (stringsIEqual(part.name, token.text))
            {
                // The mark is left on the caller's candidate, recording which of its parts
                // appeared on the command line.
                part.found = true;
                matched = true;
                break;
            }
        }
        if (!matched)
        {
            removeCandidate(i, true);
        }
    }
    return !commands->empty();
}

void Parser::eraseAllRemainingCommands()
{
    CLI_FRAMEWORK_TRACE();
    if (commands == nullptr)
    {
        return;
    }
    // Clearing first limits the suggestions to the commands that were still possible when the
    // error occurred.
    removedCommands.clear();
    while (!commands->empty())
    {
        removeCandidate(commands->size() - 1, false);
    }
}

SyntaxErrorResult* Parser::withRemovedCommands(SyntaxErrorResult* result) const
{
    result->setPotentialCommands(removedCommands);
    return result;
}

// Ends the parse at a misplaced token: the candidates still in play are emptied from the caller's
// list and attached to the error as suggestions.
SyntaxErrorResult* Parser::reject(const Token& token)
{
    SyntaxErrorResult* result = new ParseErrorResult(token);
    eraseAllRemainingCommands();
    return withRemovedCommands(result);
}

SyntaxErrorResult* Parser::stateTarget(std::size_t pos, const std::vector<Token>& tokens)
{
    CLI_FRAMEWORK_TRACE();
    return run(State::Target, pos, tokens);
}

// Appends to the entry of currentTarget, so a target must have been read before.
SyntaxErrorResult* Parser::stateTargetValue(std::size_t pos, const std::vector<Token>& tokens)
{
    CLI_FRAMEWORK_TRACE();
    return run(State::TargetValue, pos, tokens);
}

SyntaxErrorResult* Parser::stateOption(std::size_t pos, const std::vector<Token>& tokens)
{
    CLI_FRAMEWORK_TRACE();
    return run(State::Option, pos, tokens);
}

SyntaxErrorResult* Parser::stateOptionValue(std::size_t pos, const std::vector<Token>& tokens)
{
    CLI_FRAMEWORK_TRACE();
    return run(State::OptionValue, pos, tokens);
}

// The token at pos is the comma itself. Any list type other than TARGET is treated as an option
// list.
SyntaxErrorResult* Parser::stateComma(std::size_t pos, const std::vector<Token>& tokens, TokenType listType)
{
    CLI_FRAMEWORK_TRACE();
    return run(listType == TARGET ? State::TargetComma : State::OptionComma, pos, tokens);
}

SyntaxErrorResult* Parser::stateProperty(std::size_t pos, const std::vector<Token>& tokens)
{
    CLI_FRAMEWORK_TRACE();
    return run(State::Property, pos, tokens);
}

SyntaxErrorResult* Parser::stateEquals(std::size_t pos, const std::vector<Token>& tokens)
{
    CLI_FRAMEWORK_TRACE();
    return run(State::Equals, pos, tokens);
}

SyntaxErrorResult* Parser::statePropertyValue(std::size_t pos, const std::vector<Token>& tokens)
{
    CLI_FRAMEWORK_TRACE();
    return run(State::PropertyValue, pos, tokens);
}

// Reaching the end of the tokens is success. On an error, step() leaves state and pos unchanged
// and the loop stops.
SyntaxErrorResult* Parser::run(State state, std::size_t pos, const std::vector<Token>& tokens)
{
    SyntaxErrorResult* result = nullptr;
    while (result == nullptr && state != State::Done && pos < tokens.size())
    {
        result = step(state, pos, tokens);
    }
    return result;
}

// Stores the token at pos and chooses the next state from the type of the token after it. Because
// of this look-ahead, a misplaced token is rejected one step before it would become current.
SyntaxErrorResult* Parser::step(State& state, std::size_t& pos, const std::vector<Token>& tokens)
{
    const Token& token = tokens[pos];
    const bool atEnd = pos + 1 >= tokens.size();
    // At the end -1 matches no token type, so the comparisons below fail, next stays Done and the
    // atEnd tests prevent a rejection.
    const int nextType = atEnd ? -1 : tokens[pos + 1].type;
    State next = State::Done;

    switch (state)
    {
    case State::Target:
        if (targets.find(token.text) != targets.end())
        {
            return new DuplicateTokenErrorResult(token);
        }
        currentTarget = token.text;
        // The empty entry records the target even if no value follows, and lets a second use of
        // the name be found as a duplicate.
        targets[token.text] = "";
        if (!filterOn(token))
        {
            return withRemovedCommands(new ParseErrorResult(token));
        }
        if (nextType == TARGET)
        {
            next = State::Target;
        }
        else if (nextType == PROPERTY)
        {
            next = State::Property;
        }
        else if (nextType == VALUE)
        {
            next = State::TargetValue;
        }
        else if (!atEnd)
        {
            return reject(tokens[pos + 1]);
        }
        break;

    case State::TargetValue:
        // Values are appended so that a list builds up in one string: "a", a comma and "b" arrive
        // in three steps and become "a,b".
        targets[currentTarget] += token.text;
        if (nextType == PROPERTY)
        {
            next = State::Property;
        }
        else if (nextType == COMMA)
        {
            next = State::TargetComma;
        }
        else if (nextType == TARGET)
        {
            next = State::Target;
        }
        else if (!atEnd)
        {
            return reject(tokens[pos + 1]);
        }
        break;

    case State::Option:
        if (options.find(token.text) != options.end())
        {
            return new DuplicateTokenErrorResult(token);
        }
        currentOption = token.text;
        options[token.text] = "";
        // A property word right after an option is taken as the option's value. After a target, by
        // contrast, it starts the properties.
        if (nextType == VALUE || nextType == PROPERTY)
        {
            next = State::OptionValue;
        }
        else if (nextType == OPTION)
        {
            next = State::Option;
        }
        else if (nextType == TARGET)
        {
            next = State::Target;
        }
        else if (!atEnd)
        {
            return reject(tokens[pos + 1]);
        }
        break;

    // Two values in a row are rejected; a list needs a comma between them. From here the line may
    // go on to further options, targets or properties, whereas the target states do not lead back
    // to options.
    case State::OptionValue:
        options[currentOption] += token.text;
        if (nextType == OPTION)
        {
            next = State::Option;
        }
        else if (nextType == TARGET)
        {
            next = State::Target;
        }
        else if (nextType == PROPERTY)
        {
            next = State::Property;
        }
        else if (nextType == COMMA)
        {
            next = State::OptionComma;
        }
        else if (!atEnd)
        {
            return reject(tokens[pos + 1]);
        }
        break;

    case State::OptionComma:
    case State::TargetComma:
        // The comma is stored only when another item follows. At the end of the line it is
        // accepted but not stored, so "a," leaves "a". A word typed as a property also counts as a
        // list item here.
        if (nextType == VALUE || nextType == PROPERTY)
        {
            if (state == State::OptionComma)
            {
                options[currentOption] += ",";
                next = State::OptionValue;
            }
            else
            {
                targets[currentTarget] += ",";
                next = State::TargetValue;
            }
        }
        else if (!atEnd)
        {
            return reject(tokens[pos + 1]);
        }
        break;

    case State::Property:
        if (properties.find(token.text) != properties.end())
        {
            // The result copies the token before the remaining candidates are emptied and attached
            // to it.
            SyntaxErrorResult* result = new DuplicateTokenErrorResult(token);
            eraseAllRemainingCommands();
            return withRemovedCommands(result);
        }
        currentProperty = token.text;
        properties[token.text] = "";
        if (!filterOn(token))
        {
            return withRemovedCommands(new ParseErrorResult(token));
        }
        // A property without an equals sign is accepted with an empty value; whether that suits
        // the command is left to checkValues(). Once properties begin, only properties may follow.
        if (nextType == PROPERTY)
        {
            next = State::Property;
        }
        else if (nextType == EQUAL)
        {
            next = State::Equals;
        }
        else if (!atEnd)
        {
            return reject(tokens[pos + 1]);
        }
        break;

    case State::Equals:
        if (atEnd)
        {
            // There is no following token to blame, so the error names the equals sign itself.
            return reject(token);
        }
        // Accepts a range of token types as the value, so this depends on the numeric order of
        // TokenType: types numbered above PROPERTY are refused.
        if (nextType >= 0 && nextType <= PROPERTY)
        {
            next = State::PropertyValue;
        }
        else
        {
            return reject(tokens[pos + 1]);
        }
        break;

    case State::PropertyValue:
        // Assigned rather than appended, because a property takes one token as its value; a comma
        // after it is rejected below.
        properties[currentProperty] = token.text;
        if (nextType == PROPERTY)
        {
            next = State::Property;
        }
        else if (!atEnd)
        {
            return reject(tokens[pos + 1]);
        }
        break;

    case State::Done:
        break;
    }

    // The caller's state and position change only here, after the token has been accepted.
    state = next;
    ++pos;
    return nullptr;
}

} // namespace framework
} // namespace cli
