/*
 * Runs AsyncEngine through the TestEngine double and checks what happens to an entry from add to
 * deletion. A sender thread takes the entry and runs the send step, then a callback thread runs
 * the request's callback; both leave notes in a shared EngineLog that the tests wait on. Gates
 * hold a thread at a chosen point so that queue limits and shutdown can be observed, and
 * LiveCounter shows whether entries were deleted or stayed with the caller. Captured log records
 * are read once the engine's threads have ended. What a gate, log or counter serves must end
 * before that object does.
 */
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <set>
#include <thread>

#include "qvk/core/device/AsyncEngine.h"
#include "support/LogCapture.h"
#include "tests/qvk/core/device/DeviceTestDoubles.h"

using qvk::core::AsyncEngine;
using qvk::core::AsyncEngineCommand;
using qvk::core::CommandRequest;
using qvk::core::Payload;
using qvk::core::Status;
using qvk_test::EngineLog;
using qvk_test::Gate;
using qvk_test::LiveCounter;
using qvk_test::TestEngine;
using qvk_test::TestQueueable;

namespace
{

// The value is not used; initializing it is what makes the call, ahead of the tests.
[[maybe_unused]] const bool kitLogOff = qvk_test::keepKitLogOffBetweenCaptures();

// What a completion callback needs: where to note "complete <n>" and, optionally, a gate to pass.
struct CallbackContext
{
    // Not owned. The log has to outlive the engine whose callbacks write to it.
    EngineLog* log = nullptr;
    // Null means the callback returns right after its note.
    Gate* gate = nullptr;
};

// Runs on a callback thread, so it reaches the test's objects only through the request's context
// pointer.
void noteCompletion(CommandRequest* request)
{
    auto* context = static_cast<CallbackContext*>(request->context);
    context->log->note("complete " + std::to_string(request->reserved1) + " code " +
                       std::to_string(request->statusCode));
    // The note comes before the gate, so a callback held here already counts as a completion in
    // the log.
    if (context->gate != nullptr)
    {
        context->gate->pass();
    }
}

// Keeps the order of the events, which the order checks rely on. A short prefix can gather several
// kinds: "st" finds both "start" and "stop".
std::vector<std::string> withPrefix(const std::vector<std::string>& events, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const auto& event : events)
    {
        if (event.compare(0, prefix.size(), prefix) == 0)
        {
            found.push_back(event);
        }
    }
    return found;
}

// Compares only the end of a record, because records begin with a level and a source position that
// would tie the tests to line numbers.
std::size_t recordsEndingWith(const std::vector<std::string>& records, const std::string& end)
{
    std::size_t found = 0;
    for (const auto& record : records)
    {
        // The length test must come first: for a record shorter than end the subtraction would
        // wrap around, and compare would throw.
        found +=
            record.size() >= end.size() && record.compare(record.size() - end.size(), end.size(), end) == 0;
    }
    return found;
}

// Tests create their engine as a local variable, so it is destroyed before these members. That
// order keeps the raw pointers to log and context valid for as long as a callback can run.
class AsyncEngineTest : public ::testing::Test
{
protected:
    // An entry numbered n: leading value n, request reserved1 n; with or without a callback.
    std::unique_ptr<AsyncEngineCommand> entry(int n, bool withCallback = true)
    {
        // The entry carries its own copy of this command, and both are counted. The local one is
        // gone on return, so counter.live then equals the number of entries that still exist.
        TestQueueable command("set", "cmd", &counter);
        if (withCallback)
        {
            command.getRequest().context = &context;
            command.getRequest().callback = noteCompletion;
        }
        command.getRequest().reserved1 = n;
        return std::make_unique<AsyncEngineCommand>(n, command, Payload(), -n);
    }

    // add blocks while the send queue is full, so this can block too. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void addAll(AsyncEngine& engine, int first, int last)
    {
        for (int n = first; n <= last; ++n)
        {
            auto one = entry(n);
            ASSERT_TRUE(engine.add(one));
            ASSERT_FALSE(one) << "add takes the entry";
        }
    }

