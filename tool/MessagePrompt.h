// One console question that asks the user to confirm an operation.
#pragma once

#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace zemta
{
namespace prompt
{

class MessagePrompt
{
public:
    MessagePrompt(const std::string& message, const std::string& question, bool confirm);

    std::string getMessage() const;
    std::string getQuestion() const;
    bool isConfirmationRequired() const;

    // Shows the message and the question on the log stream and reads one answer
    // character from standard input. Null when the user confirmed with Y or y,
    // otherwise the "Cancelled" result.
    std::unique_ptr<cli::framework::ResultBase> prompt() const;
    std::unique_ptr<cli::framework::ResultBase> prompt(std::istream& input, std::ostream& log) const;

private:
    std::string message;
    std::string question;
    bool confirm;
};

} // namespace prompt
} // namespace zemta
