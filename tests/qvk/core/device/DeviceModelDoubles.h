#pragma once

// Small concrete paths, connections, identifiers and finders for the device and
// device-manager tests.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "qvk/core/device/CommandPath.h"
#include "qvk/core/device/Device.h"
#include "qvk/core/device/DeviceFinder.h"
#include "qvk/core/device/DeviceFinderExtension.h"
#include "qvk/core/device/ProductIdentifier.h"
#include "qvk/core/device/ProtocolIdentifier.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk_test
{

using Events = std::shared_ptr<std::vector<std::string>>;

inline Events newEvents()
{
    return std::make_shared<std::vector<std::string>>();
}

// A connection whose partition answer is set by the test.
class PartitionConnection : public qvk::core::Connection
{
public:
    explicit PartitionConnection(const qvk::core::Status& answer) : answer(answer) {}
    qvk::core::Status open() override { return qvk::core::Status(); }
    qvk::core::Status close() override { return qvk::core::Status(); }
    bool isOpen() const override { return false; }
    qvk::core::Status hasPartitions() override
    {
        ++asked;
        return answer;
    }
    std::unique_ptr<qvk::core::Connection> clone() const override
    {
        return std::make_unique<PartitionConnection>(answer);
    }
    qvk::core::Status answer;
    int asked = 0;
};

// A path that answers checkDevice as told, notes each call in events and runs a
// command by answering the status it was given, with the command and input.
class ScriptedPath : public qvk::core::CommandPath
{
public:
    ScriptedPath(const std::string& name, Events events = newEvents(), bool accepts = true,
                 std::shared_ptr<qvk::core::Connection> connection = nullptr)
        : CommandPath(connection, name), events(std::move(events)), accepts(accepts)
    {
    }
    ScriptedPath(const ScriptedPath& other)
        : CommandPath(other), events(other.events), accepts(other.accepts), answer(other.answer)
    {
    }
    CommandPath* clone() const override { return new ScriptedPath(*this); }
    qvk::core::CommandResult execute(qvk::core::Command& command, qvk::core::Payload& input,
                                     qvk::core::Device& device) override
    {
        events->push_back("execute " + getName() + " " + command.getName());
        lastDevice = &device;
        qvk::core::CommandResult result;
        result.setCommand(command);
        result.setInputPayload(input);
        result.setStatus(answer);
        return result;
    }
    bool checkDevice(qvk::core::Device&) override
    {
        events->push_back("check " + getName());
        return accepts;
    }

    Events events;
    bool accepts;
    qvk::core::Status answer{0, 0, "ran"};
    qvk::core::Device* lastDevice = nullptr;
};

// Identifiers that note their calls and may set one attribute on the device.
template <typename Base> class NotingIdentifier : public Base
{
public:
    NotingIdentifier(std::string label, Events events) : label(std::move(label)), events(std::move(events)) {}
    qvk::core::Status identify(qvk::core::Device& device) override
    {
        events->push_back(label);
        if (!effect.getName().empty())
        {
            device.setAttribute(effect);
        }
        return qvk::core::Status(0, 99, "ignored");
    }
    Base* clone() const override { return new NotingIdentifier(*this); }

    std::string label;
    Events events;
    qvk::core::Attribute effect;
};

using NotingProtocol = NotingIdentifier<qvk::core::ProtocolIdentifier>;
using NotingProduct = NotingIdentifier<qvk::core::ProductIdentifier>;

// A device with a device path, a serial number and, optionally, RAID membership.
inline std::unique_ptr<qvk::core::Device> makeDevice(const std::string& path, const std::string& serial = "",
                                                     bool raid = false)
{
    namespace p = qvk::core::properties;
    auto device = std::make_unique<qvk::core::Device>();
    device->setAttribute(qvk::core::Attribute(p::DevicePath(), path));
    if (!serial.empty())
    {
        device->setAttribute(qvk::core::Attribute(p::SerialNumber(), serial));
    }
    if (raid)
    {
        device->setAttribute(qvk::core::Attribute(p::RAIDMember(), true));
    }
    return device;
}

// Finders that note each call with the list size and filter size they saw and
// append copies of their devices.
template <typename Base> class ListFinder : public Base
{
public:
    ListFinder(const std::string& name, Events events, std::vector<std::string> paths = {})
        : Base(name), events(std::move(events)), paths(std::move(paths))
    {
    }
    ListFinder(const ListFinder& other)
        : Base(other), events(other.events), paths(other.paths), raid(other.raid)
    {
    }
    void find(std::vector<std::unique_ptr<qvk::core::Device>>& devices) override
    {
        events->push_back(this->getName() + " saw " + std::to_string(devices.size()) + " devices, " +
                          std::to_string(this->getProductFilter().size()) + " products");
        for (const auto& path : paths)
        {
            devices.push_back(makeDevice(path, "SN-" + path, raid.count(path) != 0));
        }
    }
    Base* clone() const override { return new ListFinder(*this); }

    Events events;
    std::vector<std::string> paths;
    std::set<std::string> raid;
};

using TestFinder = ListFinder<qvk::core::DeviceFinder>;
using TestExtension = ListFinder<qvk::core::DeviceFinderExtension>;

} // namespace qvk_test