    qvk_test::LogCapture capture;
    std::shared_ptr<EngineLog> log = std::make_shared<EngineLog>();
    CallbackContext context{log.get(), nullptr};
    LiveCounter counter;
};

TEST_F(AsyncEngineTest, ZeroCountsMeanOneThreadEach)
{
    TestEngine engine(0, 0, log);
    EXPECT_EQ(1u, engine.getSenderThreadCount());
    EXPECT_EQ(1u, engine.getCallbackThreadCount());
    addAll(engine, 1, 1);
    ASSERT_TRUE(log->waitForCount("complete", 1));
    EXPECT_TRUE(engine.stop());

    const auto records = capture.records();
    EXPECT_EQ(1u, recordsEndingWith(records, "ioSender: I am an IO sender thread and I have started"));
    EXPECT_EQ(1u, recordsEndingWith(records, "ioCallback: I am an IO callback thread and I have started"));
    EXPECT_EQ(1u, recordsEndingWith(records, "ioSender: Leaving sender thread: slot 0"));
    EXPECT_EQ(1u, recordsEndingWith(records, "ioCallback: Leaving callback thread: slot 0"));
    // With one thread of each kind slot 0 is the only slot; a second thread of either kind would
    // leave a record ending in slot 1.
    EXPECT_EQ(0u, recordsEndingWith(records, "slot 1"));
    // The note reads slot first, then the entry's leading value.
    EXPECT_EQ((std::vector<std::string>{"send 0 1"}), withPrefix(log->snapshot(), "send"));
}

TEST_F(AsyncEngineTest, EveryThreadSendsWithItsOwnSlot)
{
    // Up to three sender threads run the send step at once and write to the same map.
    std::mutex mutex;
    std::map<std::thread::id, std::set<std::int32_t>> slotsByThread;
    TestEngine engine(3, 13, log,
                      [&](std::int32_t slot, std::unique_ptr<AsyncEngineCommand>&)
                      {
                          std::lock_guard<std::mutex> lock(mutex);
                          slotsByThread[std::this_thread::get_id()].insert(slot);
                          // The pause keeps a sender busy, which gives the others a chance to take
                          // entries.
                          std::this_thread::sleep_for(std::chrono::milliseconds(1));
                      });
    addAll(engine, 1, 40);
    ASSERT_TRUE(log->waitForCount("complete", 40));
    engine.stop();

    // stop has ended the senders, so the map is read without the mutex.
    for (const auto& thread : slotsByThread)
    {
        ASSERT_EQ(1u, thread.second.size()) << "a thread always passes its own slot";
        EXPECT_LE(0, *thread.second.begin());
        EXPECT_GE(2, *thread.second.begin());
    }
    // An upper bound only: a sender may find no entry left to take.
    EXPECT_LE(slotsByThread.size(), 3u);

    const auto records = capture.records();
    for (int slot = 0; slot < 3; ++slot)
    {
        EXPECT_EQ(
            1u, recordsEndingWith(records, "ioSender: Leaving sender thread: slot " + std::to_string(slot)));
    }
    for (int slot = 0; slot < 13; ++slot)
    {
        EXPECT_EQ(1u, recordsEndingWith(records,
                                        "ioCallback: Leaving callback thread: slot " + std::to_string(slot)));
    }
    EXPECT_EQ(0u, recordsEndingWith(records, "Leaving sender thread: slot 3"));
    EXPECT_EQ(0u, recordsEndingWith(records, "Leaving callback thread: slot 13"));
    EXPECT_EQ(13u, recordsEndingWith(records, "I am an IO callback thread and I have started"));
    // find returns 0 for a match at the very start, so this asks for the level and source file at
    // the head of each record.
    for (const auto& record : records)
    {
        EXPECT_EQ(0u, record.find("[debug] AsyncEngine.cpp(")) << record;
    }
}

