#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qvk/core/Attribute.h"
#include "qvk/core/device/Device.h"
#include "qvk/core/device/DeviceFinder.h"
#include "qvk/core/device/DeviceFinderExtension.h"
#include "qvk/core/device/ProductIdentifier.h"

namespace qvk
{
namespace core
{

// The registry of devices: asks its finders and then its finder extensions for
// the devices they see, orders and numbers them ("Index") and looks them up by
// identifier. No lock: callers serialise scans, changes and lookups.
class DeviceManager
{
public:
    DeviceManager();

    std::vector<std::shared_ptr<DeviceFinder>>& getFinders();
    std::vector<std::shared_ptr<DeviceFinderExtension>>& getFinderExtensions();
    std::vector<std::shared_ptr<Device>>& getDevices();
    const std::vector<std::shared_ptr<Device>>& getDevices() const;
    void setEvaluateHealth(bool evaluate);

    // Stores a clone; a finder of the same name is replaced and the clone goes to the end.
    void addFinder(const DeviceFinder& finder);
    void addFinderExtension(const DeviceFinderExtension& extension);
    std::shared_ptr<DeviceFinder> getFinder(const std::string& name) const;
    std::shared_ptr<DeviceFinderExtension> getFinderExtension(const std::string& name) const;
    void addProductIdentifier(const ProductIdentifier& identifier);

    // Appends a copy; neither numbered nor sorted.
    void addDevice(const Device& device);
    // Remove the first matching device, then number the rest from 0.
    bool removeDevice(const std::shared_ptr<Device>& device);
    bool removeDevice(std::int32_t index);

    // Replaces the device list with what the finders and extensions find, sorted
    // (devices outside a RAID first, then by device path; ties keep the finder order)
    // and numbered.
    void scan();

    // The device an identifier names; its name is the kind (xml::identifiers),
    // its string value the text. Empty when none matches. An Index, and the port of a
    // CSMI identifier, are decimal digits only with a value of at most 2147483647; the
    // SAS address of a CSMI identifier is 1 to 16 hexadecimal digits without a prefix.
    std::shared_ptr<Device> GetDevice(const Attribute& identifier) const;
    std::shared_ptr<Device> getDeviceByIndex(std::int32_t index) const;
    std::shared_ptr<Device> getDeviceBySerialNumber(const std::string& serialNumber) const;
    std::shared_ptr<Device> getDeviceByCSMI(std::int32_t port, std::uint64_t sasAddress) const;
    std::shared_ptr<Device> getDeviceByDriveId(const std::string& driveId) const;
    std::shared_ptr<Device> getDeviceByDriveLetter(const std::string& driveLetter) const;
    std::shared_ptr<Device> getDeviceByPath(const std::string& path) const;
    std::shared_ptr<Device> getDeviceByPartition(const std::string& partitionPath,
                                                 const std::string& serialNumber) const;

private:
    void renumber();

    std::vector<std::shared_ptr<DeviceFinder>> finders;
    std::vector<std::shared_ptr<DeviceFinderExtension>> finderExtensions;
    std::vector<std::shared_ptr<ProductIdentifier>> productFilter;
    std::vector<std::shared_ptr<Device>> devices;
    bool evaluateHealth = false;
};

} // namespace core
} // namespace qvk
