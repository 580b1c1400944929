/*
 * Builds the device list from a scan and answers lookups on it. A scan passes one growing list
 * through the finders and then the extensions, takes over the devices, sorts them, optionally
 * refreshes their status and writes each position into the Index attribute. GetDevice turns an
 * identifier's text into the form a specific lookup expects and hands over to it; those lookups
 * walk the list in order and return the first match. Index is stored on the device and not derived
 * from its position, so code that changes the list has to renumber it for lookups by index to stay
 * right.
 */
#include "qvk/core/device/DeviceManager.h"

#include <algorithm>
#include <limits>

#include "qvk/core/Bytes.h"
#include "qvk/core/GlobalLogging.h"
#include "qvk/core/Strings.h"
#include "qvk/core/device/AttributeValues.h"
#include "qvk/core/device/PartitionProperties.h"
#include "qvk/core/xml/XmlConstants.h"
#include "qvk/features/DeviceProperties.h"

namespace qvk
{
namespace core
{

namespace
{

const int DEBUG_SEVERITY = 1;
const int INFO_SEVERITY = 2;
const std::size_t SAS_ADDRESS_SIZE = 8;
const char* const DEVICE_INTERFACE_PREFIX = "\\\\?\\";

using attribute_values::readFlag;
using attribute_values::readInt32;
using attribute_values::readText;

std::int32_t indexOf(const Device& device)
{
    // The default of -1 lies outside the numbers given out, which start at 0, so a device without
    // an Index does not pass for the first one.
    return readInt32(device.getAttributes(), properties::Index(), -1);
}

// Devices outside a RAID first, each group in ascending device-path order.
bool deviceOrder(const std::shared_ptr<Device>& a, const std::shared_ptr<Device>& b)
{
    const bool raidA = readFlag(a->getAttributes(), properties::RAIDMember());
    const bool raidB = readFlag(b->getAttributes(), properties::RAIDMember());
    // The RAID flag decides before the path does. When the flags differ, a sorts first exactly
    // when it is the one outside a RAID.
    if (raidA != raidB)
    {
        return !raidA;
    }
    // Paths compare as text, not by number, so a path ending in 10 sorts before one that is
    // otherwise equal and ends in 2. Equal paths give false both ways, as a sort predicate must.
    return readText(a->getAttributes(), properties::DevicePath()) <
           readText(b->getAttributes(), properties::DevicePath());
}

bool hasPartitionPath(const Device& device, const std::string& path)
{
    for (const auto& partition : device.getPartitions())
    {
        // The comparison is exact, including letter case and any trailing separator.
        if (readText(partition.getAttributes(), partition::properties::Path()) == path)
        {
            return true;
        }
    }
    return false;
}

// A device interface path ("\\?\" + instance path with '#' between its parts +
// "#{class}") becomes the upper-case instance path; other texts are only upper-cased.
// False when the text is too short to name a device.
bool normaliseDriveId(std::string& text)
{
    const bool interfacePath = strings::contains(text, DEVICE_INTERFACE_PREFIX, true);
    if (interfacePath)
    {
        std::replace(text.begin(), text.end(), '#', '\\');
    }
    // Four is the length of the interface prefix, so the erase below leaves at least one
    // character.
    if (text.size() <= 4)
    {
        return false;
    }
    if (interfacePath)
    {
        text.erase(0, 4);
        const std::string::size_type brace = text.rfind('{');
        // The cut starts one character before the brace to take the separator along; a brace at
        // position 0 has none, and brace - 1 would wrap around.
        if (brace != std::string::npos && brace > 0)
        {
            text.erase(brace - 1);
        }
    }
    for (char& character : text)
    {
        // Changes ASCII letters alone, so the result does not depend on the locale.
        if (character >= 'a' && character <= 'z')
        {
            character = static_cast<char>(character - 'a' + 'A');
        }
    }
    return true;
}

// An Index or CSMI port text: decimal digits only, at least one, with a value that a
// signed 32-bit number holds. Anything else (a sign, blanks, hexadecimal, a larger
// value) names no device.
bool readIndexText(const std::string& text, std::int32_t& value)
{
    if (text.empty())
    {
        return false;
    }
    // Wider than the result so the check can follow the arithmetic: number is at most 2147483647
    // before each step, and ten times that plus a digit still fits. Thus 2147483648 is refused at
    // its last digit, while 007 gives 7.
    std::int64_t number = 0;
    for (const char character : text)
    {
        if (character < '0' || character > '9')
        {
            return false;
        }
        number = number * 10 + (character - '0');
        if (number > std::numeric_limits<std::int32_t>::max())
        {
            return false;
        }
    }
    // Written on success alone; a refused text leaves the caller's variable as it was.
    value = static_cast<std::int32_t>(number);
    return true;
}

// A CSMI SAS address text: 1 to 16 hexadecimal digits of either case, no prefix, no blanks.
bool readSasAddressText(const std::string& text, std::uint64_t& value)
{
    // The prefix makes the kit's hexadecimal check refuse a prefix of the text's own.
    const std::string prefixed = "0x" + text;
    // Two digits per byte allow 16 digits for the 8-byte address, which also keeps the value
    // within 64 bits. The emptiness test looks at the text itself, as the prefixed string is never
    // empty.
    if (text.empty() || text.size() > 2 * SAS_ADDRESS_SIZE || !strings::isHex(prefixed))
    {
        return false;
    }
    value = strings::hexToUint64(prefixed);
    return true;
}

// Shared by the lookups. List order decides between several matches, and match receives a
// reference, so the list must hold no empty handles.
template <typename Match>
std::shared_ptr<Device> firstDevice(const std::vector<std::shared_ptr<Device>>& devices, Match match)
{
    for (const auto& device : devices)
    {
        if (match(*device))
        {
            return device;
        }
    }
    return nullptr;
}

// Removes the first entry of that name before adding the clone, so names stay unique among entries
// added this way. A replaced finder loses its place and runs last in its group at the next scan.
template <typename Finder>
void replaceByName(std::vector<std::shared_ptr<Finder>>& list, const Finder& finder)
{
    const std::string name = finder.getName();
    const auto same =
        std::find_if(list.begin(), list.end(),
                     [&](const std::shared_ptr<Finder>& held) { return held->getName() == name; });
    if (same != list.end())
    {
        list.erase(same);
    }
    list.push_back(std::shared_ptr<Finder>(finder.clone()));
}

template <typename Finder>
std::shared_ptr<Finder> findByName(const std::vector<std::shared_ptr<Finder>>& list, const std::string& name)
{
    for (const auto& held : list)
    {
        if (held->getName() == name)
        {
            return held;
        }
    }
    return nullptr;
}

} // namespace

DeviceManager::DeviceManager() = default;

std::vector<std::shared_ptr<DeviceFinder>>& DeviceManager::getFinders()
{
    return finders;
}

std::vector<std::shared_ptr<DeviceFinderExtension>>& DeviceManager::getFinderExtensions()
{
    return finderExtensions;
}

std::vector<std::shared_ptr<Device>>& DeviceManager::getDevices()
{
    return devices;
}

const std::vector<std::shared_ptr<Device>>& DeviceManager::getDevices() const
{
    return devices;
}

void DeviceManager::setEvaluateHealth(bool evaluate)
{
    evaluateHealth = evaluate;
}

void DeviceManager::addFinder(const DeviceFinder& finder)
{
    replaceByName(finders, finder);
}

void DeviceManager::addFinderExtension(const DeviceFinderExtension& extension)
{
    replaceByName(finderExtensions, extension);
}

std::shared_ptr<DeviceFinder> DeviceManager::getFinder(const std::string& name) const
{
    return findByName(finders, name);
}

std::shared_ptr<DeviceFinderExtension> DeviceManager::getFinderExtension(const std::string& name) const
{
    return findByName(finderExtensions, name);
}

void DeviceManager::addProductIdentifier(const ProductIdentifier& identifier)
{
    productFilter.push_back(std::shared_ptr<ProductIdentifier>(identifier.clone()));
}

// The copy brings along the attributes of its source, Index included, so two devices can carry the
// same number until the list is renumbered; lookups then return the earlier one.
void DeviceManager::addDevice(const Device& device)
{
    devices.push_back(std::make_shared<Device>(device));
}

bool DeviceManager::removeDevice(const std::shared_ptr<Device>& device)
{
    if (devices.empty())
    {
        return false;
    }
    // Compares handles, not contents: a copy of a listed device does not match.
    const auto same = std::find(devices.begin(), devices.end(), device);
    const bool removed = same != devices.end();
    if (removed)
    {
        devices.erase(same);
    }
    // Runs even when nothing was removed, so devices appended by addDevice get their numbers here
    // too.
    renumber();
    return removed;
}

bool DeviceManager::removeDevice(std::int32_t index)
{
    if (devices.empty())
    {
        return false;
    }
    // Matches the stored Index, not the position. The rest move up afterwards: with 0, 1 and 2
    // listed, removing 1 turns the former 2 into 1, so a caller removing several should start with
    // the highest.
    const auto same =
        std::find_if(devices.begin(), devices.end(),
                     [index](const std::shared_ptr<Device>& held) { return indexOf(*held) == index; });
    const bool removed = same != devices.end();
    if (removed)
    {
        devices.erase(same);
    }
    renumber();
    return removed;
}

void DeviceManager::scan()
{
    // Devices of the previous scan leave the registry at once. Handles held by callers stay
    // usable, but refer to devices that are no longer listed.
    devices.clear();
    std::vector<std::unique_ptr<Device>> found;
    for (const auto& finder : finders)
    {
        // Replaces whatever filter the finder held, so a filter set directly on a finder does not
        // last beyond this point; use addProductIdentifier instead.
        finder->getProductFilter() = productFilter;
        finder->find(found);
    }
    for (const auto& extension : finderExtensions)
    {
        extension->getProductFilter() = productFilter;
        // Receives the same list the finders filled, which lets an extension look at their devices
        // before adding its own.
        extension->find(found);
    }
    for (auto& device : found)
    {
        // A finder is to append devices only; an empty entry is skipped rather than trusted.
        if (device)
        {
            devices.push_back(std::shared_ptr<Device>(std::move(device)));
        }
    }
    if (devices.empty())
    {
        return;
    }
    // Stable: devices whose keys tie keep the finder order, so a rescan gives the same numbers.
    std::stable_sort(devices.begin(), devices.end(), deviceOrder);
    for (std::size_t i = 0; i < devices.size(); ++i)
    {
        Device& device = *devices[i];
        // The refresh comes after the sort, so attributes it changes do not affect the order of
        // this scan. With the switch off, which is the default, the scan does not compute the
        // status or the physical size.
        if (evaluateHealth)
        {
            device.refreshStatus();
        }
        // Written after the refresh, so the number given here stands even if an identifier touched
        // the same attribute.
        device.setAttribute(Attribute(properties::Index(), static_cast<std::int32_t>(i)));

        QVK_LOG(INFO_SEVERITY, "Device " << i);
        for (const auto& entry : device.getAttributes())
        {
            QVK_LOG(INFO_SEVERITY, entry.second.getDisplayName() << " = " << entry.second.getValueAsString());
        }
        for (const auto& partition : device.getPartitions())
        {
            QVK_LOG(INFO_SEVERITY,
                    "Partition: " << readText(partition.getAttributes(), partition::properties::Path()));
        }
        for (const auto& entry : device.getCommandSets())
        {
            QVK_LOG(INFO_SEVERITY,
                    "Command Set = " << entry.first << " supported by Command Path = " << entry.second);
        }
        for (const auto& entry : device.getCommandPaths())
        {
            QVK_LOG(INFO_SEVERITY, "Command Path: " << entry.first);
        }
    }
}

std::shared_ptr<Device> DeviceManager::GetDevice(const Attribute& identifier) const
{
    const std::string kind = identifier.getName();
    const Payload& value = identifier.getValue();
    // Drops the last byte of the value, the terminator of a stored string: three bytes holding 1,
    // 2 and a zero give the text 12. An empty value is handled apart because its size minus 1
    // would wrap around.
    const std::string text =
        value.getSize() == 0 || value.getData() == nullptr
            ? std::string()
            : std::string(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);

    if (kind == xml::identifiers::Index)
    {
        std::int32_t index = 0;
        return readIndexText(text, index) ? getDeviceByIndex(index) : nullptr;
    }
    if (kind == xml::identifiers::SerialNumber)
    {
        return getDeviceBySerialNumber(text);
    }
    if (kind == xml::identifiers::CSMIIdentifier)
    {
        const std::vector<std::string> pieces = strings::split(text, ",");
        // Exactly two pieces are expected, the port and then the address, as in
        // 1,5000c500a1b2c3d4.
        if (pieces.size() != 2)
        {
            QVK_LOG(DEBUG_SEVERITY,
                    "Failed to split passed in CSMI string into the two recognized identifiers");
            return nullptr;
        }
        std::int32_t port = 0;
        std::uint64_t address = 0;
        if (!readIndexText(pieces[0], port) || !readSasAddressText(pieces[1], address))
        {
            return nullptr;
        }
        // getDeviceByCSMI compares with the number as read from the attribute's raw bytes, so the
        // address is swapped from its written order first. Code calling that lookup directly has
        // to pass the swapped value.
        return getDeviceByCSMI(port, bytes::swap64(address));
    }
    if (kind == xml::identifiers::DriveId)
    {
        return getDeviceByDriveId(text);
    }
    if (kind == xml::identifiers::DriveLetter)
    {
        return getDeviceByDriveLetter(text);
    }
    if (kind == xml::identifiers::Path)
    {
        return getDeviceByPath(text);
    }
    // An unknown kind is treated like an identifier that matches no device.
    return nullptr;
}

std::shared_ptr<Device> DeviceManager::getDeviceByIndex(std::int32_t index) const
{
    return firstDevice(devices, [index](const Device& device) { return indexOf(device) == index; });
}

std::shared_ptr<Device> DeviceManager::getDeviceBySerialNumber(const std::string& serialNumber) const
{
    return firstDevice(devices,
                       [&](const Device& device)
                       {
                           return strings::equals(
                               readText(device.getAttributes(), properties::SerialNumber()), serialNumber,
                               true);
                       });
}

std::shared_ptr<Device> DeviceManager::getDeviceByCSMI(std::int32_t port, std::uint64_t sasAddress) const
{
    return firstDevice(devices,
                       [&](const Device& device)
                       {
                           // The cheap tests come first. A device without a port number reads as
                           // -1 and so cannot match a port that came through GetDevice, which is 0
                           // or more.
                           if (!readFlag(device.getAttributes(), properties::CSMI()) ||
                               readInt32(device.getAttributes(), properties::SCSIPortNumber(), -1) != port)
                           {
                               return false;
                           }
                           // Keeps a local copy of the attribute, since the payload reference
                           // below points into it.
                           const Attribute address = device.getAttribute(properties::SASAddress());
                           const Payload& bytes = address.getValue();
                           // Size and pointer are checked before the read, so a missing or
                           // odd-sized address fails to match instead of being read past its end.
                           return bytes.getSize() == SAS_ADDRESS_SIZE && bytes.getData() != nullptr &&
                                  bytes::readU64(bytes.getData(), 0) == sasAddress;
                       });
}

std::shared_ptr<Device> DeviceManager::getDeviceByDriveId(const std::string& driveId) const
{
    std::string normalised = driveId;
    if (!normaliseDriveId(normalised))
    {
        return nullptr;
    }
    // Just the argument was brought to upper case; the stored PNP string is compared as it is and
    // has to be in that form to match.
    return firstDevice(devices, [&](const Device& device)
                       { return readText(device.getAttributes(), properties::PNPString()) == normalised; });
}

std::shared_ptr<Device> DeviceManager::getDeviceByDriveLetter(const std::string& driveLetter) const
{
    return firstDevice(devices, [&](const Device& device) { return hasPartitionPath(device, driveLetter); });
}

std::shared_ptr<Device> DeviceManager::getDeviceByPath(const std::string& path) const
{
    return firstDevice(
        devices, [&](const Device& device)
        { return strings::equals(readText(device.getAttributes(), properties::DevicePath()), path, true); });
}

std::shared_ptr<Device> DeviceManager::getDeviceByPartition(const std::string& partitionPath,
                                                            const std::string& serialNumber) const
{
    // The serial number selects the device and the partition path merely confirms it: if the first
    // device with that serial lacks the partition, no other device is tried.
    const auto device = getDeviceBySerialNumber(serialNumber);
    if (device && hasPartitionPath(*device, partitionPath))
    {
        return device;
    }
    return nullptr;
}

// Restores the rule that Index equals the position in the list. It does not sort, so appended
// devices keep their place at the end until the next scan.
void DeviceManager::renumber()
{
    for (std::size_t i = 0; i < devices.size(); ++i)
    {
        devices[i]->setAttribute(Attribute(properties::Index(), static_cast<std::int32_t>(i)));
    }
}

} // namespace core
} // namespace qvk
