#include "tool/MessagePrompt.h"

#include "qvk/interfaces/cli/cliframework/SimpleResult.h"

#include <iostream>
#include <limits>

namespace zemta
{
namespace prompt
{

MessagePrompt::MessagePrompt(const std::string& message, const std::string& question, bool confirm)
    : message(message), question(question), confirm(confirm)
{
}

std::string MessagePrompt::getMessage() const
{
    return message;
}

std::string MessagePrompt::getQuestion() const
{
    return question;
}

bool MessagePrompt::isConfirmationRequired() const
{
    return confirm;
}

std::unique_ptr<cli::framework::ResultBase> MessagePrompt::prompt() const
{
    return prompt(std::cin, std::clog);
}

std::unique_ptr<cli::framework::ResultBase> MessagePrompt::prompt(std::istream& input,
                                                                  std::ostream& log) const
{
    log << message << std::endl;
    log << question << " (Y|N): " << std::flush;

    // An input already at its end reads as a refusal.
    char answer = 'n';
    input.get(answer);
    if (!input)
    {
        answer = 'n';
    }

    // Drop the rest of the typed line so that a later prompt reads a fresh one.
    input.clear();
    if (answer != '\n')
    {
        input.ignore(std::numeric_limits<std::int32_t>::max(), '\n');
        input.clear();
    }

    if (answer == 'Y' || answer == 'y')
    {
        return nullptr;
    }
    return std::make_unique<cli::framework::SimpleResult>("Cancelled");
}

} // namespace prompt
} // namespace zemta
