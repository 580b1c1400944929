#pragma once

#include <cstdint>
#include <deque>

#include <boost/thread/mutex.hpp>

#include "qvk/core/device/CommandResult.h"

namespace qvk
{
namespace core
{

// The most recent command results of a device, oldest first, never more than the
// bound. Every operation locks the history's own mutex.
class CommandHistory
{
public:
    // Keeps one result.
    CommandHistory();
    CommandHistory(const CommandHistory& other);
    CommandHistory& operator=(const CommandHistory& other);
    ~CommandHistory();

    std::int32_t size() const;
    std::int32_t getMaxSize() const;
    // Drops the oldest results until at most count remain; a negative count counts as 0.
    void setMaxSize(std::int32_t count);
    // Stores a copy as the newest result, dropping the oldest when the history is full;
    // stores nothing while the bound is 0.
    void add(const CommandResult& result);
    // Copies of the oldest and the newest result; an empty history throws the core
    // status "Device's command history is empty.".
    CommandResult front() const;
    CommandResult back() const;
    // Removes the oldest result, if any.
    void pop();
    void clear();

private:
    std::int32_t maxSize = 0;
    std::deque<CommandResult> results;
    mutable boost::mutex mutex;
};

} // namespace core
} // namespace qvk
