#include "qvk/core/device/AsyncEngine.h"

#include <utility>

#include <boost/chrono/duration.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/locks.hpp>

#include "qvk/core/GlobalLogging.h"

namespace qvk
{
namespace core
{

namespace
{

const int DEBUG_SEVERITY = 1;
const int WARNING_SEVERITY = 4;

std::uint32_t atLeastOne(std::uint32_t count)
{
    return count == 0 ? 1 : count;
}

// What an engine thread keeps about itself, so that a stop() of its engine that runs on
// this very thread can recognise it.
struct EngineThread
{
    EngineThread(const AsyncEngine* engine, bool sender) : engine(engine), sender(sender) {}

    const AsyncEngine* engine;
    bool sender;
    // Set by that stop(): the thread no longer belongs to the engine, which may be deleted
    // before the send step or callback the thread is in returns.
    bool released = false;
    // Sent entries the stop() handed to this callback thread, in queue order.
    std::vector<std::unique_ptr<AsyncEngineCommand>> leftovers;
};

thread_local EngineThread* currentEngineThread = nullptr;

class EngineThreadScope
{
public:
    explicit EngineThreadScope(EngineThread& thread) : previous(currentEngineThread)
    {
        currentEngineThread = &thread;
    }
    ~EngineThreadScope() { currentEngineThread = previous; }
    EngineThreadScope(const EngineThreadScope&) = delete;
    EngineThreadScope& operator=(const EngineThreadScope&) = delete;

private:
    EngineThread* previous;
};

bool isCallingThread(const std::vector<std::unique_ptr<boost::thread>>& threads)
{
    const boost::thread::id self = boost::this_thread::get_id();
    for (const auto& thread : threads)
    {
        if (thread->get_id() == self)
        {
            return true;
        }
    }
    return false;
}

// Joins every thread but the calling one, which is detached: it cannot wait for itself.
void joinOthers(std::vector<std::unique_ptr<boost::thread>>& threads)
{
    const boost::thread::id self = boost::this_thread::get_id();
    for (auto& thread : threads)
    {
        if (thread->get_id() == self)
        {
            thread->detach();
        }
        else
        {
            thread->join();
        }
    }
    threads.clear();
}

} // namespace

AsyncEngine::AsyncEngine(std::uint32_t senderThreads, std::uint32_t callbackThreads)
    : senderThreads(atLeastOne(senderThreads)), callbackThreads(atLeastOne(callbackThreads))
{
}

AsyncEngine::~AsyncEngine()
{
    try
    {
        // The concrete engine is gone: empty both queues first, so that no thread takes
        // another entry into its send step.
        std::queue<std::unique_ptr<AsyncEngineCommand>> unsent;
        std::queue<std::unique_ptr<AsyncEngineCommand>> uncompleted;
        {
            boost::lock_guard<boost::mutex> lock(sendMutex);
            unsent.swap(sendQueue);
        }
        {
            boost::lock_guard<boost::mutex> lock(callbackMutex);
            uncompleted.swap(callbackQueue);
        }
        sendNotFull.notify_all();
        callbackNotFull.notify_all();
        if (!unsent.empty() || !uncompleted.empty())
        {
            QVK_LOG(WARNING_SEVERITY, "Engine destroyed with "
                                          << unsent.size() + uncompleted.size()
                                          << " commands queued; they are deleted unsent.");
        }
        unsent = {};
        uncompleted = {};
        if (!senders.empty() || !callbacks.empty())
        {
            QVK_LOG(WARNING_SEVERITY,
                    "Engine destroyed while its threads run; stopping them without the stop hook.");
            endThreads();
        }
    }
    catch (...)
    {
        try
        {
            QVK_LOG(WARNING_SEVERITY, "Engine threads could not be ended cleanly.");
        }
        catch (...)
        {
        }
    }
}

bool AsyncEngine::add(std::unique_ptr<AsyncEngineCommand>& entry)
{
    if (!entry)
    {
        return false;
    }
    if (stopping)
    {
        QVK_LOG(WARNING_SEVERITY, "Engine is stopped; the command was not queued.");
        return false;
    }
    // Only one add may win the flag and start the threads.
    bool idle = false;
    if (sendersRunning.compare_exchange_strong(idle, true))
    {
        QVK_LOG(DEBUG_SEVERITY, "Sender and callback threads not created. Doing so now.");
        startThreads();
    }
    {
        boost::unique_lock<boost::mutex> lock(sendMutex);
        // Checked under the lock that stop() clears the flag under: an entry queued here is
        // one the senders still drain.
        while (sendersRunning && sendQueue.size() >= SEND_QUEUE_LIMIT)
        {
            sendNotFull.wait(lock);
        }
        if (!sendersRunning)
        {
            QVK_LOG(WARNING_SEVERITY, "Engine is stopped; the command was not queued.");
            return false;
        }
        sendQueue.push(std::move(entry));
    }
    sendNotEmpty.notify_one();
    return true;
}

void AsyncEngine::startThreads()
{
    callbacksRunning = true;
    onStart();
    for (std::uint32_t index = 0; index < senderThreads; ++index)
    {
        const auto slot = static_cast<std::int32_t>(index);
        {
            boost::lock_guard<boost::mutex> lock(callbackMutex);
            ++sendersAlive;
        }
        try
        {
            senders.push_back(std::make_unique<boost::thread>([this, slot] { ioSender(slot); }));
        }
        catch (...)
        {
            boost::lock_guard<boost::mutex> lock(callbackMutex);
            --sendersAlive;
            throw;
        }
    }
    for (std::uint32_t index = 0; index < callbackThreads; ++index)
    {
        const auto slot = static_cast<std::int32_t>(index);
        callbacks.push_back(std::make_unique<boost::thread>([this, slot] { ioCallback(slot); }));
    }
}

bool AsyncEngine::stop()
{
    stopping = true;
    endThreads();
    onStop();
    return true;
}

void AsyncEngine::endThreads()
{
    EngineThread* self = currentEngineThread;
    if (self != nullptr &&
        (self->engine != this || (!isCallingThread(senders) && !isCallingThread(callbacks))))
    {
        self = nullptr;
    }

    {
        // Cleared under the lock so that a sender between its test and its wait still
        // sees the wake-up.
        boost::lock_guard<boost::mutex> lock(sendMutex);
        sendersRunning = false;
    }
    sendNotEmpty.notify_all();
    if (self != nullptr && self->sender)
    {
        // Leaves with its send step; the other senders drain the queue.
        {
            boost::lock_guard<boost::mutex> lock(callbackMutex);
            --sendersAlive;
        }
        boost::lock_guard<boost::mutex> lock(sendMutex);
        if (senders.size() == 1 && !sendQueue.empty())
        {
            QVK_LOG(WARNING_SEVERITY, "Engine stopped from its only sender thread; "
                                          << sendQueue.size() << " commands stay queued unsent.");
        }
    }
    if (self != nullptr && !self->sender)
    {
        // The senders may need room in the callback queue that this thread would have made:
        // it takes the sent entries over, to complete them once its callback returns.
        boost::unique_lock<boost::mutex> lock(callbackMutex);
        while (sendersAlive > 0 || !callbackQueue.empty())
        {
            if (callbackQueue.empty())
            {
                callbackNotEmpty.wait(lock);
                continue;
            }
            while (!callbackQueue.empty())
            {
                self->leftovers.push_back(std::move(callbackQueue.front()));
                callbackQueue.pop();
            }
            lock.unlock();
            callbackNotFull.notify_all();
            lock.lock();
        }
    }
    joinOthers(senders);

    {
        boost::lock_guard<boost::mutex> lock(callbackMutex);
        callbacksRunning = false;
    }
    callbackNotEmpty.notify_all();
    joinOthers(callbacks);
    if (self != nullptr)
    {
        self->released = true;
    }
}

std::uint32_t AsyncEngine::getSenderThreadCount() const
{
    return senderThreads;
}

std::uint32_t AsyncEngine::getCallbackThreadCount() const
{
    return callbackThreads;
}

void AsyncEngine::setSenderThreadCount(std::uint32_t count)
{
    stop();
    stopping = false;
    senderThreads = atLeastOne(count);
}

void AsyncEngine::setCallbackThreadCount(std::uint32_t count)
{
    stop();
    stopping = false;
    callbackThreads = atLeastOne(count);
}

void AsyncEngine::ioSender(std::int32_t slot)
{
    QVK_LOG(DEBUG_SEVERITY, "I am an IO sender thread and I have started");
    EngineThread self(this, true);
    EngineThreadScope scope(self);
    for (;;)
    {
        std::unique_ptr<AsyncEngineCommand> entry;
        {
            boost::unique_lock<boost::mutex> lock(sendMutex);
            // Once the engine is stopped a sender still takes every entry queued before.
            while (sendQueue.empty() && sendersRunning)
            {
                sendNotEmpty.wait_for(lock, boost::chrono::milliseconds(SENDER_WAIT_MILLISECONDS));
            }
            if (sendQueue.empty())
            {
                break;
            }
            entry = std::move(sendQueue.front());
            sendQueue.pop();
        }
        sendNotFull.notify_one();

        send(slot, entry);
        if (self.released)
        {
            // The send step stopped the engine, whose callback threads are gone.
            QVK_LOG(DEBUG_SEVERITY, "Leaving sender thread: slot " << slot);
            if (entry)
            {
                entry->complete();
            }
            return;
        }
        if (!entry)
        {
            QVK_LOG(WARNING_SEVERITY, "Send step left no entry behind; nothing to complete.");
            continue;
        }

        {
            boost::unique_lock<boost::mutex> lock(callbackMutex);
            while (callbackQueue.size() >= CALLBACK_QUEUE_LIMIT)
            {
                callbackNotFull.wait(lock);
            }
            callbackQueue.push(std::move(entry));
        }
        callbackNotEmpty.notify_one();
    }
    {
        boost::lock_guard<boost::mutex> lock(callbackMutex);
        --sendersAlive;
    }
    // Also wakes a callback thread whose stop() waits for the senders to leave.
    callbackNotEmpty.notify_all();
    sendNotEmpty.notify_all();
    QVK_LOG(DEBUG_SEVERITY, "Leaving sender thread: slot " << slot);
}

void AsyncEngine::ioCallback(std::int32_t slot)
{
    QVK_LOG(DEBUG_SEVERITY, "I am an IO callback thread and I have started");
    EngineThread self(this, false);
    EngineThreadScope scope(self);
    for (;;)
    {
        std::unique_ptr<AsyncEngineCommand> entry;
        {
            boost::unique_lock<boost::mutex> lock(callbackMutex);
            // The senders have left before the flag drops: what is queued then is the rest.
            while (callbackQueue.empty() && callbacksRunning)
            {
                callbackNotEmpty.wait(lock);
            }
            if (callbackQueue.empty())
            {
                break;
            }
            entry = std::move(callbackQueue.front());
            callbackQueue.pop();
        }
        callbackNotFull.notify_one();

        entry->complete();
        entry.reset();
        if (self.released)
        {
            // The callback stopped the engine, which may be deleted by now.
            QVK_LOG(DEBUG_SEVERITY, "Leaving callback thread: slot " << slot);
            for (auto& left : self.leftovers)
            {
                left->complete();
                left.reset();
            }
            return;
        }
    }
    callbackNotEmpty.notify_all();
    QVK_LOG(DEBUG_SEVERITY, "Leaving callback thread: slot " << slot);
}

} // namespace core
} // namespace qvk
