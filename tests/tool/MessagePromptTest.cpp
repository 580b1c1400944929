/*
 * Drives a yes-or-no prompt through string streams, or through the standard streams with their
 * buffers swapped, and checks its result, what it wrote and what it left unread. A null result
 * means the user confirmed; a cancelled prompt gives a result object that carries a text and error
 * code 0.
 */
#include "tool/MessagePrompt.h"

#include "ToolTestSupport.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

using zemta::prompt::MessagePrompt;

namespace
{
struct Answer
{
    const char* input;
    bool confirmed;
    const char* left; // what the next read finds
};

// GoogleTest finds this by argument lookup and uses it to show the parameter in failure messages.
void PrintTo(const Answer& answer, std::ostream* os)
{
    *os << qvk_test::quoted(answer.input) << (answer.confirmed ? " confirms" : " cancels") << ", leaves "
        << qvk_test::quoted(answer.left);
}

class PromptAnswers : public ::testing::TestWithParam<Answer>
{
};

TEST_P(PromptAnswers, OnlyAFirstYConfirmsAndTheRestOfTheLineIsDropped)
{
    const Answer& answer = GetParam();
    MessagePrompt prompt("Data will be lost.", "Continue?", true);
    std::istringstream input(answer.input);
    std::ostringstream log;

    auto result = prompt.prompt(input, log);

    EXPECT_EQ(result == nullptr, answer.confirmed) << answer.input;
    if (result)
    {
        EXPECT_EQ(result->outputText(), "Cancelled");
        EXPECT_EQ(result->getErrorCode(), 0);
    }
    // At the end of the input getline leaves the string empty, which is what "y" without a line
    // end expects.
    std::string rest;
    std::getline(input, rest);
    EXPECT_EQ(rest, answer.left);
}

// The first character alone decides: "yes" confirms, while " y" cancels because it starts with a
// blank. An empty line and the end of the input cancel too.
INSTANTIATE_TEST_SUITE_P(Inputs, PromptAnswers,
                         ::testing::Values(Answer{"Y\nnext", true, "next"}, Answer{"y", true, ""},
                                           Answer{"yes\nnext", true, "next"}, Answer{"", false, ""},
                                           Answer{"\nnext", false, "next"}, Answer{"N\nnext", false, "next"},
                                           Answer{"no\n", false, ""}, Answer{" y\nnext", false, "next"}),
                         [](const ::testing::TestParamInfo<Answer>& info)
                         { return qvk_test::textName(info.param.input); });
} // namespace

TEST(MessagePrompt, WritesMessageThenQuestionOnTheLogStream)
{
    MessagePrompt prompt("Data will be lost.", "Continue?", true);
    std::istringstream input("y\n");
    std::ostringstream log;
    prompt.prompt(input, log);
    EXPECT_EQ(log.str(), "Data will be lost.\nContinue? (Y|N): ");
}

// The first prompt takes all of "yes please", so the second one answers to "n".
TEST(MessagePrompt, TwoPromptsReadTwoLines)
{
    MessagePrompt first("First.", "One?", true);
    MessagePrompt second("Second.", "Two?", true);
    std::istringstream input("yes please\nn\n");
    std::ostringstream log;
    EXPECT_EQ(first.prompt(input, log), nullptr);
    EXPECT_NE(second.prompt(input, log), nullptr);
}

TEST(MessagePrompt, DefaultStreamsAreStandardInputAndTheLogStream)
{
    MessagePrompt prompt("Message.", "Question?", true);
    std::istringstream input("Y\n");
    std::streambuf* previousInput = std::cin.rdbuf(input.rdbuf());
    std::string logged;
    // These outlive the block below, since the captures end with it and their texts must be copied
    // out before.
    std::string printed;
    {
        zemta::testing::StreamCapture log(std::clog);
        zemta::testing::StreamCapture out(std::cout);
        EXPECT_EQ(prompt.prompt(), nullptr);
        logged = log.text();
        printed = out.text();
    }
    // Put back before the local stream ends, or std::cin would be left with a pointer to a
    // destroyed buffer.
    std::cin.rdbuf(previousInput);
    EXPECT_EQ(logged, "Message.\nQuestion? (Y|N): ");
    EXPECT_EQ(printed, "");
}

// A prompt that needs no confirmation still keeps both of its texts.
TEST(MessagePrompt, KeepsItsTexts)
{
    MessagePrompt prompt("m", "q", false);
    EXPECT_EQ(prompt.getMessage(), "m");
    EXPECT_EQ(prompt.getQuestion(), "q");
    EXPECT_FALSE(prompt.isConfirmationRequired());
}