TEST_F(AsyncEngineTest, StartRecordOnlyWhenThreadsAreCreated)
{
    // The log is read only while no engine thread runs.
    TestEngine engine(1, 1, log);
    addAll(engine, 1, 3);
    ASSERT_TRUE(log->waitForCount("complete", 3));
    // The setter stops the engine, which ends its threads and makes the records readable. The next
    // add then has to create threads again.
    engine.setSenderThreadCount(2);
    const std::string started = "add: Sender and callback threads not created. Doing so now.";
    // Three entries were added, but only the first one found no threads.
    EXPECT_EQ(1u, recordsEndingWith(capture.records(), started));
    addAll(engine, 4, 5);
    ASSERT_TRUE(log->waitForCount("complete", 5));
    engine.stop();
    EXPECT_EQ(2u, recordsEndingWith(capture.records(), started));
    // Slot 1 exists only in the second run, the one with two senders, so one record is expected
    // over both runs.
    EXPECT_EQ(1u, recordsEndingWith(capture.records(), "Leaving sender thread: slot 1"));
}

TEST_F(AsyncEngineTest, OneSenderOneCallbackCompleteInOrderBetweenTheHooks)
{
    TestEngine engine(1, 1, log,
                      [](std::int32_t, std::unique_ptr<AsyncEngineCommand>& sent)
                      {
                          const int n = sent->getLeadingValue();
                          // The code must travel from the send step to the callback with its own
                          // entry: entry 9, for example, has to complete with code 2.
                          sent->getStatus() = Status(1, n % 7, "System error.");
                          sent->setDuration(n * 0.5);
                          sent->setPayload(Payload(static_cast<std::uint32_t>(n)));
                      });
    addAll(engine, 1, 150);
    ASSERT_TRUE(log->waitForCount("complete", 150));
    engine.stop();

    const auto events = log->snapshot();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ("start", events.front());
    EXPECT_EQ("stop", events.back());
    EXPECT_EQ(1u, EngineLog::countOf(events, "start"));
    const auto completions = withPrefix(events, "complete");
    ASSERT_EQ(150u, completions.size());
    // One sender and one callback thread handle the entries one at a time, so completion n stands
    // at index n - 1. With more threads this order would not be assured.
    for (int n = 1; n <= 150; ++n)
    {
        EXPECT_EQ("complete " + std::to_string(n) + " code " + std::to_string(n % 7), completions[n - 1]);
    }
    EXPECT_EQ(0, counter.live) << "every completed entry is deleted";
}

TEST_F(AsyncEngineTest, CallbackSeesTheSendStepsBufferAndDuration)
{
    struct Seen
    {
        std::mutex mutex;
        std::condition_variable done;
        bool called = false;
        Payload payload;
        double duration = 0.0;
    } seen;
    const Payload replaced(8);
    TestEngine engine(1, 1, log,
                      [&](std::int32_t, std::unique_ptr<AsyncEngineCommand>& sent)
                      {
                          sent->setPayload(replaced);
                          sent->setDuration(1.25);
                      });
    TestQueueable command("set", "cmd");
    command.getRequest().context = &seen;
    // The callback captures nothing and gets at seen through the context pointer. It runs on a
    // callback thread, hence the lock.
    command.getRequest().callback = [](CommandRequest* request)
    {
        auto* target = static_cast<Seen*>(request->context);
        std::lock_guard<std::mutex> lock(target->mutex);
        target->payload = request->payload;
        target->duration = request->duration;
        target->called = true;
        target->done.notify_all();
    };
    auto one = std::make_unique<AsyncEngineCommand>(0, command, Payload(2), 0);
    engine.add(one);
    {
        std::unique_lock<std::mutex> lock(seen.mutex);
        // The predicate covers a callback that has run before the wait begins, and the time limit
        // turns a lost callback into a failure instead of a hang.
        ASSERT_TRUE(seen.done.wait_for(lock, std::chrono::seconds(10), [&] { return seen.called; }));
    }
    engine.stop();
    // Compares addresses, not contents: the callback receives the very buffer the send step set,
    // since copies of a Payload share their data.
    EXPECT_EQ(replaced.getData(), seen.payload.getData());
    EXPECT_EQ(1.25, seen.duration);
    EXPECT_EQ(0u, command.getRequest().payload.getSize()) << "the caller's command is untouched";
}

