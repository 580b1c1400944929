/*
 * Checks the table of drive commands: which specs are appended, with which ids, targets,
 * properties and options, and how an order of ids places them. The table tests build the whole
 * list afresh in a local vector and pick specs from it by name. The parameterised order tests
 * instead pass a few made-up specs to appendInOrder and compare the ids that were added, or the
 * text of the refusal. The last test looks at the flags of single target records.
 */
#include "tool/OrvexSSDCommands.h"
#include "tool/OrvexSSDTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using cli::framework::CommandSpec;

namespace
{
// Throws for an unknown name, so the test fails with that name instead of reading past the end.
// The reference points into the given vector and holds only while that vector is neither changed
// nor destroyed.
const CommandSpec& byName(const std::vector<CommandSpec>& commands, const std::string& name)
{
    auto it =
        std::find_if(commands.begin(), commands.end(), [&](const CommandSpec& c) { return c.name == name; });
    if (it == commands.end())
        throw std::runtime_error("no command " + name);
    return *it;
}

// Reduces the parts to their names in the order given, so that one comparison covers both content
// and order.
std::vector<std::string> names(const std::vector<cli::framework::CommandPart>& parts)
{
    std::vector<std::string> result;
    for (const auto& part : parts)
        result.push_back(part.name);
    return result;
}
} // namespace

// The spec already in the list must stay in front, so 45 new ones make 46. Their ids run from 0 to
// 45 with 21 left out, which is 46 numbers less one. The sets drop duplicates, so a size of 45
// shows that no id and no name is repeated.
TEST(DriveCommandTable, AppendsFortyFiveCommandsWithUniqueIdsAndNames)
{
    std::vector<CommandSpec> commands(1, CommandSpec(99, "Existing", "show", ""));
    zemta::orvexssd::appendDriveCommands(commands);
    ASSERT_EQ(commands.size(), 46u);
    EXPECT_EQ(commands.front().name, "Existing");
    std::set<int> ids;
    std::set<std::string> commandNames;
    // Starts behind the existing spec, whose id 99 would otherwise be the highest.
    for (size_t i = 1; i < commands.size(); ++i)
    {
        ids.insert(commands[i].id);
        commandNames.insert(commands[i].name);
    }
    EXPECT_EQ(commandNames.size(), 45u);
    EXPECT_EQ(ids.size(), 45u);
    EXPECT_EQ(ids.count(21), 0u);
    // A std::set is sorted, so its two ends are the lowest and the highest id.
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 45);
    EXPECT_EQ(commands[1].name, "OrvexSSD");
    EXPECT_EQ(commands.back().name, "EyeDiagram");
}

TEST(DriveCommandTable, PartsKeepTheirTableOrder)
{
    std::vector<CommandSpec> commands;
    zemta::orvexssd::appendDriveCommands(commands);

    const auto& format = byName(commands, "NVMeFormat");
    EXPECT_EQ(format.id, 32);
    EXPECT_EQ(format.verb, "start");
    EXPECT_EQ(names(format.targets), (std::vector<std::string>{"-orvexssd", "-nvmeformat", "-namespace"}));
    EXPECT_EQ(names(format.properties),
              (std::vector<std::string>{"LBAFormat", "SecureEraseSetting", "ProtectionInformation",
                                        "MetadataSettings"}));
    EXPECT_EQ(names(format.options), (std::vector<std::string>{"-help", "-force"}));

    const auto& attach = byName(commands, "AttachNamespace");
    EXPECT_EQ(attach.verb, "attach");
    // at() throws if there are fewer than three targets, where operator[] would read out of
    // bounds.
    EXPECT_EQ(attach.targets.at(2), zemta::orvexssd::TARGET_NVMECONTROLLER_OPTIONAL);

    const auto& readTimer = byName(commands, "ReadErrorRecoveryTime");
    // An assertion and not an expectation, as the lines below index into the list.
    ASSERT_EQ(readTimer.properties.size(), 1u);
    EXPECT_EQ(readTimer.properties[0].name, "ReadErrorRecoveryTimer");
    EXPECT_TRUE(readTimer.properties[0].required);
    EXPECT_TRUE(readTimer.properties[0].valueRequired);

    const auto& gpl = byName(commands, "SATAGeneralPurposeLog");
    ASSERT_EQ(gpl.properties.size(), 2u);
    EXPECT_FALSE(gpl.properties[0].required);
    EXPECT_FALSE(gpl.properties[0].valueRequired);
    EXPECT_EQ(gpl.properties[1].value, "sectors");
}

TEST(DriveCommandTable, SharedOptionsOnlyWhereTheTableGivesThem)
{
    std::vector<CommandSpec> commands;
    zemta::orvexssd::appendDriveCommands(commands);
    // Gathers the names of the commands that carry the option. Whole sets are compared, so a
    // command that gains a shared option fails the test just as one that loses it.
    auto holders = [&](const std::string& option)
    {
        std::set<std::string> result;
        for (const auto& c : commands)
            for (const auto& o : c.options)
                if (o.name == option)
                    result.insert(c.name);
        return result;
    };
    EXPECT_EQ(holders("-display"), (std::set<std::string>{"OrvexSSD", "SMART", "Sensors", "Performance"}));
    EXPECT_EQ(holders("-all"), (std::set<std::string>{"OrvexSSD", "SMART", "Sensors", "Performance"}));
    EXPECT_EQ(holders("-force"),
              (std::set<std::string>{"FirmwareUpdate", "Delete", "DeleteNamespace", "NVMeFormat"}));
    EXPECT_EQ(holders("-destination"),
              (std::set<std::string>{"Nlog", "AssertLog", "EventLog", "SATAGeneralPurposeLog"}));
    EXPECT_EQ(holders("-help").size(), 45u);
}

