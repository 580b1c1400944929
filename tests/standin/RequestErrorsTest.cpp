/*
 * Sends requests that cannot be served and checks that each still gets a well-formed answer with
 * one status object, a message and no output. The table runs from text that is not a valid
 * request, through unknown jobs and types, to jobs that do not support the type asked for. A
 * second test checks which parts of the request the error answer repeats.
 */
#include "StandinFixture.h"

using namespace zemta::standin::testing;

TEST_F(StandinTest, EveryBadRequestGetsAnErrorStatusAnswer)
{
    // 5000 opening tags of 8 characters, 40000 in all and none closed: the parser must answer 11/6
    // instead of exhausting the stack.
    std::string deep;
    for (int i = 0; i < 5000; ++i)
    {
        deep += "<Object>";
    }
    // Requests are std::string rather than C strings because one row holds a null character in the
    // middle, which must reach the library with the full length. The "orvexssd" row shows that job
    // names are case-sensitive.
    struct Case
    {
        std::string request;
        std::string expected;
    } cases[] = {
        {"", "11/2"},
        {"this is not XML", "11/6"},
        {"<Object name=\"OrvexSSD\" type=\"GetProperties\">", "11/6"},
        {"<List name=\"OrvexSSD\"></List>", "11/6"},
        {"<Object name=\"OrvexSSD\" type=\"GetProperties\"/><Object/>", "11/6"},
        {std::string("<Object name=\"OrvexSSD\"") + '\0' + " type=\"GetProperties\"/>", "11/6"},
        {deep, "11/6"},
        {"<Object name=\"NoSuchJob\" type=\"GetProperties\"/>", "11/3"},
        {"<Object type=\"GetProperties\"/>", "11/3"},
        {"<Object name=\"orvexssd\" type=\"GetProperties\"/>", "11/3"},
        {"<Object name=\"OrvexSSD\" type=\"Parser\"/>", "11/5"},
        {"<Object name=\"OrvexSSD\" type=\"Fetch\"/>", "11/5"},
        {"<Object name=\"SMART\" type=\"Method\"/>", "10/34"},
        {"<Object name=\"DriveSelfTest\" type=\"Method\"/>", "10/5"},
        {"<Object name=\"EnduranceManager\" type=\"Method\"/>", "10/34"},
        {"<Object name=\"Format\" type=\"GetProperties\"/>", "10/34"},
        {"<Object name=\"WriteCache\" type=\"GetProperties\"/>", "10/34"},
        {"<Object name=\"OrvexSSD\" type=\"SetProperty\"/>", "10/34"},
    };
    for (const Case& c : cases)
    {
        // Cut to 80 characters, or a failure in the deep row would print all 40000.
        SCOPED_TRACE(c.request.substr(0, 80));
        Answer answer = ask(c.request);
        ASSERT_TRUE(answer.parsed) << answer.text;
        EXPECT_EQ(answer.statusObjects, 1);
        EXPECT_EQ(answer.category + "/" + answer.code, c.expected);
        EXPECT_FALSE(answer.message.empty());
        EXPECT_EQ(answer.output(), nullptr);
    }
}

TEST_F(StandinTest, ErrorAnswerNamesTheJobAndCarriesTheCatalogueMessage)
{
    // The name and type of the request come back on the answer's root even though the job is
    // refused.
    Answer answer = ask("<Object name=\"Trim\" type=\"Method\"/>");
    EXPECT_EQ(attr(answer.root, "name"), "Trim");
    EXPECT_EQ(attr(answer.root, "type"), "Method");
    EXPECT_EQ(answer.message, "Feature is not supported.");
}