// The hook runs on both calls, so stop is not limited to one effect per engine. No "start" appears
// because nothing was added.
TEST_F(AsyncEngineTest, StopWithoutThreadsStillCallsTheStopHook)
{
    TestEngine engine(2, 2, log);
    EXPECT_TRUE(engine.stop());
    EXPECT_TRUE(engine.stop());
    EXPECT_EQ((std::vector<std::string>{"stop", "stop"}), log->snapshot());
}

TEST_F(AsyncEngineTest, ThreadCountSettersStopAndTakeZeroAsOne)
{
    TestEngine engine(4, 4, log);
    engine.setSenderThreadCount(0);
    engine.setCallbackThreadCount(0);
    EXPECT_EQ(1u, engine.getSenderThreadCount());
    EXPECT_EQ(1u, engine.getCallbackThreadCount());
    engine.setCallbackThreadCount(6);
    EXPECT_EQ(6u, engine.getCallbackThreadCount());
    // One stop per setter call, although no thread was ever started.
    EXPECT_EQ(3u, log->count("stop"));
}

TEST_F(AsyncEngineTest, AddAfterStopIsRefusedUntilASetterResetsTheEngine)
{
    TestEngine engine(1, 1, log);
    engine.stop();
    // Both entries are made by the test and stay in these pointers when add refuses them; first is
    // offered again later, second is not.
    auto first = entry(1);
    auto second = entry(2);
    EXPECT_FALSE(engine.add(first));
    EXPECT_FALSE(engine.add(second));
    ASSERT_TRUE(first) << "a refused entry stays with the caller";
    ASSERT_TRUE(second);
    // Gives a thread started by mistake the time to leave a note before the log is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ((std::vector<std::string>{"stop"}), log->snapshot()) << "no thread is started";
    EXPECT_EQ(2u,
              recordsEndingWith(capture.records(), "add: Engine is stopped; the command was not queued."));

    // The count is the same as before; it is the call itself that stops the engine once more and
    // makes it accept entries again.
    engine.setSenderThreadCount(1);
    addAll(engine, 3, 3);
    EXPECT_TRUE(engine.add(first)) << "the caller may offer it again once the engine is reset";
    ASSERT_TRUE(log->waitForCount("complete", 2));
    engine.stop();
    EXPECT_EQ((std::vector<std::string>{"send 0 3", "send 0 1"}), withPrefix(log->snapshot(), "send"));
    // In order: the explicit stop, the one inside the setter, the start caused by the next add,
    // and the final stop.
    EXPECT_EQ((std::vector<std::string>{"stop", "stop", "start", "stop"}), withPrefix(log->snapshot(), "st"));
    EXPECT_EQ(1, counter.live) << "only the entry still held by the caller is left";
}

TEST_F(AsyncEngineTest, StoppedEngineRefusesEveryEntryAndTakesNoneNoThreadWouldSend)
{
    // Declared outside the engine's scope so that the refused entries outlive it and can be
    // counted afterwards.
    std::vector<std::unique_ptr<AsyncEngineCommand>> held;
    {
        TestEngine engine(1, 1, log);
        addAll(engine, 1, 1);
        ASSERT_TRUE(log->waitForCount("complete", 1));
        engine.stop();
        // More than the send queue holds: refused because the engine is stopped, not for want of room.
        for (int n = 2; n <= 70; ++n)
        {
            held.push_back(entry(n));
            EXPECT_FALSE(engine.add(held.back())) << n;
            EXPECT_TRUE(held.back()) << n;
        }
    }
    // Entries 2 to 70 make 69. Entry 1 was accepted, completed and deleted.
    EXPECT_EQ(69, counter.live) << "the refused entries are the caller's";
    EXPECT_EQ(1u, log->count("complete"));
    EXPECT_EQ(1u, log->count("send"));
    EXPECT_EQ(69u,
              recordsEndingWith(capture.records(), "add: Engine is stopped; the command was not queued."));
}

