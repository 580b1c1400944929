#include "qvk/core/device/AsyncEngine.h"

#include <utility>

#include <boost/date_time/posix_time/posix_time_types.hpp>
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

std::uint32_t atLeastOne(std::uint32_t count)
{
    return count == 0 ? 1 : count;
}

} // namespace

AsyncEngine::AsyncEngine(std::uint32_t senderThreads, std::uint32_t callbackThreads)
    : senderThreads(atLeastOne(senderThreads)), callbackThreads(atLeastOne(callbackThreads))
{
}

AsyncEngine::~AsyncEngine()
{
    // The owner stops the engine first. Should it not have, the threads are still
    // ended here so that none outlives the queues and locks it works on.
    if (!senders.empty() || !callbacks.empty())
    {
        QVK_LOG(4, "Engine destroyed while its threads run; stopping them without the stop hook.");
        joinThreads();
    }
}

void AsyncEngine::add(std::unique_ptr<AsyncEngineCommand>& entry)
{
    if (!entry)
    {
        return;
    }
    // Only one add may win the flag and start the threads.
    bool idle = false;
    if (!stopping && sendersRunning.compare_exchange_strong(idle, true))
    {
        QVK_LOG(DEBUG_SEVERITY, "Sender and callback threads not created. Doing so now.");
        startThreads();
    }
    {
        boost::unique_lock<boost::mutex> lock(sendMutex);
        while (sendQueue.size() >= SEND_QUEUE_LIMIT)
        {
            if (!sendersRunning)
            {
                // Stopped: no sender will ever make room.
                QVK_LOG(4, "Engine is stopped and its send queue is full; the command was not queued.");
                return;
            }
            sendNotFull.wait(lock);
        }
        sendQueue.push(std::move(entry));
    }
    sendNotEmpty.notify_one();
}

void AsyncEngine::startThreads()
{
    callbacksRunning = true;
    onStart();
    for (std::uint32_t index = 0; index < senderThreads; ++index)
    {
        const auto slot = static_cast<std::int32_t>(index);
        senders.push_back(std::make_unique<boost::thread>([this, slot] { ioSender(slot); }));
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
    joinThreads();
    onStop();
    return true;
}

void AsyncEngine::joinThreads()
{
    {
        // Cleared under the lock so that a sender between its test and its wait still
        // sees the wake-up.
        boost::lock_guard<boost::mutex> lock(sendMutex);
        sendersRunning = false;
    }
    sendNotEmpty.notify_all();
    for (auto& thread : senders)
    {
        thread->join();
    }
    senders.clear();

    {
        boost::lock_guard<boost::mutex> lock(callbackMutex);
        callbacksRunning = false;
    }
    callbackNotEmpty.notify_all();
    for (auto& thread : callbacks)
    {
        thread->join();
    }
    callbacks.clear();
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
    bool more = true;
    while (sendersRunning || more)
    {
        std::unique_ptr<AsyncEngineCommand> entry;
        {
            boost::unique_lock<boost::mutex> lock(sendMutex);
            bool take = false;
            for (;;)
            {
                if (!sendQueue.empty())
                {
                    more = true;
                    take = true;
                    break;
                }
                if (!sendersRunning)
                {
                    more = false;
                    break;
                }
                const boost::posix_time::ptime deadline =
                    boost::posix_time::microsec_clock::universal_time() +
                    boost::posix_time::milliseconds(SENDER_WAIT_MILLISECONDS);
                sendNotEmpty.timed_wait(lock, deadline);
                if (!sendersRunning)
                {
                    // The last entry this thread takes, if there is one.
                    more = false;
                    take = !sendQueue.empty();
                    break;
                }
            }
            if (!take)
            {
                continue;
            }
            entry = std::move(sendQueue.front());
            sendQueue.pop();
        }
        sendNotFull.notify_one();

        send(slot, entry);
        if (!entry)
        {
            QVK_LOG(4, "Send step left no entry behind; nothing to complete.");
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
    sendNotEmpty.notify_all();
    QVK_LOG(DEBUG_SEVERITY, "Leaving sender thread: slot " << slot);
}

void AsyncEngine::ioCallback(std::int32_t slot)
{
    QVK_LOG(DEBUG_SEVERITY, "I am an IO callback thread and I have started");
    bool more = true;
    while (callbacksRunning || more)
    {
        std::unique_ptr<AsyncEngineCommand> entry;
        {
            boost::unique_lock<boost::mutex> lock(callbackMutex);
            bool take = false;
            for (;;)
            {
                if (!callbackQueue.empty())
                {
                    more = true;
                    take = true;
                    break;
                }
                if (!callbacksRunning)
                {
                    more = false;
                    break;
                }
                callbackNotEmpty.wait(lock);
                if (!callbacksRunning)
                {
                    more = false;
                    take = !callbackQueue.empty();
                    break;
                }
            }
            if (!take)
            {
                continue;
            }
            entry = std::move(callbackQueue.front());
            callbackQueue.pop();
        }
        callbackNotFull.notify_one();

        entry->complete();
        entry.reset();
    }
    callbackNotEmpty.notify_all();
    QVK_LOG(DEBUG_SEVERITY, "Leaving callback thread: slot " << slot);
}

} // namespace core
} // namespace qvk
