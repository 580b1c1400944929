/*
 * Pins down the value behaviour of Status, a category, a code and a message that travel together.
 * Each test builds its own objects, so no state is shared and the tests can run in any order.
 * Values go in through constructors or setters and are read back through the getters, the
 * comparison operators and toString().
 */
#include "qvk/core/Status.h"

#include <gtest/gtest.h>

using qvk::core::Status;

TEST(Status, DefaultIsCoreSuccess)
{
    const Status status;
    EXPECT_EQ(0, status.getCategory());
    EXPECT_EQ(0, status.getCode());
    EXPECT_EQ("Completed successfully.", status.getMessage());
    EXPECT_EQ("Category: 0\nCode: 0\nMessage: Completed successfully.", status.toString());
}

TEST(Status, ConstructorTakesCategoryFirst)
{
    const Status status(11, 6, "m");
    EXPECT_EQ(11, status.getCategory());
    EXPECT_EQ(6, status.getCode());
    EXPECT_EQ("m", status.getMessage());
}

TEST(Status, EqualityComparesCategoryAndCodeOnly)
{
    EXPECT_TRUE(Status(10, 5, "a") == Status(10, 5, "b"));
    EXPECT_FALSE(Status(10, 5, "a") != Status(10, 5, "b"));
    // Code and message are the same here, so the category alone must make the difference; the 6
    // and 7 pair below does the same for the code.
    EXPECT_FALSE(Status(0, 6, "a") == Status(11, 6, "a"));
    EXPECT_TRUE(Status(0, 6, "a") != Status(11, 6, "a"));
    EXPECT_FALSE(Status(0, 6, "a") == Status(0, 7, "a"));
}

TEST(Status, SetWithTwoArgumentsKeepsTheMessage)
{
    Status status(0, 1, "keep");
    status.set(11, 9);
    EXPECT_EQ(11, status.getCategory());
    EXPECT_EQ(9, status.getCode());
    EXPECT_EQ("keep", status.getMessage());

    status.set(1, 2, "new");
    EXPECT_EQ(1, status.getCategory());
    EXPECT_EQ(2, status.getCode());
    EXPECT_EQ("new", status.getMessage());
}

TEST(Status, SettersAndIsCategory)
{
    Status status;
    status.setCategory(11);
    status.setCode(-3);
    status.setMessage("");
    EXPECT_TRUE(status.isCategory(11));
    EXPECT_FALSE(status.isCategory(10));
    EXPECT_FALSE(Status().isCategory(11));
    EXPECT_EQ("", status.getMessage());
}

TEST(Status, ToStringOfNegativeCodeHasNoFinalLineEnd)
{
    EXPECT_EQ("Category: 1\nCode: -5\nMessage: x", Status(1, -5, "x").toString());
    // An empty message still leaves its label and the space after the colon at the end of the
    // text.
    EXPECT_EQ("Category: -2147483648\nCode: 2147483647\nMessage: ",
              Status(INT32_MIN, INT32_MAX, "").toString());
}

TEST(Status, IsThrownAndCaughtByValue)
{
    try
    {
        throw Status(0, 14, "Request is out of bounds.");
    }
    catch (const Status& caught)
    {
        EXPECT_EQ(14, caught.getCode());
    }
}