TEST_F(AsyncEngineTest, EntryWithoutCallbackIsSentAndDeleted)
{
    TestEngine engine(1, 1, log);
    auto one = entry(7, false);
    engine.add(one);
    ASSERT_TRUE(log->waitForCount("send", 1));
    engine.stop();
    // Without a callback there is no completion to wait for, so the count is read after stop, when
    // the entry has to be gone.
    EXPECT_EQ(0, counter.live);
    EXPECT_EQ(0u, log->count("complete"));
}

TEST_F(AsyncEngineTest, AddWaitsWhileTheSendQueueHoldsSixtyFour)
{
    Gate gate(false);
    TestEngine engine(1, 1, log, [&](std::int32_t, std::unique_ptr<AsyncEngineCommand>&) { gate.pass(); });
    addAll(engine, 1, 1);
    // The first entry must have left the queue before the others come, so that 2 to 65 fill its 64
    // places exactly. Otherwise this thread could block in add while the gate it is meant to open
    // stays shut.
    ASSERT_TRUE(log->waitForCount("send", 1)) << "the sender holds the first entry";
    addAll(engine, 2, 65);

    // The add is expected to block, so it runs on a thread of its own.
    auto blocked = std::async(std::launch::async, [&] { addAll(engine, 66, 66); });
    EXPECT_EQ(std::future_status::timeout, blocked.wait_for(std::chrono::milliseconds(150)))
        << "the 65th waiting entry must wait for room";
    // The gate has to open before the test ends, because the destructor of a future from
    // std::async waits for its task.
    gate.open();
    ASSERT_EQ(std::future_status::ready, blocked.wait_for(std::chrono::seconds(10)));
    ASSERT_TRUE(log->waitForCount("complete", 66));
    engine.stop();
}

TEST_F(AsyncEngineTest, SenderWaitsWhileTheCallbackQueueHoldsOneHundredTwentyEight)
{
    Gate gate(false);
    context.gate = &gate;
    TestEngine engine(1, 1, log);
    // 130 of these get through the send step; the other five stay in the send queue, far below its
    // 64 places, so adding them does not block.
    addAll(engine, 1, 135);
    // One entry in the blocked callback, 128 queued for completion, one sent and waiting for room.
    ASSERT_TRUE(log->waitForCount("send", 130));
    // Time for a sender that ignored the limit to send entry 131.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(130u, log->count("send"));
    // Just the callback held at the gate has made its note; it notes first and waits after.
    EXPECT_EQ(1u, log->count("complete"));
    gate.open();
    ASSERT_TRUE(log->waitForCount("complete", 135));
    engine.stop();
    EXPECT_EQ(0, counter.live);
}

TEST_F(AsyncEngineTest, NullEntryIsIgnoredAndStartsNothing)
{
    TestEngine engine(1, 1, log);
    std::unique_ptr<AsyncEngineCommand> none;
    EXPECT_FALSE(engine.add(none));
    engine.stop();
    // The missing "start" shows that a null entry does not create threads.
    EXPECT_EQ((std::vector<std::string>{"stop"}), log->snapshot());
}

TEST_F(AsyncEngineTest, EngineDestroyedWithoutStopStillEndsItsThreads)
{
    {
        TestEngine engine(2, 2, log);
        addAll(engine, 1, 3);
        ASSERT_TRUE(log->waitForCount("complete", 3));
    }
    EXPECT_EQ(0u, log->count("stop")) << "the stop hook belongs to stop()";
    const auto records = capture.records();
    // Slot 1 is the second thread of each kind; its leaving record shows that the destructor ended
    // more than the first one.
    EXPECT_EQ(1u, recordsEndingWith(records, "Leaving sender thread: slot 1"));
    EXPECT_EQ(1u, recordsEndingWith(records, "Leaving callback thread: slot 1"));
}

TEST_F(AsyncEngineTest, ManyThreadsCompleteEveryEntryOnce)
{
    TestEngine engine(4, 3, log);
    std::vector<std::thread> producers;
    for (int p = 0; p < 3; ++p)
    {
        // p is copied because the loop goes on changing it while the thread runs. The ranges do
        // not overlap: p = 2 adds 401 to 600.
        producers.emplace_back([&, p] { addAll(engine, p * 200 + 1, p * 200 + 200); });
    }
    for (auto& producer : producers)
    {
        producer.join();
    }
    ASSERT_TRUE(log->waitForCount("complete", 600));
    engine.stop();
    const auto completions = withPrefix(log->snapshot(), "complete");
    // The set drops repeated notes, so 600 distinct ones mean that no number is missing.
    EXPECT_EQ(600u, std::set<std::string>(completions.begin(), completions.end()).size());
    EXPECT_EQ(0, counter.live);
}

