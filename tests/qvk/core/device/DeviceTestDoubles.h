#pragma once

// Small concrete commands, paths, engines and protocol results for the device-layer tests.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "qvk/core/device/AsyncEngine.h"
#include "qvk/core/device/CommandPath.h"
#include "qvk/core/device/ProtocolResult.h"
#include "qvk/core/device/QueueableCommand.h"
#include "qvk/core/xml/XmlObject.h"

namespace qvk_test
{

// Counts the live objects of one test-double class.
struct LiveCounter
{
    std::atomic<int> live{0};
    std::atomic<int> destroyed{0};
};

class TestCommand : public qvk::core::Command
{
public:
    TestCommand(const std::string& set, const std::string& name, const std::string& text = "")
        : Command(set, name), text(text)
    {
    }
    Command* clone() const override { return new TestCommand(*this); }
    std::string toString() const override { return "TestCommand " + getName() + text; }
    std::unique_ptr<qvk::core::xml::XmlObject> toXml() const override
    {
        auto object = std::make_unique<qvk::core::xml::XmlObject>();
        object->attributes["category"] = "command";
        object->attributes["name"] = getName();
        return object;
    }
    std::string text;
};

class TestQueueable : public qvk::core::QueueableCommand
{
public:
    TestQueueable(const std::string& set, const std::string& name, LiveCounter* counter = nullptr)
        : QueueableCommand(set, name), counter(counter)
    {
        count(1);
    }
    TestQueueable(const TestQueueable& other) : QueueableCommand(other), counter(other.counter) { count(1); }
    ~TestQueueable() override
    {
        count(-1);
        if (counter != nullptr)
        {
            ++counter->destroyed;
        }
    }
    TestQueueable* clone() const override { return new TestQueueable(*this); }
    std::string toString() const override { return "TestQueueable " + getName(); }
    std::unique_ptr<qvk::core::xml::XmlObject> toXml() const override
    {
        return std::make_unique<qvk::core::xml::XmlObject>();
    }

private:
    void count(int delta)
    {
        if (counter != nullptr)
        {
            counter->live += delta;
        }
    }
    LiveCounter* counter;
};

class TestProtocolResult : public qvk::core::ProtocolResult
{
public:
    explicit TestProtocolResult(const std::string& text) : text(text) {}
    ProtocolResult* clone() const override { return new TestProtocolResult(*this); }
    std::string toString() const override { return text; }
    std::unique_ptr<qvk::core::xml::XmlObject> toXml() const override
    {
        auto object = std::make_unique<qvk::core::xml::XmlObject>();
        object->attributes["category"] = "protocolResult";
        object->attributes["value"] = text;
        return object;
    }
    std::string text;
};

// A connection that only remembers whether it is open.
class TestConnection : public qvk::core::Connection
{
public:
    qvk::core::Status open() override
    {
        opened = true;
        return qvk::core::Status();
    }
    qvk::core::Status close() override
    {
        opened = false;
        return qvk::core::Status(0, 99, "closed by test");
    }
    bool isOpen() const override { return opened; }
    qvk::core::Status hasPartitions() override { return qvk::core::Status(0, 2, "has"); }
    std::unique_ptr<qvk::core::Connection> clone() const override
    {
        return std::make_unique<TestConnection>();
    }

private:
    bool opened = false;
};

// Records what happens to an engine, in order, and lets a test wait for it.
class EngineLog
{
public:
    void note(const std::string& event)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            events.push_back(event);
        }
        changed.notify_all();
    }

    // True once pred holds for the events; gives up after timeout.
    bool waitFor(const std::function<bool(const std::vector<std::string>&)>& pred,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return pred(events); });
    }

    bool waitForCount(const std::string& prefix, std::size_t count,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        return waitFor([&](const std::vector<std::string>& all) { return countOf(all, prefix) >= count; },
                       timeout);
    }

    std::size_t count(const std::string& prefix)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return countOf(events, prefix);
    }

    std::vector<std::string> snapshot()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }

    static std::size_t countOf(const std::vector<std::string>& all, const std::string& prefix)
    {
        std::size_t found = 0;
        for (const auto& event : all)
        {
            found += event.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        }
        return found;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
};

// A gate that holds threads until it is opened; it opens itself when destroyed.
class Gate
{
public:
    explicit Gate(bool open = true) : isOpen(open) {}
    ~Gate() { open(); }
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            isOpen = true;
        }
        changed.notify_all();
    }
    void close()
    {
        std::lock_guard<std::mutex> lock(mutex);
        isOpen = false;
    }
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return isOpen; });
    }
    // False when the gate stayed closed for the whole timeout.
    bool passWithin(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, [this] { return isOpen; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool isOpen;
};

// An engine whose hooks and send step write to an EngineLog: "start", "stop" and
// "send <slot> <leading value>". The optional action runs inside the send step.
// It leaves stopping to its owner, so that the tests see what the base class does alone.
class TestEngine : public qvk::core::AsyncEngine
{
public:
    using SendAction = std::function<void(std::int32_t, std::unique_ptr<qvk::core::AsyncEngineCommand>&)>;

    TestEngine(std::uint32_t senders, std::uint32_t callbacks, std::shared_ptr<EngineLog> log,
               SendAction action = nullptr)
        : AsyncEngine(senders, callbacks), log(std::move(log)), action(std::move(action))
    {
    }
    AsyncEngine* clone() const override
    {
        return new TestEngine(getSenderThreadCount(), getCallbackThreadCount(), log, action);
    }

    std::shared_ptr<EngineLog> log;

protected:
    bool onStart() override
    {
        log->note("start");
        return true;
    }
    bool onStop() override
    {
        log->note("stop");
        return true;
    }
    void send(std::int32_t slot, std::unique_ptr<qvk::core::AsyncEngineCommand>& entry) override
    {
        // Without an action the step touches nothing of the engine once it has noted the send,
        // so a test may destroy the engine as soon as it has seen the note.
        const bool hasAction = static_cast<bool>(action);
        log->note("send " + std::to_string(slot) + " " + std::to_string(entry->getLeadingValue()));
        if (hasAction)
        {
            action(slot, entry);
        }
    }

private:
    SendAction action;
};

// A command path that runs nothing; execute answers the status it was given.
class TestPath : public qvk::core::CommandPath
{
public:
    TestPath(const std::shared_ptr<qvk::core::Connection>& connection, const std::string& name)
        : CommandPath(connection, name)
    {
    }
    CommandPath* clone() const override { return new TestPath(*this); }
    qvk::core::CommandResult execute(qvk::core::Command& command, qvk::core::Payload& input,
                                     qvk::core::Device&) override
    {
        qvk::core::CommandResult result;
        result.setCommand(command);
        result.setInputPayload(input);
        return result;
    }
    bool checkDevice(qvk::core::Device&) override { return true; }
};

} // namespace qvk_test
