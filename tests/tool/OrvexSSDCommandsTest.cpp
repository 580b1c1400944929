#include "tool/OrvexSSDCommands.h"
#include "tool/OrvexSSDTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using cli::framework::CommandSpec;

namespace
{
const CommandSpec& byName(const std::vector<CommandSpec>& commands, const std::string& name)
{
    auto it =
        std::find_if(commands.begin(), commands.end(), [&](const CommandSpec& c) { return c.name == name; });
    if (it == commands.end())
        throw std::runtime_error("no command " + name);
    return *it;
}

std::vector<std::string> names(const std::vector<cli::framework::CommandPart>& parts)
{
    std::vector<std::string> result;
    for (const auto& part : parts)
        result.push_back(part.name);
    return result;
}
} // namespace

TEST(DriveCommandTable, AppendsFortyFiveCommandsWithUniqueIdsAndNames)
{
    std::vector<CommandSpec> commands(1, CommandSpec(99, "Existing", "show", ""));
    zemta::orvexssd::appendDriveCommands(commands);
    ASSERT_EQ(commands.size(), 46u);
    EXPECT_EQ(commands.front().name, "Existing");
    std::set<int> ids;
    std::set<std::string> commandNames;
    for (size_t i = 1; i < commands.size(); ++i)
    {
        ids.insert(commands[i].id);
        commandNames.insert(commands[i].name);
    }
    EXPECT_EQ(commandNames.size(), 45u);
    EXPECT_EQ(ids.size(), 45u);
    EXPECT_EQ(ids.count(21), 0u);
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
    EXPECT_EQ(attach.targets.at(2), zemta::orvexssd::TARGET_NVMECONTROLLER_OPTIONAL);

    const auto& readTimer = byName(commands, "ReadErrorRecoveryTime");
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