// Entries added to an engine whose threads wait idle for work, then stop() at once: when
// stop() returns, every one of them has been sent and completed, and none twice.
TEST(AsyncEngineStop, SendsAndCompletesEveryEntryAddedBeforeIt)
{
    struct Counts
    {
        std::uint32_t senders;
        std::uint32_t callbacks;
    } counts[] = {{1, 1}, {2, 2}};
    for (const auto& threads : counts)
    {
        // Whether stop meets idle or busy threads depends on timing, so the same race is run many
        // times with fresh objects.
        for (int round = 0; round < 200; ++round)
        {
            auto log = std::make_shared<EngineLog>();
            CallbackContext context{log.get(), nullptr};
            LiveCounter counter;
            TestEngine engine(threads.senders, threads.callbacks, log);
            const auto add = [&](int n)
            {
                TestQueueable command("set", "cmd", &counter);
                command.getRequest().context = &context;
                command.getRequest().callback = noteCompletion;
                command.getRequest().reserved1 = n;
                auto one = std::make_unique<AsyncEngineCommand>(n, command, Payload(), 0);
                engine.add(one);
            };
            // The first entry starts the threads; once it is completed they wait for work.
            add(0);
            // Without this wait the burst could arrive while the threads are still starting, and
            // the idle case would go untested.
            ASSERT_TRUE(log->waitForCount("complete", 1));
            for (int n = 1; n <= 8; ++n)
            {
                add(n);
            }
            // Unlike destruction, stop lets the queued entries be sent and completed before it
            // returns.
            engine.stop();
            const auto completions = withPrefix(log->snapshot(), "complete");
            // The entry that started the threads plus the burst of eight. The size rules out lost
            // or extra completions, and the set below rules out one standing in for another.
            ASSERT_EQ(9u, completions.size())
                << threads.senders << "/" << threads.callbacks << " round " << round;
            ASSERT_EQ(9u, std::set<std::string>(completions.begin(), completions.end()).size());
            ASSERT_EQ(9u, log->count("send"));
            ASSERT_EQ(0, counter.live) << "every entry is deleted once completed";
        }
    }
}

// An entry that opens a gate when it is deleted.
class OpensGateWhenDeleted : public AsyncEngineCommand
{
public:
    OpensGateWhenDeleted(int n, const qvk::core::QueueableCommand& command, Gate& gate)
        : AsyncEngineCommand(n, command, Payload(), 0), gate(gate)
    {
    }
    // Deletion of a queued entry becomes an event another thread can wait for. The gate opens
    // before the base class part of the entry is destroyed.
    ~OpensGateWhenDeleted() override { gate.open(); }

private:
    // Not owned; the gate has to outlive the entry, also when the engine is what deletes it.
    Gate& gate;
};

// Context for a callback that passes its gate before it notes anything, the reverse of
// noteCompletion.
struct HeldCompletion
{
    EngineLog* log = nullptr;
    Gate* gate = nullptr;
};

// Waits at the gate, giving up after a while, then notes the completion.
void completeOnceReleased(CommandRequest* request)
{
    auto* held = static_cast<HeldCompletion*>(request->context);
    // The limit keeps a wrong order of shutdown from hanging the run: the timeout is noted and the
    // completion follows anyway.
    if (!held->gate->passWithin(std::chrono::seconds(3)))
    {
        held->log->note("gate timed out");
    }
    held->log->note("complete " + std::to_string(request->reserved1) + " code " +
                    std::to_string(request->statusCode));
}

