/*
 * Exercises Device and the attribute readers through their public calls, with scripted paths and
 * identifiers standing in for hardware. A command goes from its command set name to a path name,
 * then to the path registered under that name, and the result lands in a bounded history. The test
 * paths and identifiers note their calls in a shared event list, so the tests can check order as
 * well as outcome. The later tests cover the values a status refresh derives from stored
 * attributes, and what a copied or assigned device shares with its source.
 */
#include <gtest/gtest.h>

#include <limits>

#include "qvk/core/device/AttributeValues.h"
#include "qvk/core/device/Device.h"
#include "qvk/core/device/PartitionProperties.h"
#include "qvk/features/DeviceProperties.h"
#include "tests/qvk/core/device/DeviceModelDoubles.h"
#include "tests/qvk/core/device/DeviceTestDoubles.h"

using qvk::core::Attribute;
using qvk::core::CommandResult;
using qvk::core::Device;
using qvk::core::Partition;
using qvk::core::Payload;
using qvk::core::Status;
using qvk_test::ScriptedPath;
using qvk_test::TestCommand;
namespace p = qvk::core::properties;
namespace values = qvk::core::attribute_values;

namespace
{

// Compares the three parts of a status with EXPECT, so one mismatch does not hide the others. A
// failure is reported at the lines in here, not at the calling test, so look at the values to find
// the call.
void expectStatus(const Status& status, int category, int code, const std::string& message)
{
    EXPECT_EQ(category, status.getCategory());
    EXPECT_EQ(code, status.getCode());
    EXPECT_EQ(message, status.getMessage());
}

// Reads from the device's stored list, where an absent attribute and an empty one both give "". A
// test that must tell the two apart needs hasAttribute.
std::string text(const Device& device, const Attribute& definition)
{
    return values::readText(device.getAttributes(), definition);
}

// A device with path "nvme" serving set "NVME" and path "ata" serving "ATA".
class TwoPathDevice : public ::testing::Test
{
protected:
    // Set names map to path names, not to path objects, so the keys given to setCommandSet must
    // match the names the paths were built with.
    TwoPathDevice()
    {
        nvme = std::make_shared<ScriptedPath>("nvme", events);
        ata = std::make_shared<ScriptedPath>("ata", events);
        device.addCommandPath(nvme);
        device.addCommandPath(ata);
        device.setCommandSet("NVME", "nvme");
        device.setCommandSet("ATA", "ata");
    }
    // Both paths write to this one list, which is what lets tests see the order of calls across
    // paths. Its initializer runs before the constructor body, which hands the list to the paths.
    qvk_test::Events events = qvk_test::newEvents();
    std::shared_ptr<ScriptedPath> nvme;
    std::shared_ptr<ScriptedPath> ata;
    Device device;
};

} // namespace

