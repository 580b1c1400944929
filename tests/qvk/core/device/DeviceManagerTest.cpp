#include <gtest/gtest.h>

#include <algorithm>

#include "qvk/core/device/AttributeValues.h"
#include "qvk/core/device/DeviceManager.h"
#include "qvk/core/device/PartitionProperties.h"
#include "qvk/core/xml/XmlConstants.h"
#include "qvk/features/DeviceProperties.h"
#include "support/LogCapture.h"
#include "tests/qvk/core/device/DeviceModelDoubles.h"

using qvk::core::Attribute;
using qvk::core::Device;
using qvk::core::DeviceManager;
using qvk_test::TestExtension;
using qvk_test::TestFinder;
namespace p = qvk::core::properties;
namespace ids = qvk::core::xml::identifiers;
namespace values = qvk::core::attribute_values;

namespace
{

std::string pathOf(const std::shared_ptr<Device>& device)
{
    return device ? values::readText(device->getAttributes(), p::DevicePath()) : "<none>";
}

// Needs a device, unlike pathOf. A missing Index reads as -1, which no position in the list can
// equal.
std::int32_t indexOf(const std::shared_ptr<Device>& device)
{
    return values::readInt32(device->getAttributes(), p::Index(), -1);
}

Attribute identifier(const std::string& kind, const std::string& text)
{
    // The inner Attribute is the definition, with the kind as its name, and the outer one adds the
    // value. GetDevice is also tested with a definition that has no value.
    return Attribute(Attribute(kind, kind, "string"), text);
}

bool containsRecord(const std::vector<std::string>& records, const std::string& text)
{
    return std::any_of(records.begin(), records.end(),
                       [&](const std::string& record) { return record.find(text) != std::string::npos; });
}

// A manager holding, in this order, devices "/dev/a" .. "/dev/d" with Index 0 .. 3.
class FilledManager : public ::testing::Test
{
protected:
    FilledManager()
    {
        const char* paths[] = {"/dev/a", "/dev/b", "/dev/c", "/dev/d"};
        for (const char* path : paths)
        {
            // Skipping five characters drops "/dev/", so "/dev/b" gets the serial number "sn-b".
            auto device = qvk_test::makeDevice(path, std::string("sn-") + (path + 5));
            manager.addDevice(*device);
        }
        // addDevice leaves Index unset, so the lookups by index would find nothing without this
        // loop.
        for (std::size_t i = 0; i < manager.getDevices().size(); ++i)
        {
            manager.getDevices()[i]->setAttribute(Attribute(p::Index(), static_cast<std::int32_t>(i)));
        }
    }
    // Uses at(), so a wrong position throws instead of reading past the list.
    std::shared_ptr<Device> device(std::size_t position) { return manager.getDevices().at(position); }

    DeviceManager manager;
};

// An identifier that does nothing; the scan test needs it only to be counted and compared by
// address.
class SasProduct : public qvk::core::ProductIdentifier
{
public:
    qvk::core::Status identify(Device&) override { return qvk::core::Status(); }
    ProductIdentifier* clone() const override { return new SasProduct(*this); }
};

} // namespace

TEST(DeviceManager, ScanAsksFindersThenExtensionsWithOneListAndTheProductFilter)
{
    // Copies of a TestFinder share this list through a shared_ptr, so notes made by the finders
    // held in the manager arrive here too.
    auto events = qvk_test::newEvents();
    DeviceManager manager;
    manager.addProductIdentifier(SasProduct());
    // The same type is added twice on purpose: both are kept, hence "2 products" in the notes.
    manager.addProductIdentifier(SasProduct());
    manager.addFinder(TestFinder("first", events, {"/dev/b"}));
    manager.addFinder(TestFinder("second", events, {"/dev/a", "/dev/c"}));
    manager.addFinderExtension(TestExtension("extension", events, {"/dev/0"}));

    manager.scan();
    // The rising counts prove that one list is passed along: the first finder adds one device, the
    // second sees 1 and adds two, and the extension sees 3.
    EXPECT_EQ((std::vector<std::string>{"first saw 0 devices, 2 products", "second saw 1 devices, 2 products",
                                        "extension saw 3 devices, 2 products"}),
              *events);
    ASSERT_EQ(4U, manager.getDevices().size());
    EXPECT_EQ(manager.getFinder("first")->getProductFilter()[0],
              manager.getFinderExtension("extension")->getProductFilter()[0])
        << "identifiers are shared";

    // A second scan rebuilds the list; earlier handles stay valid but leave it.
    const auto before = manager.getDevices()[0];
    manager.scan();
    EXPECT_EQ(4U, manager.getDevices().size());
    EXPECT_EQ(manager.getDevices().end(),
              std::find(manager.getDevices().begin(), manager.getDevices().end(), before));
    // The extension appended "/dev/0" last, yet it came first in the list, so devices from
    // extensions are sorted together with the others.
    EXPECT_EQ("/dev/0", pathOf(before));
}

