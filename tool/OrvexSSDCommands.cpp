/*
 * Builds the drive commands of the tool and hands them to the caller in one fixed order. Four
 * families fill a scratch list in whatever order suits them, mostly one driveCommand call per spec
 * being the common shape. appendDriveCommands then passes that list and TABLE_ORDER to
 * appendInOrder, which pairs ids and specs one to one. The caller's list is not touched until
 * every pair is found.
 */
#include "tool/OrvexSSDCommands.h"

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace zemta
{
namespace orvexssd
{
namespace
{
// The drive commands in table order. Help and the candidates of a syntax error come out of an
// unstable sort of the commands, so what they show, and in which order, follows from this order.
// It lists every id that a family makes a spec for, once (appendInOrder refuses anything else).
const CommandId TABLE_ORDER[] = {
    SHOW_ORVEXSSD,
    SET_ENDURANCE_ANALYZER,
    SET_PHY_CONFIG,
    SET_PHYSICAL_SECTOR_SIZE,
    SET_PLI_TEST_TIME_INTERVAL,
    SET_POWER_GOVERNOR_MODE,
    SET_READ_ERROR_RECOVERY_TIME,
    RESET_CRC,
    SET_AGGREGATION_THRESHOLD,
    SET_AGGREGATION_TIME,
    SET_PHY_SPEED,
    SET_SSC_ENABLED,
    SET_TEMPERATURE_LOGGING_INTERVAL,
    SET_TEMP_THRESHOLD,
    SET_WRITE_ERROR_RECOVERY_TIME,
    SET_WRITE_CACHE_STATE,
    SET_MAXIMUM_LBA,
    LOAD_FIRMWARE_UPDATE,
    SHOW_SMART,
    SHOW_SENSORS,
    SHOW_PERFORMANCE,
    SHOW_NVME_LOG,
    DELETE_DRIVE,
    SET_SMBUS_ADDRESS,
    SET_LATENCY_TRACKING_ENABLED,
    SET_DIPM,
    SET_WRITE_CACHE,
    SET_WRITE_CACHE_REORDERING_STATE,
    CREATE_NAMESPACE,
    DELETE_NAMESPACE,
    ATTACH_NAMESPACE,
    DETACH_NAMESPACE,
    SHOW_IDENTIFY_DEVICE,
    START_NVME_FORMAT,
    SHOW_LATENCY_STATISTICS,
    SHOW_HDA_TEMPERATURE,
    DUMP_NLOG,
    DUMP_ASSERT_LOG,
    DUMP_EVENT_LOG,
    DUMP_SATA_GENERAL_PURPOSE_LOG,
    SHOW_PHY_COUNTERS,
    START_DRIVE_SELF_TEST,
    START_STANDBY,
    SHOW_NVME_CONTROLLER_LIST,
    SHOW_EYE_DIAGRAM,
};
} // namespace

cli::framework::CommandSpec driveCommand(CommandId id, const std::string& name, const std::string& verb,
                                         const std::string& description,
                                         std::initializer_list<cli::framework::CommandPart> options,
                                         std::initializer_list<cli::framework::CommandPart> targets)
{
    cli::framework::CommandSpec command(id, name, verb, description);
    // Added here for each command, so a family that also named it in its options would add it
    // twice.
    command.addOption(cli::framework::OPTION_HELP);
    for (const cli::framework::CommandPart& option : options)
    {
        command.addOption(option);
    }
    for (const cli::framework::CommandPart& target : targets)
    {
        command.addTarget(target);
    }
    return command;
}

void appendDriveCommands(std::vector<cli::framework::CommandSpec>& commands)
{
    // The families fill a list of their own because commands may already hold other specs, and
    // appendInOrder throws for a spec whose id has no place in the order.
    std::vector<cli::framework::CommandSpec> families;
    addShowSetCommands(families);
    addStartCommands(families);
    addEraseCommands(families);
    addIdentifyCommands(families);

    // A new command needs a spec in one family and its id in TABLE_ORDER; with just one of the
    // two, this call throws.
    appendInOrder(commands, std::move(families),
                  std::vector<CommandId>(std::begin(TABLE_ORDER), std::end(TABLE_ORDER)));
}

void appendInOrder(std::vector<cli::framework::CommandSpec>& commands,
                   std::vector<cli::framework::CommandSpec> specs, const std::vector<CommandId>& order)
{
    std::vector<cli::framework::CommandSpec> ordered;
    ordered.reserve(specs.size());
    // Marks the specs already moved into ordered. The search skips them, so each spec fills one
    // place, and an id that the order lists twice needs two specs.
    std::vector<bool> placed(specs.size(), false);
    for (const CommandId id : order)
    {
        std::size_t index = 0;
        // Linear search for the first unused spec with this id. With spec ids 18, 0 and the order
        // 0, 18, it stops at index 1, then at index 0, and ordered holds 0, 18.
        while (index < specs.size() && (placed[index] || specs[index].id != id))
        {
            ++index;
        }
        if (index == specs.size())
        {
            throw std::logic_error("drive command " + std::to_string(id) +
                                   ": no spec for its place in the table order");
        }
        placed[index] = true;
        ordered.push_back(std::move(specs[index]));
    }
    // Leftovers are specs with an unlisted id and also duplicates: of two specs with id 24, listed
    // once, the first is placed and the second throws here.
    for (std::size_t index = 0; index < specs.size(); ++index)
    {
        if (!placed[index])
        {
            throw std::logic_error("drive command " + std::to_string(specs[index].id) +
                                   ": a spec without a place in the table order");
        }
    }

    // The list grows here, before the first spec moves over, so the loop below does not reallocate
    // it halfway.
    commands.reserve(commands.size() + ordered.size());
    for (cli::framework::CommandSpec& spec : ordered)
    {
        commands.push_back(std::move(spec));
    }
}
} // namespace orvexssd
} // namespace zemta