TEST(AttributeValues, ReadingsOfAbsentEmptyAndShortValues)
{
    // With nothing stored, the numeric readers hand back the caller's fallback (-1 and 7 here),
    // while text reads as "" and a flag as false.
    qvk::core::AttributeList list;
    EXPECT_EQ("", values::readText(list, p::SerialNumber()));
    EXPECT_EQ(-1, values::readInt32(list, p::Index(), -1));
    EXPECT_EQ(7U, values::readUint64(list, p::MaximumLBA(), 7));
    EXPECT_FALSE(values::readFlag(list, p::RAIDMember()));

    // A bare definition has no value bytes. Storing it makes the attribute present, yet its text
    // still reads as "".
    Attribute empty = p::SerialNumber();
    list.set(empty);
    EXPECT_EQ("", values::readText(list, p::SerialNumber()));

    // Bytes are taken lowest first, so 0x34, 0x12 gives 0x1234. The missing upper bytes count as
    // zero, and the fallback is not used.
    const std::uint8_t two[] = {0x34, 0x12};
    list.set(Attribute(p::Index(), two, 2));
    EXPECT_EQ(0x1234, values::readInt32(list, p::Index(), -1)) << "short values are zero-extended";
    // Overlong values are cut, not refused. The 64-bit reader takes the first eight bytes and
    // drops the 9, and the 32-bit reader takes the first four, giving 0x04030201.
    const std::uint8_t nine[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    list.set(Attribute(p::MaximumLBA(), nine, 9));
    EXPECT_EQ(0x0807060504030201ULL, values::readUint64(list, p::MaximumLBA(), 0));
    EXPECT_EQ(0x04030201, values::readInt32(list, p::MaximumLBA(), 0));

    // Found without regard to case.
    list.remove(p::SerialNumber());
    // The inner Attribute is a definition with its own spelling of the name, and the outer one
    // adds the value. The earlier entry is removed first, so the text found can come from this one
    // alone.
    list.set(Attribute(Attribute("serialnumber", "x", "string"), std::string("abc")));
    EXPECT_EQ("abc", values::readText(list, p::SerialNumber()));
}

TEST(AttributeValues, FlagIsTrueOnlyForTheByteOne)
{
    // A flag is not "any nonzero value": 2 and 0xFF read as false. The four-byte case shows that a
    // 1 stored as a wider integer still counts as set.
    struct Case
    {
        std::vector<std::uint8_t> bytes;
        bool expected;
    } cases[] = {{{1}, true}, {{2}, false}, {{0}, false}, {{}, false}, {{1, 0, 0, 0}, true}, {{0xFF}, false}};
    for (const auto& one : cases)
    {
        qvk::core::AttributeList list;
        list.set(Attribute(p::CSMI(), one.bytes.data(), static_cast<std::uint32_t>(one.bytes.size())));
        EXPECT_EQ(one.expected, values::readFlag(list, p::CSMI())) << one.bytes.size();
    }
}

TEST(Device, WithoutCommandPathsCommandIsRefusedAndRecorded)
{
    Device device;
    TestCommand command("NVME", "identify");
    Payload input(4);
    input.at(0) = 0xAB;
    const CommandResult result = device.execute(command, input);
    expectStatus(result.getStatus(), 0, 35, "Device does not support this command set.");
    ASSERT_TRUE(result.getCommand());
    EXPECT_EQ("identify", result.getCommand()->getName());
    EXPECT_EQ(input.getData(), result.getInputPayload().getData()) << "input is shared, not copied";
    // No path was chosen, so the result carries an empty path handle. Callers must test it before
    // using it.
    EXPECT_FALSE(result.getCommandPath());
    // A refused command takes a place in the history just like one that ran.
    ASSERT_EQ(1, device.getCommandHistory().size());
    EXPECT_EQ(35, device.getCommandHistory().back().getStatus().getCode());
    EXPECT_FALSE(device.checkCommandPaths());
    EXPECT_TRUE(device.getTimeouts().empty());
}

TEST(Device, CommandSetNamingAMissingPathIsSupportedButNotRun)
{
    // Support is judged by the set's entry alone, while running needs the path behind it. A set
    // that names an unregistered path is therefore supported, yet execute still answers code 35.
    Device device;
    device.setCommandSet("NVME", "absent");
    EXPECT_TRUE(device.supportsCommandSet("NVME"));
    TestCommand command("NVME", "c");
    EXPECT_EQ(35, device.execute(command).getStatus().getCode());
    EXPECT_EQ(-1, device.getCommandSetTimeout("NVME"));
    // Setting a timeout with no path behind the set changes nothing and raises no error, so the
    // next read still gives -1.
    device.setCommandSetTimeout(9, "NVME");
    EXPECT_EQ(-1, device.getCommandSetTimeout("NVME"));
    device.removeCommandSet("NVME");
    EXPECT_FALSE(device.supportsCommandSet("NVME"));
}

TEST_F(TwoPathDevice, CommandRunsOnThePathOfItsSetAndIsRecordedWithAPathClone)
{
    TestCommand command("ATA", "smart");
    Payload input(2);
    const CommandResult result = device.execute(command, input);
    expectStatus(result.getStatus(), 0, 0, "ran");
    // The list is shared by both paths, so a single entry also proves that the nvme path was not
    // run.
    ASSERT_EQ(1U, events->size());
    EXPECT_EQ("execute ata smart", events->at(0));
    EXPECT_EQ(&device, ata->lastDevice);
    ASSERT_TRUE(result.getCommandPath());
    EXPECT_EQ("ata", result.getCommandPath()->getName());
    // The result holds a clone, so its path is a different object with the same name. The cast
    // brings both sides to the same pointer type before the addresses are compared.
    EXPECT_NE(static_cast<qvk::core::CommandPath*>(ata.get()), result.getCommandPath().get());
    EXPECT_EQ("ran", device.getCommandHistory().back().getStatus().getMessage());
}

// Set names are matched exactly, unlike attribute names, which are found without regard to case. A
// lookup made lenient here would send "nvme" to the nvme path and break this test.
TEST_F(TwoPathDevice, CommandSetNamesAreCaseSensitive)
{
    TestCommand command("nvme", "identify");
    EXPECT_EQ(35, device.execute(command).getStatus().getCode());
    EXPECT_TRUE(events->empty());
    EXPECT_FALSE(device.supportsCommandSet("Nvme"));
}

TEST_F(TwoPathDevice, QuietFlagFollowsTheQuietXmlAttribute)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool present;
        bool expected;
    } cases[] = {{"absent", {}, false, false},
                 {"one", {1}, true, true},
                 {"two", {2}, true, false},
                 {"empty", {}, true, false}};
    for (const auto& one : cases)
    {
        // The device is shared by the cases, so the attribute left by the previous case must go
        // first. Otherwise "absent" would not stay absent if the cases were reordered.
        device.removeAttribute(p::CommandResultQuietXml());
        if (one.present)
        {
            device.setAttribute(Attribute(p::CommandResultQuietXml(), one.bytes.data(),
                                          static_cast<std::uint32_t>(one.bytes.size())));
        }
        // The flag is read when the command runs, so changing the attribute between two calls
        // changes the next result. As with other flags, the value 2 does not count as set.
        TestCommand command("NVME", "c");
        EXPECT_EQ(one.expected, device.execute(command).getQuietToXml()) << one.name;
    }
}

