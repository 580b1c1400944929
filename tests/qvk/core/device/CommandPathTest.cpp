/*
 * Checks how a CommandPath forwards open, close and partition queries to a connection it shares
 * with other paths, and how it owns the engine that sends commands asynchronously. Assigning or
 * cloning a path shares the connection but clones the engine, and an engine that leaves its path
 * is stopped. The engines write their events to an EngineLog that outlives them, so the tests can
 * still read what happened after a path is gone. The last test covers the hardest case, where a
 * completion callback destroys or reassigns the very path whose engine is calling it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "qvk/core/Strings.h"
#include "qvk/core/xml/XmlConverter.h"
#include "tests/qvk/core/device/DeviceTestDoubles.h"

using qvk::core::AsyncEngine;
using qvk::core::CommandPath;
using qvk::core::Status;
using qvk::core::XmlConverter;
using qvk_test::EngineLog;
using qvk_test::TestEngine;
using qvk_test::TestPath;

TEST(CommandPath, NewPathHasTimeoutFiveNoEngineAndNoConnection)
{
    TestPath path(nullptr, "sata");
    EXPECT_EQ("sata", path.getName());
    EXPECT_EQ(5, path.getTimeout());
    EXPECT_FALSE(path.getEngine());
    EXPECT_FALSE(path.getConnection());
    EXPECT_FALSE(path.isOpen());
}

// A null connection is a supported state: each forwarding call answers with a status of its own,
// 53 for close, 3 for partitions and 57 for open, instead of dereferencing the pointer.
TEST(CommandPath, WithoutConnectionForwardingGivesCoreStatuses)
{
    TestPath path(nullptr, "p");
    const Status closed = path.close();
    EXPECT_EQ(0, closed.getCategory());
    EXPECT_EQ(53, closed.getCode());
    EXPECT_EQ("There was no connection to close.", closed.getMessage());
    const Status partitions = path.hasPartitions();
    EXPECT_EQ(0, partitions.getCategory());
    EXPECT_EQ(3, partitions.getCode());
    EXPECT_EQ("Device has no partitions.", partitions.getMessage());
    const Status opened = path.open();
    EXPECT_EQ(0, opened.getCategory());
    EXPECT_EQ(57, opened.getCode());
    EXPECT_EQ("A matching connection is not available to send the given command.", opened.getMessage());
}

TEST(CommandPath, ForwardsToTheConnectionAndAssignSharesIt)
{
    auto connection = std::make_shared<qvk_test::TestConnection>();
    TestPath source(connection, "source");
    TestPath target(nullptr, "target");
    // The shared pointer itself is copied, so the local variable, source and target make a use
    // count of 3.
    target.assign(source);
    EXPECT_EQ(connection.get(), target.getConnection().get());
    EXPECT_EQ(3, connection.use_count());

    EXPECT_EQ(0, source.open().getCode());
    EXPECT_TRUE(target.isOpen());
    const Status closed = target.close();
    // Code 99 instead of the 53 of a path without a connection shows that the connection's own
    // status is handed back unchanged.
    EXPECT_EQ(99, closed.getCode());
    EXPECT_EQ("closed by test", closed.getMessage());
    EXPECT_FALSE(source.isOpen()) << "closing through one path closes it for the other";
    EXPECT_EQ(2, target.hasPartitions().getCode());
}

TEST(CommandPath, DestroyingThePathReleasesButNeverClosesTheConnection)
{
    auto connection = std::make_shared<qvk_test::TestConnection>();
    connection->open();
    {
        TestPath path(connection, "p");
        // clone() returns a raw pointer that the caller must delete, so it goes straight into a
        // unique_ptr. The clone shares the connection, which is then held by the local variable,
        // the path and the copy.
        std::unique_ptr<CommandPath> copy(path.clone());
        EXPECT_EQ(3, connection.use_count());
    }
    EXPECT_EQ(1, connection.use_count());
    EXPECT_TRUE(connection->isOpen());
}

TEST(CommandPathXml, WritesCategoryNameAndTimeout)
{
    // The rows cover an ordinary name, an empty name that is still written as a property, and a
    // name that needs escaping together with a negative timeout, which is written as it stands.
    struct Case
    {
        std::string name;
        std::int32_t timeout;
        std::string text;
    } cases[] = {
        {"nvme", 5,
         "<Object category=\"commandPath\"><Property name=\"name\" value=\"nvme\"/>"
         "<Property name=\"timeout\" value=\"5\"/></Object>"},
        {"", 30,
         "<Object category=\"commandPath\"><Property name=\"name\" value=\"\"/>"
         "<Property name=\"timeout\" value=\"30\"/></Object>"},
        {"a<b", -12,
         "<Object category=\"commandPath\"><Property name=\"name\" value=\"a&lt;b\"/>"
         "<Property name=\"timeout\" value=\"-12\"/></Object>"},
    };
    for (const auto& c : cases)
    {
        TestPath path(nullptr, c.name);
        path.setTimeout(c.timeout);
        auto object = XmlConverter::toXml(static_cast<const CommandPath&>(path));
        ASSERT_TRUE(object);
        EXPECT_EQ(1u, object->attributes.size());
        EXPECT_TRUE(object->lists.empty());
        EXPECT_TRUE(object->objects.empty());
        ASSERT_EQ(2u, object->properties.size());
        EXPECT_EQ(2u, object->properties[0]->attributes.size());
        std::string text;
        object->toXml(text);
        EXPECT_EQ(c.text, text) << c.name;
    }
}

// Keeping one log per side lets a "stop" be traced to the engine that got it. GoogleTest builds a
// new fixture for each test, so both logs start empty.
class CommandPathEngine : public ::testing::Test
{
protected:
    std::shared_ptr<EngineLog> targetLog = std::make_shared<EngineLog>();
    std::shared_ptr<EngineLog> sourceLog = std::make_shared<EngineLog>();
};

TEST_F(CommandPathEngine, DestroyingAPathStopsItsUnstartedEngineOnce)
{
    {
        // The path must go out of scope before the log is read, since its destructor is what stops
        // the engine. No command was ever added, and the stop still has to come exactly once.
        TestPath path(nullptr, "p");
        path.getEngine().reset(new TestEngine(1, 1, targetLog));
    }
    EXPECT_EQ((std::vector<std::string>{"stop"}), targetLog->snapshot());
}

TEST_F(CommandPathEngine, AssignFromPathWithoutEngineKeepsOwnEngine)
{
    TestPath target(nullptr, "target");
    // The path owns the engine after reset(); the raw pointer is kept only to compare identity
    // after the assignment.
    auto* engine = new TestEngine(1, 1, targetLog);
    target.getEngine().reset(engine);
    TestPath source(nullptr, "source");
    source.setTimeout(9);

    // Name and timeout are taken over, but a missing engine in the source does not count as a
    // value to copy, so the target's engine stays in place and running.
    target.assign(source);
    EXPECT_EQ("source", target.getName());
    EXPECT_EQ(9, target.getTimeout());
    EXPECT_EQ(engine, target.getEngine().get());
    EXPECT_EQ(0u, targetLog->count("stop"));
}

TEST_F(CommandPathEngine, AssignFromPathWithEngineStopsOldEngineAndTakesAClone)
{
    TestPath target(nullptr, "target");
    target.getEngine().reset(new TestEngine(1, 1, targetLog));
    TestPath source(nullptr, "source");
    auto* sourceEngine = new TestEngine(3, 2, sourceLog);
    source.getEngine().reset(sourceEngine);

    // The new engine has the source's thread counts, 3 and 2, instead of the target's 1 and 1, yet
    // it is a different object, and the source keeps its own.
    target.assign(source);
    EXPECT_EQ(1u, targetLog->count("stop")) << "the replaced engine is stopped";
    ASSERT_TRUE(target.getEngine());
    EXPECT_NE(sourceEngine, target.getEngine().get());
    EXPECT_EQ(3u, target.getEngine()->getSenderThreadCount());
    EXPECT_EQ(2u, target.getEngine()->getCallbackThreadCount());
    EXPECT_EQ(sourceEngine, source.getEngine().get());
}

TEST_F(CommandPathEngine, ReplacingAStartedEngineJoinsItsThreads)
{
    TestPath target(nullptr, "target");
    target.getEngine().reset(new TestEngine(2, 2, targetLog));
    qvk_test::TestQueueable command("set", "name");
    auto entry = std::make_unique<qvk::core::AsyncEngineCommand>(1, command, qvk::core::Payload(), 0);
    target.getEngine()->add(entry);
    // Waiting for the first send makes sure the engine's threads are really running before the
    // assignment replaces it.
    ASSERT_TRUE(targetLog->waitForCount("send", 1));

    TestPath source(nullptr, "source");
    source.getEngine().reset(new TestEngine(1, 1, sourceLog));
    target.assign(source);
    // Read straight after assign() returns: with "stop" as the last event, no engine thread has
    // noted anything after it.
    EXPECT_EQ("stop", targetLog->snapshot().back());
    EXPECT_EQ(1u, targetLog->count("stop"));
}

TEST_F(CommandPathEngine, CloneHasSameNameTimeoutAndItsOwnEngine)
{
    TestPath path(nullptr, "p");
    path.setTimeout(17);
    path.getEngine().reset(new TestEngine(4, 1, targetLog));
    std::unique_ptr<CommandPath> copy(path.clone());
    EXPECT_EQ("p", copy->getName());
    EXPECT_EQ(17, copy->getTimeout());
    ASSERT_TRUE(copy->getEngine());
    EXPECT_NE(path.getEngine().get(), copy->getEngine().get());
    EXPECT_EQ(4u, copy->getEngine()->getSenderThreadCount());
}

namespace
{

// What the completion callbacks of a path's engine share: the one handle of that path,
// which the first completion drops or reassigns, and where completions are noted.
struct OwnPath
{
    std::shared_ptr<CommandPath> path;
    // Not owned, and read only when assign is true, so it may stay null when the path is just
    // dropped.
    CommandPath* other = nullptr;
    bool assign = false;
    // Reached through this struct and not through the path, so a callback can still note its
    // completion after the path is gone.
    EngineLog* log = nullptr;
};

// Only request 1 acts on the path. Dropping the sole handle destroys the path, and assigning
// replaces its engine, so either way that engine is stopped while one of its own callbacks is
// still on the stack.
void dropOrAssignOwnPath(qvk::core::CommandRequest* request)
{
    auto* own = static_cast<OwnPath*>(request->context);
    if (request->reserved1 == 1)
    {
        if (own->assign)
        {
            own->path->assign(*own->other);
        }
        else
        {
            own->path.reset();
        }
    }
    // Noted after the drop or assignment, so "complete 1" in the log also proves that the stop
    // came back to the callback instead of blocking it for good.
    own->log->note("complete " + std::to_string(request->reserved1));
}

// True once `count` commands counted by counter are destroyed; the engine's thread
// touches the counter last when it deletes the last entry.
bool waitUntilDestroyed(const qvk_test::LiveCounter& counter, int count)
{
    // Polls every 10 ms, up to 1000 times, so a count that never arrives fails after about ten
    // seconds instead of hanging.
    for (int i = 0; i < 1000 && counter.destroyed != count; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return counter.destroyed == count && counter.live == 0;
}

} // namespace

TEST_F(CommandPathEngine, CompletionCallbackMayDropOrAssignItsOwnPath)
{
    for (const bool assign : {false, true})
    {
        auto log = std::make_shared<EngineLog>();
        qvk_test::Gate gate(false);
        qvk_test::LiveCounter counter;
        TestPath other(nullptr, "other");
        other.getEngine().reset(new TestEngine(2, 3, sourceLog));
        OwnPath own;
        own.other = &other;
        own.assign = assign;
        own.log = log.get();
        own.path = std::make_shared<TestPath>(nullptr, "own");
        // The first send waits until every entry is queued.
        own.path->getEngine().reset(
            new TestEngine(1, 1, log,
                           [&gate](std::int32_t, std::unique_ptr<qvk::core::AsyncEngineCommand>& entry)
                           {
                               // Holding back entry 1 is enough: the engine has a single sender
                               // thread, so entries 2 to 5 wait behind it.
                               if (entry->getLeadingValue() == 1)
                               {
                                   gate.pass();
                               }
                           }));
        // The raw pointer stays valid through all five adds, because no completion can drop the
        // path while the gate is closed.
        AsyncEngine* engine = own.path->getEngine().get();
        for (int n = 1; n <= 5; ++n)
        {
            qvk_test::TestQueueable command("set", "cmd", &counter);
            // The request has to be filled in before the entry is made, because the entry carries
            // a copy of the command. reserved1 holds the number that the callback tests and logs.
            command.getRequest().context = &own;
            command.getRequest().callback = dropOrAssignOwnPath;
            command.getRequest().reserved1 = n;
            auto entry = std::make_unique<qvk::core::AsyncEngineCommand>(n, command, qvk::core::Payload(), 0);
            engine->add(entry);
        }
        // From here the first completion can take the path away while four more commands are
        // queued, and those four are still expected to be sent and completed.
        gate.open();

        ASSERT_TRUE(log->waitForCount("complete", 5)) << assign;
        // Five commands made here, and their five copies in the entries.
        ASSERT_TRUE(waitUntilDestroyed(counter, 10)) << assign;
        const auto events = log->snapshot();
        std::vector<std::string> completions;
        for (const auto& event : events)
        {
            // "complete" has eight letters; comparing just these filters out the "send" and "stop"
            // events and keeps the number at the end.
            if (event.compare(0, 8, "complete") == 0)
            {
                completions.push_back(event);
            }
        }
        EXPECT_EQ(
            (std::vector<std::string>{"complete 1", "complete 2", "complete 3", "complete 4", "complete 5"}),
            completions)
            << assign;
        EXPECT_EQ(5u, log->count("send"));
        EXPECT_EQ(1u, log->count("stop")) << "the engine that left the path was stopped";
        if (assign)
        {
            ASSERT_TRUE(own.path);
            EXPECT_EQ("other", own.path->getName());
            ASSERT_TRUE(own.path->getEngine());
            EXPECT_EQ(3u, own.path->getEngine()->getCallbackThreadCount()) << "a clone of the other engine";
        }
        else
        {
            EXPECT_FALSE(own.path);
        }
    }
}
