/*
 * Keeps a bounded queue of command results: add() appends at the back, and both add() and
 * setMaxSize() discard from the front to hold the bound. Results go in and come out as copies, so
 * a caller never holds a reference into the queue after the lock is released.
 */
#include "qvk/core/device/CommandHistory.h"

#include <utility>

#include <boost/thread/lock_guard.hpp>

#include "qvk/core/statuses/CoreStatuses.h"

namespace qvk
{
namespace core
{

namespace
{
using Lock = boost::lock_guard<boost::mutex>;
}

CommandHistory::CommandHistory()
{
    setMaxSize(1);
}

CommandHistory::CommandHistory(const CommandHistory& other)
{
    Lock lock(other.mutex);
    maxSize = other.maxSize;
    results = other.results;
}

CommandHistory& CommandHistory::operator=(const CommandHistory& other)
{
    if (&other == this)
    {
        return *this;
    }
    // The other history is copied under its own lock and stored under this one's, never holding
    // both, so two threads assigning a pair of histories to each other cannot deadlock.
    std::int32_t otherMaxSize = 0;
    std::deque<CommandResult> otherResults;
    {
        Lock lock(other.mutex);
        otherMaxSize = other.maxSize;
        otherResults = other.results;
    }
    Lock lock(mutex);
    maxSize = otherMaxSize;
    // The old results move into the local queue, which outlives the lock, so they are destroyed
    // after the mutex is released.
    results.swap(otherResults);
    return *this;
}

CommandHistory::~CommandHistory() = default;

std::int32_t CommandHistory::size() const
{
    Lock lock(mutex);
    return static_cast<std::int32_t>(results.size());
}

std::int32_t CommandHistory::getMaxSize() const
{
    Lock lock(mutex);
    return maxSize;
}

void CommandHistory::setMaxSize(std::int32_t count)
{
    Lock lock(mutex);
    maxSize = count < 0 ? 0 : count;
    while (results.size() > static_cast<std::size_t>(maxSize))
    {
        results.pop_front();
    }
}

void CommandHistory::add(const CommandResult& result)
{
    Lock lock(mutex);
    // With a bound of 0 the loop below would never end its test and would pop from an empty queue.
    if (maxSize <= 0)
    {
        return;
    }
    // Makes room first: with a bound of 3 and 3 results held, one is dropped and the new one
    // brings the count back to 3.
    while (results.size() >= static_cast<std::size_t>(maxSize))
    {
        results.pop_front();
    }
    results.push_back(result);
}

CommandResult CommandHistory::front() const
{
    Lock lock(mutex);
    if (results.empty())
    {
        throw statuses::commandHistoryEmpty();
    }
    return results.front();
}

CommandResult CommandHistory::back() const
{
    Lock lock(mutex);
    if (results.empty())
    {
        throw statuses::commandHistoryEmpty();
    }
    return results.back();
}

void CommandHistory::pop()
{
    Lock lock(mutex);
    if (!results.empty())
    {
        results.pop_front();
    }
}

void CommandHistory::clear()
{
    Lock lock(mutex);
    results.clear();
}

} // namespace core
} // namespace qvk