TEST_F(TwoPathDevice, HistoryKeepsItsBound)
{
    TestCommand first("NVME", "first");
    TestCommand second("ATA", "second");
    // The bound is one entry by default, so the second command pushes out the first.
    device.execute(first);
    device.execute(second);
    ASSERT_EQ(1, device.getCommandHistory().size());
    EXPECT_EQ("second", device.getCommandHistory().front().getCommand()->getName());

    // Raising the bound keeps what is there. One old entry plus four runs makes five, of which
    // three remain.
    device.setCommandHistorySize(3);
    device.execute(first);
    device.execute(second);
    device.execute(first);
    device.execute(second);
    EXPECT_EQ(3, device.getCommandHistory().size());

    // A bound of zero empties the history at once, and later runs leave nothing in it. Code that
    // needs the outcome must use the returned result, not the history.
    device.setCommandHistorySize(0);
    EXPECT_EQ(0, device.getCommandHistory().size());
    EXPECT_EQ("ran", device.execute(first).getStatus().getMessage()) << "the result still comes back";
    EXPECT_EQ(0, device.getCommandHistory().size());
}

TEST_F(TwoPathDevice, CheckCommandPathsAsksInNameOrderAndStopsAtTheFirstRefusal)
{
    EXPECT_TRUE(device.checkCommandPaths());
    EXPECT_EQ((std::vector<std::string>{"check ata", "check nvme"}), *events);

    // Without clearing, the entries of the first check would still be in the list and the
    // comparison below would fail.
    events->clear();
    // "ata" sorts before "nvme", so its refusal comes first and nvme is not asked. The paths were
    // added in the opposite order, which shows that names decide.
    ata->accepts = false;
    EXPECT_FALSE(device.checkCommandPaths());
    EXPECT_EQ((std::vector<std::string>{"check ata"}), *events);
}

TEST_F(TwoPathDevice, TimeoutsPerSetAllPathsAndRestored)
{
    device.setCommandSetTimeout(30, "ATA");
    EXPECT_EQ(30, device.getCommandSetTimeout("ATA"));
    // The timeout belongs to the path behind the set, so the nvme path keeps its starting value of
    // 5.
    EXPECT_EQ(5, device.getCommandSetTimeout("NVME"));

    // The saved timeouts are keyed by path handle, not by name. That is why the static setTimeouts
    // can restore them without being given a device.
    const Device::Timeouts saved = device.getTimeouts();
    ASSERT_EQ(2U, saved.size());
    device.setTimeout(120);
    EXPECT_EQ(120, ata->getTimeout());
    EXPECT_EQ(120, nvme->getTimeout());
    Device::setTimeouts(saved);
    EXPECT_EQ(30, ata->getTimeout());
    EXPECT_EQ(5, nvme->getTimeout());
}

