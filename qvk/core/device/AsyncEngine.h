#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <queue>
#include <vector>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include "qvk/core/device/AsyncEngineCommand.h"

namespace qvk
{
namespace core
{

// Runs queued commands on its own threads: sender threads hand each entry to the
// concrete engine's send step, callback threads then complete and delete it. Both
// queues are bounded, so add waits while the send queue is full. The threads start
// with the first add.
//
// A concrete engine calls stop() in its own destructor: the base destructor runs after
// the concrete part is gone, so it can only delete what is still queued and end the
// threads, and a send step that is running then would run on a half-destroyed engine.
class AsyncEngine
{
public:
    static constexpr std::size_t SEND_QUEUE_LIMIT = 64;
    static constexpr std::size_t CALLBACK_QUEUE_LIMIT = 128;
    // Longest idle wait of a sender thread, in milliseconds.
    static constexpr long SENDER_WAIT_MILLISECONDS = 500;

    // A count of 0 is taken as 1.
    AsyncEngine(std::uint32_t senderThreads, std::uint32_t callbackThreads);
    // Deletes every entry still queued, without sending or completing it, before it ends
    // any thread still running (without the stop hook). Lets no exception out.
    virtual ~AsyncEngine();

    AsyncEngine(const AsyncEngine&) = delete;
    AsyncEngine& operator=(const AsyncEngine&) = delete;

    // A new engine of the same kind, owned by the caller, not started.
    virtual AsyncEngine* clone() const = 0;

    // Takes the entry and queues it, and returns true; the first add (and the first after
    // a thread-count setter) starts the threads. A stopped engine refuses every entry: add
    // logs the refusal, returns false and leaves the entry with the caller.
    bool add(std::unique_ptr<AsyncEngineCommand>& entry);
    // Every entry added before it is sent and completed, the threads are joined, then
    // onStop() is called. Called on one of the engine's own threads (from a completion
    // callback, say one that lets the engine's command path go), that thread is not
    // joined: it completes the entries left to it once its callback returns, and then
    // ends without touching the engine again, which may be deleted by then.
    bool stop();

    std::uint32_t getSenderThreadCount() const;
    std::uint32_t getCallbackThreadCount() const;
    // Stop, then a new count (0 taken as 1); the next add starts threads again.
    void setSenderThreadCount(std::uint32_t count);
    void setCallbackThreadCount(std::uint32_t count);

    // Bodies of the sender and callback threads.
    void ioSender(std::int32_t slot);
    void ioCallback(std::int32_t slot);

protected:
    // Called by the add that starts the threads, before the first thread exists.
    virtual bool onStart() = 0;
    // Called at the end of every stop(), after all engine threads have ended.
    virtual bool onStop() = 0;
    // Performs the entry's command on sender thread `slot` and records the outcome in
    // the entry; must leave the entry in place and must not throw.
    virtual void send(std::int32_t slot, std::unique_ptr<AsyncEngineCommand>& entry) = 0;

private:
    void startThreads();
    // Drains both queues and ends every thread (see stop()).
    void endThreads();

    std::uint32_t senderThreads;
    std::uint32_t callbackThreads;
    std::atomic<bool> sendersRunning{false};
    std::atomic<bool> callbacksRunning{false};
    std::vector<std::unique_ptr<boost::thread>> senders;
    std::vector<std::unique_ptr<boost::thread>> callbacks;
    std::queue<std::unique_ptr<AsyncEngineCommand>> sendQueue;
    std::queue<std::unique_ptr<AsyncEngineCommand>> callbackQueue;
    boost::mutex sendMutex;
    boost::condition_variable sendNotEmpty;
    boost::condition_variable sendNotFull;
    boost::mutex callbackMutex;
    boost::condition_variable callbackNotFull;
    boost::condition_variable callbackNotEmpty;
    // Sender threads that have not left yet; guarded by callbackMutex.
    std::uint32_t sendersAlive = 0;
    std::atomic<bool> stopping{false};
};

} // namespace core
} // namespace qvk