TEST(DeviceManager, ScanSortsRaidMembersLastByPathAndNumbers)
{
    auto events = qvk_test::newEvents();
    TestFinder finder("f", events, {"p3", "p1", "p2", "", "p10"});
    // Has to be set before addFinder, because the manager does not work with this local object.
    finder.raid = {"p1"};
    DeviceManager manager;
    manager.addFinder(finder);
    manager.scan();

    const auto& devices = manager.getDevices();
    ASSERT_EQ(5U, devices.size());
    // Paths compare as text, not as numbers, so "p10" comes before "p2" and the empty path before
    // both. "p1" would be second by path but goes last as a RAID member.
    const std::vector<std::string> expected{"", "p10", "p2", "p3", "p1"};
    for (std::size_t i = 0; i < devices.size(); ++i)
    {
        EXPECT_EQ(expected[i], pathOf(devices[i])) << i;
        EXPECT_EQ(static_cast<std::int32_t>(i), indexOf(devices[i])) << i;
        // Pins the stored width of Index to four bytes, the size of a 32-bit integer.
        EXPECT_EQ(4U, devices[i]->getAttributes().find("Index")->second.getSize());
    }
    EXPECT_FALSE(devices[0]->hasAttribute(p::DeviceStatus())) << "health is not evaluated by default";
}

TEST(DeviceManager, ScanLogsEachDeviceAndRefreshesWhenAsked)
{
    qvk_test::LogCapture capture;
    // Supplies one device with a command set, a command path and a partition, so that each kind of
    // log record checked below has something to report.
    class Described : public qvk::core::DeviceFinder
    {
    public:
        Described() : DeviceFinder("described") {}
        void find(std::vector<std::unique_ptr<Device>>& devices) override
        {
            auto device = qvk_test::makeDevice("/dev/x");
            device->setCommandSet("NVME", "kernel");
            device->addCommandPath(std::make_shared<qvk_test::ScriptedPath>("kernel"));
            qvk::core::Partition partition;
            partition.getAttributes().set(
                Attribute(qvk::core::partition::properties::Path(), std::string("C:")));
            device->addPartition(partition);
            devices.push_back(std::move(device));
        }
        DeviceFinder* clone() const override { return new Described(*this); }
    };
    DeviceManager manager;
    // Health evaluation is off by default, so this must come before the scan for DeviceStatus to
    // be set.
    manager.setEvaluateHealth(true);
    manager.addFinder(Described());
    manager.scan();

    ASSERT_EQ(1U, manager.getDevices().size());
    EXPECT_EQ("Healthy", values::readText(manager.getDevices()[0]->getAttributes(), p::DeviceStatus()));
    const auto records = capture.records();
    EXPECT_TRUE(containsRecord(records, "DeviceManager.cpp(")) << "records name their source file";
    // The search text starts at the closing parenthesis, so whatever stands between the
    // parentheses after the file name is left open.
    EXPECT_TRUE(containsRecord(records, ") scan: Device 0"));
    EXPECT_TRUE(containsRecord(records, "scan: Device Path = /dev/x"));
    EXPECT_TRUE(containsRecord(records, "scan: Index = 0"));
    EXPECT_TRUE(containsRecord(records, "scan: Partition: C:"));
    EXPECT_TRUE(containsRecord(records, "scan: Command Set = NVME supported by Command Path = kernel"));
    EXPECT_TRUE(containsRecord(records, "scan: Command Path: kernel"));
}