TEST_F(TwoPathDevice, AddCommandPathReplacesByNameAndIgnoresEmptyHandles)
{
    device.addCommandPath(nullptr);
    EXPECT_EQ(2U, device.getCommandPaths().size());
    // Paths are keyed by name, so the new "ata" takes the old one's place and the count stays at
    // two. The lookup is case-sensitive: "ATA" gives an empty handle.
    auto replacement = std::make_shared<ScriptedPath>("ata", events);
    device.addCommandPath(replacement);
    EXPECT_EQ(2U, device.getCommandPaths().size());
    EXPECT_EQ(replacement, device.getCommandPath("ata"));
    EXPECT_FALSE(device.getCommandPath("ATA"));
}

TEST_F(TwoPathDevice, EmptyHandleInThePathListIsSkipped)
{
    // Put in through the modifiable list, under a name that sorts first, and named by a set.
    device.getCommandPaths()["0-empty"] = nullptr;
    // This lets a command and the timeout calls reach the empty handle through a set, besides the
    // loops that walk the path list.
    device.setCommandSet("EMPTY", "0-empty");

    // The empty handle is met first, so it must count neither as a refusal nor as the end of the
    // walk. Both real paths are still asked.
    EXPECT_TRUE(device.checkCommandPaths());
    EXPECT_EQ((std::vector<std::string>{"check ata", "check nvme"}), *events);
    device.setTimeout(7);
    EXPECT_EQ(7, ata->getTimeout());
    EXPECT_EQ(7, nvme->getTimeout());
    const Device::Timeouts timeouts = device.getTimeouts();
    EXPECT_EQ(2U, timeouts.size());
    EXPECT_EQ(0U, timeouts.count(nullptr));
    expectStatus(device.hasPartitions(), 0, 3, "Device has no partitions.");
    // An empty handle behind a set is treated like a missing path: -1 for the timeout, no effect
    // when setting it, and code 35 on execute.
    EXPECT_EQ(-1, device.getCommandSetTimeout("EMPTY"));
    device.setCommandSetTimeout(9, "EMPTY");
    TestCommand command("EMPTY", "identify");
    EXPECT_EQ(35, device.execute(command).getStatus().getCode());

    Device onlyEmpty;
    onlyEmpty.getCommandPaths()["x"] = nullptr;
    // A list holding nothing but an empty handle gives false, just as a device without paths does.
    // Skipping the handle must not leave the answer at true.
    EXPECT_FALSE(onlyEmpty.checkCommandPaths()) << "no path to check the device";
    EXPECT_TRUE(onlyEmpty.getTimeouts().empty());
    onlyEmpty.setTimeout(3);
    expectStatus(onlyEmpty.hasPartitions(), 0, 3, "Device has no partitions.");
}

TEST(Device, HasPartitionsPrefersOwnPartitionsThenAsksPathsInOrder)
{
    // Code 2 stands for yes and code 3 for no. Path "a" says no, so "b" is asked, and its status
    // comes back with its own message.
    auto none = std::make_shared<qvk_test::PartitionConnection>(Status(0, 3, "none"));
    auto some = std::make_shared<qvk_test::PartitionConnection>(Status(0, 2, "from path"));
    auto later = std::make_shared<qvk_test::PartitionConnection>(Status(0, 2, "later"));
    Device device;
    device.addCommandPath(std::make_shared<ScriptedPath>("a", qvk_test::newEvents(), true, none));
    device.addCommandPath(std::make_shared<ScriptedPath>("b", qvk_test::newEvents(), true, some));
    device.addCommandPath(std::make_shared<ScriptedPath>("c", qvk_test::newEvents(), true, later));

    expectStatus(device.hasPartitions(), 0, 2, "from path");
    EXPECT_EQ(1, none->asked);
    EXPECT_EQ(0, later->asked) << "paths after the first yes are not asked";

    device.addPartition(Partition());
    expectStatus(device.hasPartitions(), 0, 2, "Device has one or more partitions.");
    // The count is still 1, which shows that a partition held by the device itself settles the
    // question before a path is asked.
    EXPECT_EQ(1, none->asked);

    Device bare;
    // This path is given no connection to ask, so the answer falls back to the device's own "no".
    bare.addCommandPath(std::make_shared<ScriptedPath>("x"));
    expectStatus(bare.hasPartitions(), 0, 3, "Device has no partitions.");
}

