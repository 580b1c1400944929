/*
 * Exercises a bounded queue of CommandResult objects: what stays after adds, shrinking, pops and
 * clears, how reads behave on an empty history, and how copies and the XML form relate to the
 * original. Results are told apart by the name of their command, which the helpers write on the
 * way in and read back on the way out. Reading back drains a private copy, so a check leaves the
 * history under test as it was. Two of the tests run adding threads against readers and look for
 * states that a single thread could not produce, such as a size above the bound or results out of
 * order.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <thread>

#include "qvk/core/device/CommandHistory.h"
#include "qvk/core/xml/XmlConverter.h"
#include "tests/qvk/core/device/DeviceTestDoubles.h"

using qvk::core::CommandHistory;
using qvk::core::CommandResult;
using qvk::core::Status;
using qvk::core::XmlConverter;
using qvk_test::TestCommand;

namespace
{

// The TestCommand is a temporary that is gone when this returns, so the helper relies on
// setCommand keeping a copy of its own.
CommandResult named(const std::string& name)
{
    CommandResult result;
    result.setCommand(TestCommand("set", name));
    return result;
}

// A result that holds no command gives an empty name instead of a null dereference.
std::string nameOf(const CommandResult& result)
{
    return result.getCommand() ? result.getCommand()->getName() : "";
}

// Names of the stored results, oldest first, read from a copy.
std::vector<std::string> names(const CommandHistory& history)
{
    // Draining a private copy also matters when other threads use the history: on the shared
    // object a pop could come between size() and front(), and front() throws once nothing is left.
    CommandHistory copy(history);
    std::vector<std::string> found;
    while (copy.size() > 0)
    {
        found.push_back(nameOf(copy.front()));
        copy.pop();
    }
    return found;
}

// Numbering starts at 1, so the names show what was dropped: five adds under a bound of 3 leave
// c3, c4 and c5.
void fill(CommandHistory& history, int count)
{
    for (int i = 1; i <= count; ++i)
    {
        history.add(named("c" + std::to_string(i)));
    }
}

} // namespace

// With the initial bound of 1, adding B pushes A out, so front() and back() name the same result.
TEST(CommandHistory, DefaultKeepsTheNewestResultOnly)
{
    CommandHistory history;
    EXPECT_EQ(1, history.getMaxSize());
    EXPECT_EQ(0, history.size());
    history.add(named("A"));
    history.add(named("B"));
    EXPECT_EQ(1, history.size());
    EXPECT_EQ("B", nameOf(history.front()));
    EXPECT_EQ("B", nameOf(history.back()));
}

TEST(CommandHistory, BoundKeepsTheNewest)
{
    struct Case
    {
        std::int32_t bound;
        int added;
        std::vector<std::string> kept;
    } cases[] = {
        {3, 5, {"c3", "c4", "c5"}},
        {5, 3, {"c1", "c2", "c3"}},
        {0, 4, {}},
        {-2, 4, {}},
    };
    for (const auto& c : cases)
    {
        CommandHistory history;
        history.setMaxSize(c.bound);
        fill(history, c.added);
        EXPECT_EQ(c.kept, names(history)) << c.bound;
        // The bound is raised to 0 before comparing, because a size of 0 is right for a bound of
        // -2 but is not less than or equal to it.
        EXPECT_LE(history.size(), std::max(0, c.bound));
    }
}

TEST(CommandHistory, ShrinkingDropsTheOldestAndZeroStoresNothing)
{
    CommandHistory history;
    history.setMaxSize(10);
    fill(history, 5);
    // Lowering the bound trims at once, without waiting for the next add: c1 and c2 go and c3
    // becomes the front.
    history.setMaxSize(3);
    EXPECT_EQ((std::vector<std::string>{"c3", "c4", "c5"}), names(history));
    EXPECT_EQ("c3", nameOf(history.front()));
    EXPECT_EQ("c5", nameOf(history.back()));
    history.setMaxSize(0);
    EXPECT_EQ(0, history.size());
    history.add(named("later"));
    EXPECT_EQ(0, history.size());
}

TEST(CommandHistory, EmptyHistoryThrowsOnFrontAndBackOnly)
{
    CommandHistory history;
    // Looping over both member pointers in one braced list compiles only while front and back have
    // the same signature and no overloads.
    for (auto read : {&CommandHistory::front, &CommandHistory::back})
    {
        try
        {
            (history.*read)();
            // ADD_FAILURE records the failure and carries on, so the other accessor is still
            // tried.
            ADD_FAILURE() << "no exception";
        }
        catch (const Status& status)
        {
            EXPECT_EQ(0, status.getCategory());
            EXPECT_EQ(13, status.getCode());
            EXPECT_EQ("Device's command history is empty.", status.getMessage());
        }
    }
    // Unlike front() and back(), removing from an empty history does nothing and raises nothing.
    EXPECT_NO_THROW(history.pop());
    EXPECT_NO_THROW(history.clear());
    EXPECT_EQ(0, history.size());
}

TEST(CommandHistory, PopClearAndCopiesAreIndependent)
{
    CommandHistory history;
    history.setMaxSize(4);
    fill(history, 3);
    CommandHistory copy(history);
    // The copy was taken before this pop, so c1 leaves the original only.
    history.pop();
    EXPECT_EQ((std::vector<std::string>{"c2", "c3"}), names(history));
    EXPECT_EQ(4, copy.getMaxSize());
    EXPECT_EQ((std::vector<std::string>{"c1", "c2", "c3"}), names(copy));

    CommandHistory assigned;
    assigned = copy;
    copy.clear();
    EXPECT_EQ(0, copy.size());
    EXPECT_EQ(4, assigned.getMaxSize());
    EXPECT_EQ((std::vector<std::string>{"c1", "c2", "c3"}), names(assigned));
    // Self-assignment must keep all three results; an assignment that emptied its target before
    // reading the source would leave 0.
    CommandHistory& alias = assigned;
    assigned = alias;
    EXPECT_EQ(3, assigned.size());
}

TEST(CommandHistory, StoredResultsAreCopies)
{
    CommandHistory history;
    CommandResult result = named("first");
    history.add(result);
    result.setCommand(TestCommand("set", "changed"));
    EXPECT_EQ("first", nameOf(history.back()));
}

TEST(CommandHistory, ConcurrentUseKeepsTheBound)
{
    CommandHistory history;
    history.setMaxSize(5);
    std::atomic<bool> overBound{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&history, &overBound, t]
            {
                for (int i = 0; i < 200; ++i)
                {
                    history.add(named("t" + std::to_string(t)));
                    // A reading above 5 would mean that a reader can see the history in the middle
                    // of an add, before the oldest result is dropped.
                    if (history.size() > 5)
                    {
                        overBound = true;
                    }
                    // Neither the value nor an empty-history Status matters here; the call only
                    // has to run against the adds and pops. The catch is needed because an
                    // exception leaving a thread function ends the whole program.
                    try
                    {
                        (void)history.back();
                    }
                    catch (const Status&)
                    {
                    }
                    // Each thread pops at i = 0, 50, 100 and 150, which mixes 16 removals into the
                    // 800 adds.
                    if (i % 50 == 0)
                    {
                        history.pop();
                    }
                }
            });
    }
    for (auto& thread : threads)
    {
        thread.join();
    }
    EXPECT_FALSE(overBound);
    EXPECT_LE(history.size(), 5);
}

TEST(CommandHistory, NegativeBoundReadsZeroAndStoresNothing)
{
    // The smallest 32-bit value is included because negating it overflows, unlike -1 and -7.
    for (const std::int32_t bound : {-1, -7, std::numeric_limits<std::int32_t>::min()})
    {
        CommandHistory history;
        history.setMaxSize(3);
        fill(history, 3);
        // The history is full when the negative bound arrives, so this covers both the dropping of
        // stored results and the bound reading back as 0.
        history.setMaxSize(bound);
        EXPECT_EQ(0, history.getMaxSize()) << bound;
        EXPECT_EQ(0, history.size()) << bound;
        history.add(named("later"));
        EXPECT_EQ(0, history.size()) << bound;
        EXPECT_EQ("0", XmlConverter::toXml(history)->getAttribute("maxSize")) << bound;
    }
}

// Copies, assignments and XML forms taken while other threads add are each a whole
// history: within the bound, and each adding thread's results in the order it added them.
TEST(CommandHistory, CopiesAndXmlWhileOtherThreadsAdd)
{
    CommandHistory history;
    history.setMaxSize(6);
    std::atomic<int> running{3};
    std::vector<std::thread> adders;
    for (int t = 0; t < 3; ++t)
    {
        adders.emplace_back(
            [&history, &running, t]
            {
                for (int i = 0; i < 400; ++i)
                {
                    history.add(named(std::to_string(t) + ":" + std::to_string(i)));
                }
                // Counted down after the last add, so once running reads 0 the history no longer
                // changes.
                --running;
            });
    }
    // Per adding thread, the last number seen in one snapshot.
    const auto inOrder = [](const std::vector<std::string>& seen)
    {
        int last[3] = {-1, -1, -1};
        for (const auto& name : seen)
        {
            // The thread number is a single digit followed by a colon, so "2:17" gives t = 2 and i
            // = 17.
            const int t = name.at(0) - '0';
            const int i = std::stoi(name.substr(2));
            // Gaps are fine, since older results fall out, but a number may not repeat or go back:
            // 1:4, 0:9, 1:7 passes, while 1:7, 1:4 fails.
            if (t < 0 || t > 2 || i <= last[t])
            {
                return false;
            }
            last[t] = i;
        }
        return true;
    };
    int rounds = 0;
    // Snapshots go on for as long as an adder runs, and at least 20 are taken even if the adders
    // finish early.
    while (running > 0 || rounds < 20)
    {
        ++rounds;
        const std::vector<std::string> copied = names(history);
        EXPECT_LE(copied.size(), 6u);
        EXPECT_TRUE(inOrder(copied));

        CommandHistory assigned;
        assigned = history;
        EXPECT_EQ(6, assigned.getMaxSize());
        EXPECT_LE(assigned.size(), 6);

        const auto list = XmlConverter::toXml(history);
        EXPECT_EQ("6", list->getAttribute("maxSize"));
        // The attribute is compared with the children of the same list, because history.size() may
        // have moved on since the list was made.
        EXPECT_EQ(std::to_string(list->children.size()), list->getAttribute("size"));
        EXPECT_LE(list->children.size(), 6u);
        std::vector<std::string> written;
        for (const auto& child : list->children)
        {
            const auto* object = dynamic_cast<const qvk::core::xml::XmlObject*>(child.get());
            ASSERT_NE(nullptr, object);
            ASSERT_FALSE(object->objects.empty());
            written.push_back(object->objects[0]->getAttribute("name"));
        }
        EXPECT_TRUE(inOrder(written));
    }
    for (auto& adder : adders)
    {
        adder.join();
    }
    // After 1200 adds and no pops the history must be exactly full.
    EXPECT_EQ(6, history.size());
}

TEST(CommandHistoryXml, EmptyHistory)
{
    CommandHistory history;
    auto list = XmlConverter::toXml(history);
    ASSERT_TRUE(list);
    EXPECT_EQ("commandHistory", list->getAttribute("category"));
    EXPECT_EQ("0", list->getAttribute("size"));
    EXPECT_EQ("1", list->getAttribute("maxSize"));
    EXPECT_EQ(3u, list->attributes.size());
    EXPECT_TRUE(list->children.empty());
}

TEST(CommandHistoryXml, ResultsOldestFirstAndTheHistoryStaysWhole)
{
    CommandHistory history;
    history.setMaxSize(3);
    fill(history, 4);
    auto list = XmlConverter::toXml(history);
    EXPECT_EQ("3", list->getAttribute("size"));
    EXPECT_EQ("3", list->getAttribute("maxSize"));
    ASSERT_EQ(3u, list->children.size());
    const char* expected[] = {"c2", "c3", "c4"};
    for (std::size_t i = 0; i < 3; ++i)
    {
        // The list holds its children by a base type, so the cast is needed to reach the nested
        // objects, the first of which is the command.
        auto* object = dynamic_cast<qvk::core::xml::XmlObject*>(list->children[i].get());
        ASSERT_NE(nullptr, object);
        EXPECT_EQ("commandResult", object->getAttribute("category"));
        ASSERT_FALSE(object->objects.empty());
        EXPECT_EQ(expected[i], object->objects[0]->getAttribute("name"));
    }
    EXPECT_EQ(3, history.size()) << "the XML form drains a copy";
}