TEST(DeviceManager, ScanThatFindsNothingLogsNothing)
{
    qvk_test::LogCapture capture;
    DeviceManager manager;
    // Put in by hand before the scan. The scan rebuilds the list from its finders, so this device
    // must be gone afterwards and must not be logged either.
    manager.addDevice(Device());
    manager.addFinder(TestFinder("empty", qvk_test::newEvents()));
    manager.scan();
    EXPECT_TRUE(manager.getDevices().empty());
    EXPECT_TRUE(capture.records().empty());
}

TEST(DeviceManager, AddFinderReplacesByNameAndMovesItToTheEnd)
{
    auto events = qvk_test::newEvents();
    DeviceManager manager;
    manager.addFinder(TestFinder("a", events));
    manager.addFinder(TestFinder("b", events));
    // Same name as the first finder but with one path, so the size of paths tells which of the two
    // was kept.
    manager.addFinder(TestFinder("a", events, {"/dev/new"}));
    ASSERT_EQ(2U, manager.getFinders().size());
    EXPECT_EQ("b", manager.getFinders()[0]->getName());
    EXPECT_EQ("a", manager.getFinders()[1]->getName());
    // The cast is valid because the finder registered as "a" is a TestFinder.
    EXPECT_EQ(1U, std::static_pointer_cast<TestFinder>(manager.getFinder("a"))->paths.size());
    // Finder names are case-sensitive, and extensions are looked up separately from finders.
    EXPECT_FALSE(manager.getFinder("A"));
    EXPECT_FALSE(manager.getFinderExtension("a"));
}

TEST_F(FilledManager, GetDeviceByKindAndText)
{
    // The drive id rows compare with this string without regard to case but need all of it:
    // "PCI\VEN_1\3&" lacks the final 2 and finds nothing.
    manager.getDevices()[2]->setAttribute(Attribute(p::PNPString(), std::string("PCI\\VEN_1\\3&2")));
    qvk::core::Partition partition;
    partition.getAttributes().set(Attribute(qvk::core::partition::properties::Path(), std::string("D:")));
    manager.getDevices()[1]->addPartition(partition);

    // Each row is an identifier kind, its text and the path expected. Kinds are case-sensitive, as
    // "index" shows. Serial numbers and paths ignore case but not a trailing space, while drive
    // letters must match exactly. An index may have leading zeros, so "02" finds device 2, but no
    // sign, space or hexadecimal prefix.
    struct Case
    {
        std::string kind;
        std::string text;
        std::string expected;
    } cases[] = {
        {ids::Index, "2", "/dev/c"},
        {ids::Index, "02", "/dev/c"},
        {ids::Index, "", "<none>"},
        {ids::Index, "-1", "<none>"},
        {ids::Index, " 2", "<none>"},
        {ids::Index, "0x2", "<none>"},
        {ids::Index, "9", "<none>"},
        {"index", "2", "<none>"},
        {"Unknown", "2", "<none>"},
        {ids::SerialNumber, "SN-B", "/dev/b"},
        {ids::SerialNumber, "sn-b ", "<none>"},
        {ids::Path, "/DEV/D", "/dev/d"},
        {ids::DriveLetter, "D:", "/dev/b"},
        {ids::DriveLetter, "d:", "<none>"},
        {ids::DriveId, "pci\\ven_1\\3&2", "/dev/c"},
        {ids::DriveId, "\\\\?\\pci#ven_1#3&2#{53f56307-b6bf}", "/dev/c"},
        {ids::DriveId, "PCI\\VEN_1\\3&", "<none>"},
    };
    for (const auto& one : cases)
    {
        EXPECT_EQ(one.expected, pathOf(manager.GetDevice(identifier(one.kind, one.text))))
            << one.kind << " '" << one.text << "'";
    }
    // A definition without a value is not the same as an empty text, and it too must find no
    // device.
    Attribute noValue(ids::SerialNumber, ids::SerialNumber, "string");
    EXPECT_FALSE(manager.GetDevice(noValue));
}

TEST_F(FilledManager, ShortDriveIdsNeverMatch)
{
    // Both stored strings equal the ids asked for, so only the length rule can turn these lookups
    // into misses: four characters are too few, five are enough.
    manager.getDevices()[0]->setAttribute(Attribute(p::PNPString(), std::string("ABCD")));
    manager.getDevices()[1]->setAttribute(Attribute(p::PNPString(), std::string("")));
    EXPECT_FALSE(manager.getDeviceByDriveId("ABCD"));
    EXPECT_FALSE(manager.getDeviceByDriveId(""));
    // The length is judged before the prefix is removed.
    EXPECT_EQ("/dev/a", pathOf(manager.getDeviceByDriveId("\\\\?\\abcd")));
    manager.getDevices()[2]->setAttribute(Attribute(p::PNPString(), std::string("ABCDE")));
    EXPECT_EQ("/dev/c", pathOf(manager.getDeviceByDriveId("abcde")));
}