TEST(Device, RefreshStatusOrderAndDerivedAttributes)
{
    auto events = qvk_test::newEvents();
    Device device;
    qvk_test::NotingProtocol protocol("protocol", events);
    qvk_test::NotingProduct product("product", events);
    device.addProtocolIdentifier(protocol);
    device.addProductIdentifier(product);
    Device child;
    // The identifier is a temporary, so the device has to hold its own copy. That copy still notes
    // into the shared list. The child gets its identifier before being added, since the parent
    // keeps a separate child object.
    child.addProtocolIdentifier(qvk_test::NotingProtocol("child protocol", events));
    device.addChild(child);

    device.setAttribute(Attribute(p::SectorSize(), std::uint32_t(4096)));
    device.setAttribute(Attribute(p::MaximumLBA(), std::uint64_t(999)));
    EXPECT_EQ(0, device.refreshStatus().getCode());
    // Protocol identifiers run first, then the children are refreshed, then the product
    // identifiers run. Product code can thus rely on refreshed children.
    EXPECT_EQ((std::vector<std::string>{"protocol", "child protocol", "product"}), *events);
    // After the refresh the sector size reads 512, not the 4096 stored above. The physical size
    // follows from it: (999 + 1) * 512 = 512000.
    EXPECT_EQ(512, values::readInt32(device.getAttributes(), p::SectorSize(), 0));
    EXPECT_EQ("Healthy", text(device, p::DeviceStatus()));
    EXPECT_EQ(512000U, values::readUint64(device.getAttributes(), p::PhysicalSize(), 0));
    EXPECT_EQ(8U, device.getAttributes().find("PhysicalSize")->second.getSize());
    EXPECT_EQ("sint64", device.getAttributes().find("PhysicalSize")->second.getType());
    EXPECT_EQ("Healthy", text(*device.getChildren().at(0), p::DeviceStatus()));
}

TEST(Device, RefreshStatusUsesWhatIdentifiersSet)
{
    Device device;
    qvk_test::NotingProtocol protocol("p", qvk_test::newEvents());
    // The effect is set before the identifier is added, so it holds even if the device keeps a
    // copy. The status must be derived after the identifiers have run, or this text would be
    // missed.
    protocol.effect = Attribute(p::ErrorString(), std::string("Drive is locked"));
    device.addProtocolIdentifier(protocol);
    device.refreshStatus();
    EXPECT_EQ("Drive is locked", text(device, p::DeviceStatus()));
}

TEST(Device, DeviceStatusFromErrorString)
{
    // An error string counts only if it has text: a lone zero byte is as good as absent. Real text
    // is passed on unchanged, so the blank after "Bad" stays while the terminating byte is
    // dropped.
    struct Case
    {
        const char* name;
        bool present;
        std::vector<std::uint8_t> bytes;
        std::string expected;
    } cases[] = {{"absent", false, {}, "Healthy"},
                 {"only the terminating byte", true, {0}, "Healthy"},
                 {"empty value", true, {}, "Healthy"},
                 {"text", true, {'B', 'a', 'd', ' ', 0}, "Bad "}};
    for (const auto& one : cases)
    {
        Device device;
        if (one.present)
        {
            device.setAttribute(
                Attribute(p::ErrorString(), one.bytes.data(), static_cast<std::uint32_t>(one.bytes.size())));
        }
        device.refreshStatus();
        EXPECT_EQ(one.expected, text(device, p::DeviceStatus())) << one.name;
    }
}

TEST(Device, PhysicalSizeWrapsAndStaysWithoutMaximumLba)
{
    Device wraps;
    // The highest block number plus one wraps to 0, so the product is 0 too. The fallback of 1
    // below tells a stored 0 from an absent value.
    wraps.setAttribute(Attribute(p::MaximumLBA(), std::numeric_limits<std::uint64_t>::max()));
    wraps.refreshStatus();
    EXPECT_EQ(0U, values::readUint64(wraps.getAttributes(), p::PhysicalSize(), 1));

    Device keeps;
    // With no maximum block number there is nothing to compute from, so a size stored earlier must
    // be left alone, not reset to 0.
    keeps.setAttribute(Attribute(p::PhysicalSize(), std::int64_t(77)));
    keeps.refreshStatus();
    EXPECT_EQ(77U, values::readUint64(keeps.getAttributes(), p::PhysicalSize(), 0));
}