// Each spec a family makes reaches the list: one that the table order does not place is a fault.
TEST(DriveCommandTable, EveryFamilySpecHasItsPlaceInTheTableOrder)
{
    // The specs straight from the four functions that make them, before any order is applied.
    std::vector<CommandSpec> families;
    zemta::orvexssd::addShowSetCommands(families);
    zemta::orvexssd::addStartCommands(families);
    zemta::orvexssd::addEraseCommands(families);
    zemta::orvexssd::addIdentifyCommands(families);

    std::vector<CommandSpec> ordered;
    ASSERT_NO_THROW(zemta::orvexssd::appendDriveCommands(ordered));
    // Multisets ignore the order but keep repeated ids, so a spec made twice and placed once would
    // still show as a difference.
    std::multiset<int> made;
    for (const auto& spec : families)
        made.insert(spec.id);
    std::multiset<int> placed;
    for (const auto& spec : ordered)
        placed.insert(spec.id);
    EXPECT_EQ(placed, made);
}

namespace
{
// One run of appendInOrder: the ids of the specs offered, the order asked for, and the outcome.
struct OrderCase
{
    const char* name;
    std::vector<int> specIds;
    std::vector<int> order;
    // The ids of the appended specs; empty when the order is refused.
    std::vector<int> appended;
    // The exact text of the exception; "" when the order is accepted.
    const char* refusal;
};

// The order must name each spec exactly once. With {0, 5, 0} the second 0 finds its only spec
// already used and is refused as an id without a spec. With two specs of id 5 and an order that
// names 5 once, one of them is left over and is refused as a spec without a place.
const OrderCase ORDER_CASES[] = {
    {"follows_the_order", {5, 0, 42}, {42, 0, 5}, {42, 0, 5}, ""},
    {"spec_left_out", {5, 0, 42}, {42, 5}, {}, "drive command 0: a spec without a place in the table order"},
    {"id_without_spec", {5, 0}, {0, 7, 5}, {}, "drive command 7: no spec for its place in the table order"},
    {"id_listed_twice", {5, 0}, {0, 5, 0}, {}, "drive command 0: no spec for its place in the table order"},
    {"two_specs_one_id", {5, 0, 5}, {0, 5}, {}, "drive command 5: a spec without a place in the table order"},
};

// Without this GoogleTest would print the raw bytes of the struct.
void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

class TableOrder : public ::testing::TestWithParam<OrderCase>
{
};

// The list starts with spec 99, which has to survive in each case. An accepted order gives, for
// instance, 99, 42, 0, 5. A refused one must leave 99 alone: in id_without_spec the order is 0, 7,
// 5, and even spec 0, which comes before the faulty 7, may not have been added.
TEST_P(TableOrder, PlacesEverySpecOnceOrRefusesTheOrder)
{
    const OrderCase& c = GetParam();
    std::vector<CommandSpec> specs;
    for (int id : c.specIds)
        specs.emplace_back(id, "Command" + std::to_string(id), "show", "");
    std::vector<zemta::orvexssd::CommandId> order;
    for (int id : c.order)
        order.push_back(static_cast<zemta::orvexssd::CommandId>(id));

    std::vector<CommandSpec> commands(1, CommandSpec(99, "Existing", "show", ""));
    std::vector<int> ids;
    try
    {
        zemta::orvexssd::appendInOrder(commands, specs, order);
        // Reached only when nothing was thrown, so a case that expects a refusal fails here.
        EXPECT_STREQ(c.refusal, "");
    }
    catch (const std::logic_error& refused)
    {
        EXPECT_STREQ(refused.what(), c.refusal);
    }
    for (const auto& command : commands)
        ids.push_back(command.id);
    std::vector<int> expected = {99};
    expected.insert(expected.end(), c.appended.begin(), c.appended.end());
    EXPECT_EQ(ids, expected);
    // The name was made from the id, so a match shows that each spec was placed as a whole.
    for (std::size_t i = 1; i < commands.size(); ++i)
    {
        EXPECT_EQ(commands[i].name, "Command" + std::to_string(commands[i].id));
    }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TableOrder, ::testing::ValuesIn(ORDER_CASES),
                         [](const ::testing::TestParamInfo<OrderCase>& info)
                         { return std::string(info.param.name); });
} // namespace

// Being required and requiring a value are separate flags: the three records are neither, required
// only, and both.
TEST(DriveTargets, FlagsOfTheThreeDriveRecords)
{
    using namespace zemta::orvexssd;
    EXPECT_FALSE(TARGET_ORVEXSSD.required);
    EXPECT_FALSE(TARGET_ORVEXSSD.valueRequired);
    EXPECT_TRUE(TARGET_ORVEXSSD_SELECT.required);
    EXPECT_FALSE(TARGET_ORVEXSSD_SELECT.valueRequired);
    EXPECT_TRUE(TARGET_ORVEXSSD_REQUIRED.required);
    EXPECT_TRUE(TARGET_ORVEXSSD_REQUIRED.valueRequired);
    EXPECT_TRUE(TARGET_SENSOR.noValue);
    EXPECT_FALSE(TARGET_SMART.noValue);
    EXPECT_EQ(TARGET_NVMELOG.value,
              "'ErrorInfo'|'SmartHealthInfo'|'FirmwareSlotInfo'|'TemperatureStatistics'|'QueueMetrics'");
}
