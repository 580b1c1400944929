/*
 * Checks the simulated drives as data, by calling buildDrives directly without the library or any
 * XML. Each test builds a set from a count and a state of stored settings, then looks at identity,
 * EUI-64, SMART table or health values. The helpers search a drive's lists by key or id. The last
 * test passes a filled state, the others an empty one.
 */
#include "standin/Drives.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace zemta::standin;

namespace
{

// Takes the first entry with this key. "<absent>" keeps a missing key apart from one whose text is
// empty.
std::string healthValue(const Drive& drive, const std::string& key)
{
    for (const Value& value : drive.health)
    {
        if (value.key == key)
        {
            return value.text;
        }
    }
    return "<absent>";
}

// Keeps the table's order, so comparing the result with a list checks the order as well as the
// ids.
std::vector<unsigned> smartIds(const Drive& drive)
{
    std::vector<unsigned> ids;
    for (const SmartAttribute& attribute : drive.smart)
    {
        ids.push_back(attribute.id);
    }
    return ids;
}

// The pointer leads into the drive's own table and is valid while that drive exists. It is null
// when the id is missing.
const SmartAttribute* smartAttribute(const Drive& drive, unsigned id)
{
    for (const SmartAttribute& attribute : drive.smart)
    {
        if (attribute.id == id)
        {
            return &attribute;
        }
    }
    return nullptr;
}

// The EUI-64 range set aside for documentation: 00-00-5E-EF-10-00-00-00 to 00-00-5E-EF-10-FF-FF-FF.
constexpr uint64_t DOCUMENTATION_EUI64_FIRST = 0x00005EEF10000000ULL;
// The last three bytes are free, which leaves room for 16777216 identifiers; drive indexes are
// added to the first one.
constexpr uint64_t DOCUMENTATION_EUI64_LAST = 0x00005EEF10FFFFFFULL;

// Attributes most drives report, the same on every drive.
const std::vector<unsigned> COMMON_SMART_IDS = {0x05, 0x09, 0x0C, 0xBB, 0xC2, 0xC7};

} // namespace

// The serial number carries the index as three digits: drive 42 is ZN7, 042, X41Q0Z. Model,
// firmware and family are the same for drives 0 and 42, so they follow the protocol and not the
// index.
TEST(StandinSampleDrives, IdentityFollowsTheOrvexNumbering)
{
    struct Case
    {
        int index;
        Protocol protocol;
        const char* model;
        const char* serial;
        const char* firmware;
        const char* family;
    };
    const Case cases[] = {
        {0, Protocol::NVMe, "ORVEX ZN7-3840", "ZN7000X41Q0Z", "ZN7R0410", "Orvex SSD Altair"},
        {1, Protocol::SATA, "ORVEX ZS3-0960", "ZS3001K27M5T", "ZS3R0132", "Orvex SSD Borealis"},
        {42, Protocol::NVMe, "ORVEX ZN7-3840", "ZN7042X41Q0Z", "ZN7R0410", "Orvex SSD Altair"},
        {127, Protocol::SATA, "ORVEX ZS3-0960", "ZS3127K27M5T", "ZS3R0132", "Orvex SSD Borealis"},
    };
    std::vector<Drive> drives = buildDrives(MAX_DRIVE_COUNT, {});
    for (const Case& expected : cases)
    {
        SCOPED_TRACE("drive " + std::to_string(expected.index));
        // at() throws for a missing drive, so the count must be at least 128 for the row with
        // index 127.
        const Drive& drive = drives.at(expected.index);
        EXPECT_EQ(drive.protocol, expected.protocol);
        EXPECT_EQ(drive.value("ModelNumber"), expected.model);
        EXPECT_EQ(drive.serialNumber(), expected.serial);
        EXPECT_EQ(drive.value("Firmware"), expected.firmware);
        EXPECT_EQ(drive.value("ProductFamily"), expected.family);
    }
}

TEST(StandinSampleDrives, EveryNvmeIdentifierLiesInTheDocumentationRange)
{
    std::vector<Drive> drives = buildDrives(MAX_DRIVE_COUNT, {});
    for (const Drive& drive : drives)
    {
        SCOPED_TRACE("drive " + std::to_string(drive.index));
        if (drive.protocol == Protocol::SATA)
        {
            // A SATA drive has an empty value, and the loop must move on here because stoull
            // throws on empty text.
            EXPECT_EQ(drive.value("EUI64"), "");
            continue;
        }
        // Read as decimal, the default base of stoull. Drive 42 must give the first identifier
        // plus 42, which ends in 2A in hex.
        uint64_t eui64 = std::stoull(drive.value("EUI64"));
        EXPECT_EQ(eui64, DOCUMENTATION_EUI64_FIRST + static_cast<uint64_t>(drive.index));
        EXPECT_LE(eui64, DOCUMENTATION_EUI64_LAST);
    }
}

TEST(StandinSampleDrives, SmartTablesHoldOnlyTheCommonAttributes)
{
    std::vector<Drive> drives = buildDrives(2, {});
    // References into the vector, so it must stay alive and unchanged for the rest of the test.
    const Drive& nvme = drives.at(0);
    const Drive& sata = drives.at(1);
    EXPECT_EQ(smartIds(nvme), COMMON_SMART_IDS);
    EXPECT_EQ(smartIds(sata), COMMON_SMART_IDS);
    // Bounded by both tables, because the checks above do not stop the test when a table is
    // shorter than expected.
    for (std::size_t i = 0; i < nvme.smart.size() && i < sata.smart.size(); ++i)
    {
        EXPECT_FALSE(nvme.smart[i].description.empty()) << hexId(nvme.smart[i].id);
        EXPECT_EQ(nvme.smart[i].description, sata.smart[i].description) << hexId(nvme.smart[i].id);
    }
}

// A SMART counter and the health value of the same quantity report one number, also after a
// stored change of the CRC error count.
TEST(StandinSampleDrives, SmartCountersAgreeWithTheHealthValues)
{
    struct Pair
    {
        unsigned id;
        const char* health;
    };
    const Pair pairs[] = {
        {0x09, "PowerOnHours"},
        {0x0C, "PowerCycles"},
        {0xC2, "Temperature"},
        {0xC7, "CrcErrorCount"},
    };
    // Keyed by drive index, then by setting. Drives 0 and 1 have no entry and keep their built-in
    // counts, so the loop covers stored and unstored values, including a stored 0.
    State state;
    state[2]["CrcErrorCount"] = "0";
    state[3]["CrcErrorCount"] = "17";
    for (const Drive& drive : buildDrives(4, state))
    {
        for (const Pair& pair : pairs)
        {
            SCOPED_TRACE("drive " + std::to_string(drive.index) + ", " + pair.health);
            const SmartAttribute* attribute = smartAttribute(drive, pair.id);
            // Must stop the test, since the next line reads through the pointer.
            ASSERT_NE(attribute, nullptr);
            // The SMART side is a number and the health side text, so the number is turned into
            // decimal text first.
            EXPECT_EQ(std::to_string(attribute->raw), healthValue(drive, pair.health));
        }
    }
    // Pins the number itself: the loop would also pass if both sides ignored the state and agreed
    // on a built-in count. The drives are temporary, so the pointer is used within this one
    // statement.
    EXPECT_EQ(smartAttribute(buildDrives(4, state).at(3), 0xC7)->raw, 17u);
}