TEST(Device, CopySharesPathsButNotChildren)
{
    auto path = std::make_shared<ScriptedPath>("nvme");
    Device source;
    source.addCommandPath(path);
    source.setCommandSet("NVME", "nvme");
    source.setAttribute(Attribute(p::SerialNumber(), std::string("S1")));
    Partition partition;
    partition.getAttributes().set(Attribute(qvk::core::partition::properties::Path(), std::string("C:")));
    source.addPartition(partition);
    // The child gets a child of its own, so that the checks below can tell a deep copy from one
    // that stops at the first level.
    Device child;
    child.addChild(Device());
    source.addChild(child);
    source.setCommandHistorySize(4);
    TestCommand command("NVME", "c");
    source.execute(command);

    Device copy(source);
    copy.setTimeout(42);
    EXPECT_EQ(42, path->getTimeout()) << "paths are shared";
    EXPECT_EQ("S1", text(copy, p::SerialNumber()));
    EXPECT_EQ(1U, copy.getPartitions().size());
    // Both the bound and the entries of the history are copied.
    EXPECT_EQ(4, copy.getCommandHistory().getMaxSize());
    EXPECT_EQ(1, copy.getCommandHistory().size());

    ASSERT_EQ(1U, copy.getChildren().size());
    EXPECT_NE(source.getChildren()[0], copy.getChildren()[0]);
    ASSERT_EQ(1U, copy.getChildren()[0]->getChildren().size());
    EXPECT_NE(source.getChildren()[0]->getChildren()[0], copy.getChildren()[0]->getChildren()[0])
        << "children are copied recursively";
    // Writing to the copied child and finding the source's child unchanged shows that they share
    // no attributes either.
    copy.getChildren()[0]->setAttribute(Attribute(p::SerialNumber(), std::string("child")));
    EXPECT_FALSE(source.getChildren()[0]->hasAttribute(p::SerialNumber()));

    Device assigned;
    assigned.addChild(Device());
    assigned.addChild(Device());
    assigned = source;
    EXPECT_EQ(1U, assigned.getChildren().size()) << "own children are replaced";
    const Device& self = assigned; // self-assignment, spelt so that clang does not warn of it
    // Assignment must not drop the old children before it has copied the new ones. With
    // self-assignment they are the same objects, and the child would be lost.
    assigned = self;
    EXPECT_EQ(1U, assigned.getChildren().size());
}

TEST(Device, AssigningFromOwnChildKeepsItAlive)
{
    Device parent;
    Device child;
    child.setAttribute(Attribute(p::SerialNumber(), std::string("C")));
    child.addChild(Device());
    parent.addChild(child);
    // The right-hand side lives in the child list that the assignment replaces, so it must be
    // copied in full before that list is let go. The parent ends up with the child's serial number
    // and the child's one child.
    parent = *parent.getChildren()[0];
    EXPECT_EQ("C", text(parent, p::SerialNumber()));
    EXPECT_EQ(1U, parent.getChildren().size());
}

TEST(Device, AttributeAccess)
{
    Device device;
    // Asking for an absent attribute yields the definition without a value. The name is therefore
    // filled in, and a size of 0 is the sign that nothing was stored.
    const Attribute missing = device.getAttribute(p::ModelNumber());
    EXPECT_EQ("ModelNumber", missing.getName());
    EXPECT_EQ(0U, missing.getSize());

    device.setAttribute(Attribute(Attribute("modelnumber", "Model Number", "string"), std::string("X")));
    EXPECT_TRUE(device.hasAttribute(p::ModelNumber())) << "found without regard to case";
    EXPECT_EQ("X", values::readText(qvk::core::AttributeList(device.getAttributes()), p::ModelNumber()));
    // Text is stored with its terminating zero byte, so "X" has size 2.
    EXPECT_EQ(2U, device.getAttribute(p::ModelNumber()).getSize());
    device.removeAttribute(p::ModelNumber());
    EXPECT_FALSE(device.hasAttribute(p::ModelNumber()));
}