TEST_F(AsyncEngineTest, EngineDestroyedWithEntriesQueuedSendsNoneOfThem)
{
    // The first completion waits until a queued entry is deleted, so the engine goes with
    // 128 entries waiting for completion, its sender holding a sent one and 64 still to send.
    Gate released(false);
    // Declared before the engine's scope, like the gate, because the first callback still uses
    // both while the engine is being destroyed.
    HeldCompletion held{log.get(), &released};
    {
        TestEngine engine(1, 1, log);
        TestQueueable first("set", "cmd", &counter);
        first.getRequest().context = &held;
        first.getRequest().callback = completeOnceReleased;
        first.getRequest().reserved1 = 1;
        auto one = std::make_unique<AsyncEngineCommand>(1, first, Payload(), 0);
        engine.add(one);
        // Entry 1 sits in the callback, 2 to 129 fill the completion queue and 130 is left in the
        // sender's hands.
        addAll(engine, 2, 130);
        for (int n = 131; n <= 194; ++n)
        {
            TestQueueable command("set", "cmd", &counter);
            command.getRequest().context = &context;
            command.getRequest().callback = noteCompletion;
            // Only these 64 entries open the gate, and they are still waiting to be sent. The
            // first completion can therefore go on only after the send queue starts to be emptied.
            std::unique_ptr<AsyncEngineCommand> queued =
                std::make_unique<OpensGateWhenDeleted>(n, command, released);
            engine.add(queued);
        }
        ASSERT_TRUE(log->waitForCount("send", 130));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        ASSERT_EQ(130u, log->count("send"));
        // The callback is already running, but it makes its note after the gate, so the log has no
        // completion yet.
        ASSERT_EQ(0u, log->count("complete"));
    }
    EXPECT_EQ(130u, log->count("send")) << "no queued entry is sent once the engine is being destroyed";
    EXPECT_EQ(0u, log->count("gate timed out")) << "the queued entries were deleted first";
    // Entries 2 to 129 were sent but are deleted without a callback, as they were still queued for
    // completion. Entry 130 had left one queue and not reached the other, and it is completed.
    EXPECT_EQ((std::vector<std::string>{"complete 1 code 0", "complete 130 code 0"}),
              withPrefix(log->snapshot(), "complete"))
        << "entries already sent are completed, queued ones only deleted";
    EXPECT_EQ(0, counter.live);
    EXPECT_EQ(0u, log->count("stop"));
}

TEST_F(AsyncEngineTest, SendStepThatStopsItsOwnEngineEndsWithoutJoiningItself)
{
    // Against the send step's contract, but it must not end the process: the other sender
    // sends the rest, and the stopping sender completes its own entry once its step returns.
    Gate queued(false);
    // The send step is handed to the engine's constructor, before the engine's address can be
    // taken, so it reads this pointer later. It must be set before the first add.
    AsyncEngine* self = nullptr;
    TestEngine engine(2, 1, log,
                      [&](std::int32_t, std::unique_ptr<AsyncEngineCommand>& sent)
                      {
                          if (sent->getLeadingValue() == 1)
                          {
                              // Holds the stop back until all six entries are in, since a stopped
                              // engine would refuse the later ones.
                              queued.pass();
                              self->stop();
                          }
                      });
    self = &engine;
    addAll(engine, 1, 1);
    ASSERT_TRUE(log->waitForCount("send", 1));
    addAll(engine, 2, 6);
    queued.open();
    ASSERT_TRUE(log->waitForCount("complete", 6));
    // stop runs on a sender thread, so nothing here can wait for it to finish. Polling for the
    // deletions, up to about ten seconds, takes its place.
    for (int i = 0; i < 1000 && counter.destroyed != 12; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(12, counter.destroyed) << "six commands made here and their six copies";
    const auto completions = withPrefix(log->snapshot(), "complete");
    EXPECT_EQ(6u, std::set<std::string>(completions.begin(), completions.end()).size());
    EXPECT_EQ(6u, log->count("send"));
    // The hook ran once, for the call made inside the send step. The test makes no stop call of
    // its own.
    EXPECT_EQ(1u, log->count("stop"));
    auto late = entry(7);
    EXPECT_FALSE(engine.add(late)) << "the engine is stopped";
}

} // namespace
