#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <thread>

#include "qvk/core/device/AsyncEngine.h"
#include "tests/qvk/core/device/DeviceTestDoubles.h"

using qvk::core::AsyncEngine;
using qvk::core::AsyncEngineCommand;
using qvk::core::CommandRequest;
using qvk::core::Payload;
using qvk_test::TestQueueable;

namespace
{

constexpr int LARGEST_BURST = 150;

// How often each entry of the current burst was sent and completed.
struct Tally
{
    std::array<std::atomic<int>, LARGEST_BURST + 1> sent{};
    std::array<std::atomic<int>, LARGEST_BURST + 1> completed{};
};

// Counts the send step of each entry; every few entries the step takes a little time,
// so that bursts end with entries in both queues and in the threads' hands.
class TallyEngine : public AsyncEngine
{
public:
    TallyEngine(std::uint32_t senders, std::uint32_t callbacks, Tally& tally)
        : AsyncEngine(senders, callbacks), tally(tally)
    {
    }
    ~TallyEngine() override { stop(); }
    AsyncEngine* clone() const override
    {
        return new TallyEngine(getSenderThreadCount(), getCallbackThreadCount(), tally);
    }

protected:
    bool onStart() override { return true; }
    bool onStop() override { return true; }
    void send(std::int32_t, std::unique_ptr<AsyncEngineCommand>& entry) override
    {
        const int n = entry->getLeadingValue();
        ++tally.sent[n];
        if (n % 16 == 0)
        {
            std::this_thread::yield();
        }
    }

private:
    Tally& tally;
};

void countCompletion(CommandRequest* request)
{
    ++static_cast<Tally*>(request->context)->completed[request->reserved1];
}

// One caller adds a burst and stops the engine at once, cycle after cycle, the engine reset
// by a thread-count setter between cycles: every entry of every burst is sent and
// completed exactly once, whether the threads were idle, busy or blocked on a full queue.
TEST(AsyncEngineStress, BurstThenStopCompletesEveryEntryOnce)
{
    struct Counts
    {
        std::uint32_t senders;
        std::uint32_t callbacks;
    } counts[] = {{1, 1}, {3, 2}, {2, 5}};
    for (const auto& threads : counts)
    {
        Tally tally;
        TallyEngine engine(threads.senders, threads.callbacks, tally);
        TestQueueable command("set", "burst");
        command.getRequest().context = &tally;
        command.getRequest().callback = countCompletion;
        for (int cycle = 0; cycle < 150; ++cycle)
        {
            const int burst = 1 + (cycle * 37) % LARGEST_BURST;
            for (int n = 1; n <= burst; ++n)
            {
                command.getRequest().reserved1 = n;
                auto entry = std::make_unique<AsyncEngineCommand>(n, command, Payload(), 0);
                engine.add(entry);
                ASSERT_FALSE(entry);
            }
            engine.stop();
            for (int n = 1; n <= burst; ++n)
            {
                ASSERT_EQ(1, tally.sent[n].exchange(0))
                    << threads.senders << "/" << threads.callbacks << " cycle " << cycle << " entry " << n;
                ASSERT_EQ(1, tally.completed[n].exchange(0))
                    << threads.senders << "/" << threads.callbacks << " cycle " << cycle << " entry " << n;
            }
            engine.setSenderThreadCount(threads.senders);
        }
    }
}

} // namespace