TEST_F(FilledManager, DriveIdPrefixIsStrippedAndTheClassRemoved)
{
    // In the first row the prefix goes, the part from "#{" on is cut and each remaining # becomes
    // a backslash, giving "scsi\disk&ven_orvex\4&1a2b". A brace right after the prefix stays. In
    // the last row the prefix is not at the start, but the first four characters are still the
    // ones dropped: "x\\?\ab#cd" turns into "\ab\cd".
    struct Case
    {
        std::string driveId;
        std::string pnp;
    } cases[] = {
        {"\\\\?\\scsi#disk&ven_orvex#4&1a2b#{guid}", "SCSI\\DISK&VEN_ORVEX\\4&1A2B"},
        {"\\\\?\\abcdef", "ABCDEF"},
        {"\\\\?\\{abc", "{ABC"},
        {"x\\\\?\\ab#cd", "\\AB\\CD"},
    };
    for (const auto& one : cases)
    {
        // Overwrites the string on the same device for each row, so no earlier row can satisfy a
        // later one.
        manager.getDevices()[3]->setAttribute(Attribute(p::PNPString(), one.pnp));
        EXPECT_EQ("/dev/d", pathOf(manager.getDeviceByDriveId(one.driveId))) << one.driveId;
    }
}

TEST_F(FilledManager, CsmiIdentifiers)
{
    const std::uint8_t address[8] = {0x50, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    const auto target = device(1);
    target->setAttribute(Attribute(p::CSMI(), true));
    target->setAttribute(Attribute(p::SCSIPortNumber(), std::int32_t(3)));
    target->setAttribute(Attribute(p::SASAddress(), address, 8));
    // Same port and address, but not a CSMI device.
    device(0)->setAttribute(Attribute(p::SCSIPortNumber(), std::int32_t(3)));
    device(0)->setAttribute(Attribute(p::SASAddress(), address, 8));

    EXPECT_EQ("/dev/b", pathOf(manager.GetDevice(identifier(ids::CSMIIdentifier, "3,5001020304050607"))));
    EXPECT_FALSE(manager.GetDevice(identifier(ids::CSMIIdentifier, "4,5001020304050607")));
    // The same digits with the byte order reversed must not match: the text is read in the order
    // of the stored bytes, 50 first.
    EXPECT_FALSE(manager.GetDevice(identifier(ids::CSMIIdentifier, "3,0706050403020150")));
    // The numeric form counts the first stored byte as the lowest one, so bytes 50 01 .. 07 are
    // passed as 0x0706050403020150, the reverse of the text form.
    EXPECT_EQ("/dev/b", pathOf(manager.getDeviceByCSMI(3, 0x0706050403020150ULL)));

    target->setAttribute(Attribute(p::SASAddress(), address, 7));
    // The number is what the seven bytes would give if padded with a zero, so a lookup that
    // ignored the length would find the device.
    EXPECT_FALSE(manager.getDeviceByCSMI(3, 0x0006050403020150ULL)) << "only 8-byte addresses match";
}

// The address half is 1 to 16 hexadecimal digits of either case, read most significant first;
// any other text finds no device, not the device whose address is all zeros.
TEST_F(FilledManager, CsmiAddressTexts)
{
    // Held by the first device so that a text wrongly read as 0 would return "/dev/a" instead of
    // going unnoticed.
    const std::uint8_t zeros[8] = {};
    // The 1 is in the last byte because short texts fill up with zeros on the left: "3,1" means
    // 0000000000000001.
    const std::uint8_t lowest[8] = {0, 0, 0, 0, 0, 0, 0, 0x01};
    const std::uint8_t full[8] = {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89};
    const std::uint8_t* addresses[] = {zeros, lowest, full};
    for (std::size_t i = 0; i < 3; ++i)
    {
        device(i)->setAttribute(Attribute(p::CSMI(), true));
        device(i)->setAttribute(Attribute(p::SCSIPortNumber(), std::int32_t(3)));
        device(i)->setAttribute(Attribute(p::SASAddress(), addresses[i], 8));
    }
    // The last two rows have 17 digits. The first of them is refused even though its value is just
    // 1, so the limit is on the number of digits and not on the value.
    struct Case
    {
        std::string text;
        std::string found;
    } cases[] = {
        {"3,0", "/dev/a"},
        {"3,0000000000000000", "/dev/a"},
        {"3,1", "/dev/b"},
        {"3,00000001", "/dev/b"},
        {"3,ABCDEF0123456789", "/dev/c"},
        {"3,abcdef0123456789", "/dev/c"},
        {"3,zz", "<none>"},
        {"3,", "<none>"},
        {"3, ", "<none>"},
        {"3,0x0", "<none>"},
        {"3,0x1", "<none>"},
        {"3, 1", "<none>"},
        {"3,1 ", "<none>"},
        {"3,-1", "<none>"},
        {"3,1g", "<none>"},
        {"3,00000000000000001", "<none>"},
        {"3,ABCDEF01234567890", "<none>"},
    };
    for (const auto& one : cases)
    {
        EXPECT_EQ(one.found, pathOf(manager.GetDevice(identifier(ids::CSMIIdentifier, one.text))))
            << "'" << one.text << "'";
    }
}

TEST_F(FilledManager, CsmiTextThatDoesNotSplitInTwoIsLoggedAndFindsNothing)
{
    // Splitting at the comma gives one part for "3" and three for "3,50,01", and the empty text
    // does not give two either.
    const char* texts[] = {"3", "3,50,01", ""};
    for (const char* text : texts)
    {
        // A new capture for each text, so the count of one record below belongs to this lookup
        // alone.
        qvk_test::LogCapture capture;
        EXPECT_FALSE(manager.GetDevice(identifier(ids::CSMIIdentifier, text))) << text;
        const auto records = capture.records();
        ASSERT_EQ(1U, records.size()) << text;
        EXPECT_NE(
            std::string::npos,
            records[0].find(") GetDevice: Failed to split passed in CSMI string into the two recognized "
                            "identifiers"))
            << records[0];
    }
}

TEST_F(FilledManager, LookupByPartitionConsidersOnlyTheFirstSerialMatch)
{
    qvk::core::Partition partition;
    partition.getAttributes().set(Attribute(qvk::core::partition::properties::Path(), std::string("E:")));
    // Devices 1 and 3 now share a serial number, apart from case. The lookup settles on device 1
    // because it comes first, and does not go on to device 3, which has the partition.
    device(3)->setAttribute(Attribute(p::SerialNumber(), std::string("SN-B")));
    device(3)->addPartition(partition);
    EXPECT_FALSE(manager.getDeviceByPartition("E:", "sn-b")) << "the first device of that serial has no E:";
    device(1)->addPartition(partition);
    EXPECT_EQ("/dev/b", pathOf(manager.getDeviceByPartition("E:", "sn-b")));
    // The partition path is case-sensitive, although the serial number is not.
    EXPECT_FALSE(manager.getDeviceByPartition("e:", "sn-b"));
}

TEST_F(FilledManager, RemoveDeviceRenumbers)
{
    // Four devices occupy positions 0 to 3, so 5 is out of range; the call reports false and
    // leaves the list alone.
    EXPECT_FALSE(manager.removeDevice(5));
    EXPECT_EQ(4U, manager.getDevices().size());

    // Renumbering happens even when nothing is removed.
    device(0)->setAttribute(Attribute(p::Index(), std::int32_t(40)));
    EXPECT_FALSE(manager.removeDevice(7));
    EXPECT_EQ(0, indexOf(device(0)));

    EXPECT_TRUE(manager.removeDevice(1));
    ASSERT_EQ(3U, manager.getDevices().size());
    // With "/dev/b" gone, "/dev/c" moves from position 2 to 1, and its Index must follow.
    EXPECT_EQ("/dev/c", pathOf(device(1)));
    EXPECT_EQ(1, indexOf(device(1)));
    EXPECT_EQ(2, indexOf(device(2)));

    // Keeps the device alive after its removal, so the second call passes a valid pointer that is
    // simply no longer in the list.
    const auto held = device(2);
    EXPECT_TRUE(manager.removeDevice(held));
    EXPECT_FALSE(manager.removeDevice(held));
    EXPECT_FALSE(manager.removeDevice(std::make_shared<Device>(*device(0)))) << "identity, not contents";
    EXPECT_EQ(2U, manager.getDevices().size());
}

TEST(DeviceManager, RemoveFromAnEmptyListAndAddDeviceCopies)
{
    DeviceManager manager;
    EXPECT_FALSE(manager.removeDevice(0));
    EXPECT_FALSE(manager.removeDevice(std::make_shared<Device>()));

    auto original = qvk_test::makeDevice("/dev/z");
    manager.addDevice(*original);
    ASSERT_EQ(1U, manager.getDevices().size());
    // The manager stores a copy, so later changes to the original do not reach the list. Tests
    // that need to change a device go through getDevices() instead.
    EXPECT_NE(original.get(), manager.getDevices()[0].get());
    EXPECT_FALSE(manager.getDevices()[0]->hasAttribute(p::Index())) << "addDevice does not number";
    // The device is at position 0 but has no Index, so the lookup goes by the attribute and not by
    // the position.
    EXPECT_FALSE(manager.getDeviceByIndex(0));
}

// Index texts and CSMI port texts are decimal digits with a value of at most 2147483647;
// anything else names no device, however its digits would wrap.
TEST_F(FilledManager, IndexAndCsmiPortTextsNeverWrap)
{
    const std::uint8_t address[8] = {0x50, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    const std::string sas = ",5001020304050607";
    // Ports 0, 1, 26 and 2147483647 on /dev/a .. /dev/d, which also keep their Index 0 .. 3.
    const std::int32_t ports[] = {0, 1, 26, 2147483647};
    for (std::size_t i = 0; i < 4; ++i)
    {
        device(i)->setAttribute(Attribute(p::CSMI(), true));
        device(i)->setAttribute(Attribute(p::SCSIPortNumber(), ports[i]));
        device(i)->setAttribute(Attribute(p::SASAddress(), address, 8));
    }
    // A CSMI device without a port number and a device without an Index (both read as -1).
    auto unnumbered = qvk_test::makeDevice("/dev/e");
    unnumbered->setAttribute(Attribute(p::CSMI(), true));
    unnumbered->setAttribute(Attribute(p::SASAddress(), address, 8));
    manager.addDevice(*unnumbered);
    auto top = qvk_test::makeDevice("/dev/top");
    // Has the largest Index but no CSMI flag, so "2147483647" names this device as an index and
    // "/dev/d" as a port.
    top->setAttribute(Attribute(p::Index(), std::int32_t(2147483647)));
    manager.addDevice(*top);

    // Each text is tried both as an index and as a port, with one expected path for each. "26"
    // differs between them because a port has that number but no Index does. 4294967297 is 2^32 +
    // 1 and would find "/dev/b" if it wrapped to 1.
    struct Case
    {
        std::string text;
        std::string index;
        std::string csmi;
    } cases[] = {
        {"0", "/dev/a", "/dev/a"},
        {"1", "/dev/b", "/dev/b"},
        {"000001", "/dev/b", "/dev/b"},
        {"26", "<none>", "/dev/c"},
        {"2147483647", "/dev/top", "/dev/d"},
        {"2147483648", "<none>", "<none>"},
        {"4294967295", "<none>", "<none>"},
        {"4294967296", "<none>", "<none>"},
        {"4294967297", "<none>", "<none>"},
        {"18446744073709551616", "<none>", "<none>"},
        {"99999999999999999999999", "<none>", "<none>"},
        {"-1", "<none>", "<none>"},
        {"+1", "<none>", "<none>"},
        {"1A", "<none>", "<none>"},
        {"0x1A", "<none>", "<none>"},
        {"", "<none>", "<none>"},
        {" ", "<none>", "<none>"},
        {" 1", "<none>", "<none>"},
        {"1 ", "<none>", "<none>"},
        {"1\t", "<none>", "<none>"},
    };
    for (const auto& one : cases)
    {
        EXPECT_EQ(one.index, pathOf(manager.GetDevice(identifier(ids::Index, one.text))))
            << "'" << one.text << "'";
        EXPECT_EQ(one.csmi, pathOf(manager.GetDevice(identifier(ids::CSMIIdentifier, one.text + sas))))
            << "'" << one.text << "'";
    }
}

namespace
{

// Appends 40 devices whose keys tie in three groups: every third one outside a RAID
// without a device path, every third one outside a RAID on one shared path, and every
// third one a RAID member on that path. Serial number "SN-<k>" gives the finder order.
class TiedFinder : public qvk::core::DeviceFinder
{
public:
    TiedFinder() : DeviceFinder("tied") {}
    void find(std::vector<std::unique_ptr<Device>>& devices) override
    {
        for (int k = 0; k < 40; ++k)
        {
            auto device = std::make_unique<Device>();
            device->setAttribute(Attribute(p::SerialNumber(), "SN-" + std::to_string(k)));
            // Remainder 1 gets no path, remainder 0 gets the path only, and remainder 2 gets the
            // path and the RAID flag.
            if (k % 3 != 1)
            {
                device->setAttribute(Attribute(p::DevicePath(), std::string("/dev/same")));
            }
            if (k % 3 == 2)
            {
                device->setAttribute(Attribute(p::RAIDMember(), true));
            }
            devices.push_back(std::move(device));
        }
    }
    DeviceFinder* clone() const override { return new TiedFinder(*this); }
};

} // namespace

TEST(DeviceManager, DevicesWithEqualKeysKeepTheFinderOrderScanAfterScan)
{
    DeviceManager manager;
    manager.addFinder(TiedFinder());
    std::vector<std::string> expected;
    // Group 1 sorts first because a missing path counts as empty, then group 0 with the shared
    // path, then the RAID members of group 2. That puts SN-1 to SN-37 at positions 0 to 12, SN-0
    // to SN-39 at 13 to 26 and SN-2 to SN-38 at 27 to 39.
    for (const int group : {1, 0, 2})
    {
        for (int k = group; k < 40; k += 3)
        {
            expected.push_back("SN-" + std::to_string(k));
        }
    }
    // The second pass shows that the order does not depend on what the previous scan left behind.
    for (int scan = 0; scan < 2; ++scan)
    {
        manager.scan();
        const auto& devices = manager.getDevices();
        ASSERT_EQ(40U, devices.size());
        for (std::size_t i = 0; i < devices.size(); ++i)
        {
            EXPECT_EQ(expected[i], values::readText(devices[i]->getAttributes(), p::SerialNumber())) << i;
            EXPECT_EQ(static_cast<std::int32_t>(i), indexOf(devices[i]));
        }
    }
}

TEST(DeviceManager, EmptyEntryFromAFinderIsSkipped)
{
    class GapFinder : public qvk::core::DeviceFinder
    {
    public:
        GapFinder() : DeviceFinder("gap") {}
        void find(std::vector<std::unique_ptr<Device>>& devices) override
        {
            devices.push_back(qvk_test::makeDevice("/dev/b"));
            // Sits between two real devices, so both the entry before it and the one after it must
            // survive.
            devices.push_back(nullptr);
            devices.push_back(qvk_test::makeDevice("/dev/a"));
        }
        DeviceFinder* clone() const override { return new GapFinder(*this); }
    };
    auto events = qvk_test::newEvents();
    DeviceManager manager;
    manager.addFinder(GapFinder());
    manager.addFinderExtension(TestExtension("extension", events, {"/dev/c"}));
    // Switched on so that the health step also runs in a scan whose finder delivered an empty
    // entry.
    manager.setEvaluateHealth(true);
    manager.scan();

    // The count of 3 includes the empty entry: it is still in the list when extensions run, so an
    // extension must expect null pointers there.
    EXPECT_EQ((std::vector<std::string>{"extension saw 3 devices, 0 products"}), *events);
    const auto& devices = manager.getDevices();
    // Two devices from the finder and one from the extension; the empty entry is gone and leaves
    // no gap in the numbering.
    ASSERT_EQ(3U, devices.size());
    const char* expected[] = {"/dev/a", "/dev/b", "/dev/c"};
    for (std::size_t i = 0; i < devices.size(); ++i)
    {
        // Stops the test on an empty pointer, which indexOf would otherwise dereference.
        ASSERT_TRUE(devices[i]);
        EXPECT_EQ(expected[i], pathOf(devices[i]));
        EXPECT_EQ(static_cast<std::int32_t>(i), indexOf(devices[i]));
    }
}
