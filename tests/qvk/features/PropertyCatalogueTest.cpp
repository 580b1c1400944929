/*
 * Checks the property definitions as a whole by walking the rows of catalogue() and calling the
 * function stored in each. Some tests compare the resulting attribute with the texts recorded in
 * the row, others compare counts and exceptions over the whole table with hand-written lists.
 * Adding, removing or retyping a property therefore usually means updating an expected number here
 * as well. The table is shared but read-only, and each test makes its own attributes, so their
 * order does not matter.
 */
#include "PropertyCatalogue.h"

#include "qvk/core/AttributeTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>

namespace
{
using qvk::core::Attribute;

// Both names must match the GROUP spelling in the catalogue exactly; otherwise the comparisons
// below simply never hold, and rows are counted in the wrong place.
const std::string CORE_GROUP = "qvk::core::properties";
const std::string SCAN_GROUP = "qvk::features::properties";

const std::set<std::string> TYPE_NAMES = {
    "string",      "sint8",       "sint16",          "sint32",   "sint64",          "uint8",
    "uint16",      "uint32",      "uint64",          "uint128",  "ulong",           "boolean",
    "bytepointer", "list_uint64", "vectorOfStrings", "hexValue", "vectorOfPayloads"};

// Works on its own copy, so the caller's key keeps its case for the failure message. The lambda
// takes unsigned char because std::toupper has undefined behaviour for negative values other than
// EOF, which a plain char can hold.
std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Translates the function name spelled in a row into the type name that function returns. The
// names are looked up as text because the row only holds the stringized token.
std::string typeNameOf(const std::string& typeFunction)
{
    static const std::map<std::string, std::string (*)()> functions = {
        {"string", &qvk::core::types::string},
        {"sint8", &qvk::core::types::sint8},
        {"sint16", &qvk::core::types::sint16},
        {"sint32", &qvk::core::types::sint32},
        {"sint64", &qvk::core::types::sint64},
        {"uint8", &qvk::core::types::uint8},
        {"uint16", &qvk::core::types::uint16},
        {"uint32", &qvk::core::types::uint32},
        {"uint64", &qvk::core::types::uint64},
        {"uint128", &qvk::core::types::uint128},
        {"ulong", &qvk::core::types::ulong},
        {"boolean", &qvk::core::types::boolean},
        {"bytepointer", &qvk::core::types::bytepointer},
        {"list_uint64", &qvk::core::types::list_uint64},
        {"vectorOfStrings", &qvk::core::types::vectorOfStrings},
        {"hexValue", &qvk::core::types::hexValue},
        {"vectorOfPayloads", &qvk::core::types::vectorOfPayloads},
    };
    auto found = functions.find(typeFunction);
    // An unlisted function gives a visible marker, such as "<unknown uint24>" for uint24, so the
    // comparison fails with a readable message and the end iterator is not dereferenced.
    return found == functions.end() ? "<unknown " + typeFunction + ">" : found->second();
}

std::string label(const CatalogueRow& row)
{
    return row.group + "::" + row.function;
}

TEST(PropertyCatalogue, HoldsEveryDefinitionOfEveryGroup)
{
    const std::map<std::string, int> expected = {
        {"qvk::core::properties", 143},
        {"qvk::features::properties", 1},
        {"qvk::features::gpl::properties", 7},
        {"qvk::features::format::properties", 11},
        {"qvk::features::nvme_get_log::properties", 41},
        {"qvk::features::get_feature::properties", 6},
        {"qvk::features::nvme_features::properties", 25},
        {"qvk::features::max_address::properties", 6},
        {"qvk::features::drive_self_test::properties", 8},
        {"qvk::features::identify::properties", 2},
        {"qvk::features::dipm::properties", 1},
        {"qvk::features::write_cache::properties", 3},
        {"qvk::features::error_recovery_control::properties", 2},
        {"qvk::features::phy_config::properties", 7},
        {"qvk::features::phy_speed::properties", 1},
        {"qvk::features::spread_spectrum_clocking::properties", 1},
        {"qvk::features::sct_feature_control::properties", 7},
        {"qvk::features::power_governor::properties", 3},
        {"qvk::features::latency_tracking::properties", 2},
        {"qvk::features::namespace_management::properties", 7},
        {"qvk::features::endurance_manager::properties", 1},
        {"qvk::features::firmware_update::properties", 13},
        {"qvk::features::endurance_analyzer::properties", 1},
        {"qvk::features::health_metrics::properties", 37},
        {"qvk::features::trim::properties", 2},
        {"qvk::features::smart::properties", 2},
        {"qvk::features::led_activity::properties", 7},
        {"qvk::features::partition_information::properties", 14},
        {"qvk::features::write_same::properties", 5},
        {"qvk::features::nvme_admin_command::properties", 18},
        {"qvk::features::security_information::properties", 6},
        {"qvk::features::health_scan::properties", 11},
        {"qvk::features::time_to_ready::properties", 1},
        {"qvk::features::psid_revert::properties", 1},
        {"qvk::features::ieee1667::properties", 1},
        {"qvk::features::directives::properties", 8},
        {"qvk::features::directives::return_parameters", 9},
        {"qvk::features::directives::status", 2},
        {"qvk::features::directives::allocation", 1},
        {"qvk::features::word47::properties", 2},
        {"qvk::features::system_parser::properties", 8},
        {"qvk::features::background_processing::properties", 1},
        {"qvk::features::force_flush::properties", 1},
        {"qvk::features::eye_diagram::properties", 2},
    };
    // Entries arise on first use with a count of zero, so a group without rows is absent here.
    // Comparing the complete maps thus catches a missing group as well as one that nobody listed.
    std::map<std::string, int> counted;
    for (const auto& row : catalogue())
    {
        ++counted[row.group];
    }
    EXPECT_EQ(counted, expected);
    // The per-group numbers above add up to 438, so both have to change together when a definition
    // is added.
    EXPECT_EQ(catalogue().size(), 438u);
}

TEST(PropertyCatalogue, KeysAreUniqueWithinEachGroupWhateverTheirCase)
{
    std::map<std::string, std::set<std::string>> seen;
    for (const auto& row : catalogue())
    {
        const std::string key = row.make().getName();
        // insert() reports false in second when the upper-case form is already there, so "Size"
        // and "SIZE" would clash within a group. The same key in two groups is fine, as each group
        // has its own set.
        EXPECT_TRUE(seen[row.group].insert(upper(key)).second)
            << "duplicate key " << key << " in " << row.group;
    }
}

TEST(PropertyCatalogue, EveryDefinitionIsAnEmptyAttributeOfAKnownType)
{
    for (const auto& row : catalogue())
    {
        const Attribute attribute = row.make();
        SCOPED_TRACE(label(row));
        EXPECT_EQ(TYPE_NAMES.count(attribute.getType()), 1u) << attribute.getType();
        // Size zero means that no value has been set yet.
        EXPECT_EQ(attribute.getSize(), 0u);
        EXPECT_FALSE(attribute.getName().empty());
        EXPECT_FALSE(attribute.getDisplayName().empty());
    }
}

TEST(PropertyCatalogue, EachRowBuildsWhatItSpells)
{
    for (const auto& row : catalogue())
    {
        // An alias row spells no texts, so comparing its empty fields with the attribute would
        // fail.
        if (row.shape == RowShape::Alias)
        {
            continue;
        }
        const Attribute attribute = row.make();
        SCOPED_TRACE(label(row));
        EXPECT_EQ(attribute.getName(), row.key);
        EXPECT_EQ(attribute.getDisplayName(), row.displayName);
        EXPECT_EQ(attribute.getType(), typeNameOf(row.typeFunction));
        EXPECT_EQ(attribute.getDescription(), row.unit);
        // Only a keyed row may have a key that differs from its function name; the plain and unit
        // builders derive both from one token.
        if (row.shape != RowShape::Keyed)
        {
            EXPECT_EQ(row.key, row.function);
        }
    }
}

TEST(PropertyCatalogue, OnlyTheWindowsServicePackKeyDiffersFromItsFunctionName)
{
    std::vector<std::string> differing;
    for (const auto& row : catalogue())
    {
        const std::string key = row.make().getName();
        if (key != row.function)
        {
            differing.push_back(label(row) + " -> " + key);
        }
        else
        {
            EXPECT_EQ(key.find(' '), std::string::npos) << label(row);
        }
    }
    // The list is compared in catalogue order, so a further exception has to be entered at the
    // matching position.
    EXPECT_EQ(differing,
              std::vector<std::string>{
                  "qvk::features::system_parser::properties::WindowsServicePack -> Windows Service Pack"});
}

TEST(PropertyCatalogue, AliasesReturnTheirTargetUnchanged)
{
    // Counting guards against an empty pass: without any alias rows the loop would compare nothing
    // and still succeed.
    int aliases = 0;
    for (const auto& row : catalogue())
    {
        if (row.shape != RowShape::Alias)
        {
            continue;
        }
        ++aliases;
        SCOPED_TRACE(label(row));
        const Attribute alias = row.make();
        const Attribute target = row.aliasTarget();
        EXPECT_EQ(alias.getName(), row.function);
        EXPECT_EQ(alias.getName(), target.getName());
        EXPECT_EQ(alias.getDisplayName(), target.getDisplayName());
        EXPECT_EQ(alias.getType(), target.getType());
        EXPECT_EQ(alias.getDescription(), target.getDescription());
        // The core group may be the target of aliases but holds none itself.
        EXPECT_NE(row.group, CORE_GROUP);
    }
    EXPECT_EQ(aliases, 26);
}

TEST(PropertyCatalogue, OnlyThreeDefinitionsCarryAUnit)
{
    std::map<std::string, std::string> units;
    for (const auto& row : catalogue())
    {
        const std::string description = row.make().getDescription();
        if (!description.empty())
        {
            // Alias rows are included, so an alias of a definition with a unit would appear under
            // its own label and need an entry below.
            units[label(row)] = description;
        }
    }
    const std::map<std::string, std::string> expected = {
        {"qvk::features::nvme_get_log::properties::Temperature", "Celsius"},
        {"qvk::features::health_metrics::properties::Temperature", "Celsius"},
        {"qvk::features::led_activity::properties::DurationBase", "Milliseconds"},
    };
    EXPECT_EQ(units, expected);
}

TEST(PropertyCatalogue, TypeNamesAreSpreadAsListed)
{
    std::map<std::string, int> device;
    std::map<std::string, int> groups;
    for (const auto& row : catalogue())
    {
        const std::string type = row.make().getType();
        // Rows are split into the core group and the rest, and the single row of SCAN_GROUP goes
        // into neither count. The expected numbers add up to 143 for the core group and 294 for
        // the others; with the one left out, that gives the total of 438.
        if (row.group == CORE_GROUP)
        {
            ++device[type];
        }
        else if (row.group != SCAN_GROUP)
        {
            ++groups[type];
        }
    }
    const std::map<std::string, int> expectedDevice = {
        {"string", 28}, {"sint32", 10}, {"sint64", 1},  {"uint8", 4},    {"uint16", 25},
        {"uint32", 11}, {"uint64", 4},  {"uint128", 1}, {"boolean", 54}, {"bytepointer", 5},
    };
    const std::map<std::string, int> expectedGroups = {
        {"boolean", 63}, {"uint32", 55},     {"uint16", 47},          {"string", 44},
        {"uint64", 31},  {"uint8", 27},      {"hexValue", 15},        {"vectorOfStrings", 4},
        {"sint32", 2},   {"bytepointer", 2}, {"vectorOfPayloads", 1}, {"sint8", 1},
        {"sint16", 1},   {"list_uint64", 1},
    };
    EXPECT_EQ(device, expectedDevice);
    EXPECT_EQ(groups, expectedGroups);
}

TEST(PropertyCatalogue, DeviceDisplayNamesEqualToTheirKeys)
{
    // Holds only core keys whose display name is identical, including case. A new device property
    // with such a name has to be added to the list below.
    std::set<std::string> same;
    for (const auto& row : catalogue())
    {
        const Attribute attribute = row.make();
        if (row.group == CORE_GROUP && attribute.getName() == attribute.getDisplayName())
        {
            same.insert(attribute.getName());
        }
    }
    const std::set<std::string> expected = {
        "Bootloader", "CSMI",          "Firmware",  "HDD",     "Index", "LSI", "NamespaceId", "NCQ", "OEM",
        "Orvex",      "OrvexGen3SATA", "OrvexNVMe", "Product", "RAID",  "SMI", "Vendor",      "WWID"};
    EXPECT_EQ(same, expected);
}

TEST(PropertyCatalogue, EveryCallBuildsAFreshAttribute)
{
    for (const auto& row : catalogue())
    {
        SCOPED_TRACE(label(row));
        Attribute first = row.make();
        // The second attribute is made before the first is changed, and a third one afterwards. If
        // the function handed out shared state, the value set in between would show up in one of
        // them.
        const Attribute second = row.make();
        EXPECT_TRUE(first == second);
        // The explicit type fixes the stored width, hence the size of 4 bytes expected next.
        first.setValue(std::uint32_t{7});
        EXPECT_EQ(first.getSize(), 4u);
        EXPECT_EQ(second.getSize(), 0u);
        EXPECT_EQ(row.make().getSize(), 0u);
    }
}

TEST(PropertyCatalogue, WindowsServicePackIsFoundOnlyUnderItsKeyWithBlanks)
{
    const std::string group = "qvk::features::system_parser::properties";
    // Counts matches rather than stopping at the first, so a result of 1 shows that the key exists
    // and is unique in the group. The comparison is exact, which is why the function name without
    // blanks finds nothing.
    auto findKey = [&](const std::string& key)
    {
        return std::count_if(catalogue().begin(), catalogue().end(),
                             [&](const CatalogueRow& row)
                             { return row.group == group && row.make().getName() == key; });
    };
    EXPECT_EQ(findKey("Windows Service Pack"), 1);
    EXPECT_EQ(findKey("WindowsServicePack"), 0);
}
} // namespace
