// The drive feature's command vocabulary.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace qvk
{
namespace core
{
class Attribute;
} // namespace core
} // namespace qvk

namespace zemta
{
namespace orvexssd
{
// The id of each drive command, as its spec, the feature's dispatch and, for a set command, its
// row of the set-command table name it. 21 stands for no command.
enum CommandId : std::int32_t
{
    SHOW_ORVEXSSD = 0,
    SET_ENDURANCE_ANALYZER = 1,
    SET_MAXIMUM_LBA = 2,
    SET_PHY_CONFIG = 3,
    SET_PHYSICAL_SECTOR_SIZE = 4,
    SET_PLI_TEST_TIME_INTERVAL = 5,
    SET_POWER_GOVERNOR_MODE = 6,
    SET_READ_ERROR_RECOVERY_TIME = 7,
    SET_PHY_SPEED = 8,
    SET_SSC_ENABLED = 9,
    SET_TEMPERATURE_LOGGING_INTERVAL = 10,
    SET_TEMP_THRESHOLD = 11,
    SET_WRITE_CACHE_STATE = 12,
    SET_WRITE_CACHE_REORDERING_STATE = 13,
    SET_DIPM = 14,
    SET_WRITE_ERROR_RECOVERY_TIME = 15,
    SET_WRITE_CACHE = 16,
    LOAD_FIRMWARE_UPDATE = 17,
    SHOW_SMART = 18,
    SHOW_SENSORS = 19,
    SHOW_PERFORMANCE = 20,
    START_DRIVE_SELF_TEST = 22,
    START_STANDBY = 23,
    DELETE_DRIVE = 24,
    SET_SMBUS_ADDRESS = 25,
    SET_LATENCY_TRACKING_ENABLED = 26,
    CREATE_NAMESPACE = 27,
    DELETE_NAMESPACE = 28,
    ATTACH_NAMESPACE = 29,
    DETACH_NAMESPACE = 30,
    SHOW_IDENTIFY_DEVICE = 31,
    START_NVME_FORMAT = 32,
    SHOW_HDA_TEMPERATURE = 33,
    SHOW_PHY_COUNTERS = 34,
    SHOW_LATENCY_STATISTICS = 35,
    DUMP_NLOG = 36,
    DUMP_EVENT_LOG = 37,
    DUMP_ASSERT_LOG = 38,
    DUMP_SATA_GENERAL_PURPOSE_LOG = 39,
    SHOW_NVME_LOG = 40,
    SHOW_NVME_CONTROLLER_LIST = 41,
    RESET_CRC = 42,
    SET_AGGREGATION_THRESHOLD = 43,
    SET_AGGREGATION_TIME = 44,
    SHOW_EYE_DIAGRAM = 45
};

// A drive command: the help option, then the options and the targets in the order given; a family
// adds the properties.
cli::framework::CommandSpec driveCommand(CommandId id, const std::string& name, const std::string& verb,
                                         const std::string& description,
                                         std::initializer_list<cli::framework::CommandPart> options,
                                         std::initializer_list<cli::framework::CommandPart> targets);

// Appends the 45 drive commands, in table order, to the caller's list (appendInOrder with the
// families' specs and the table order).
void appendDriveCommands(std::vector<cli::framework::CommandSpec>& commands);

// Appends the specs to the caller's list in the order of the ids. An id of the order without a
// spec of its own, or a spec without a place in the order, is a fault of the program: it throws
// std::logic_error naming the id and leaves the list as it was.
void appendInOrder(std::vector<cli::framework::CommandSpec>& commands,
                   std::vector<cli::framework::CommandSpec> specs, const std::vector<CommandId>& order);

// A set command, one row for its spec and its handler: the spec's id, name, verb and description,
// the job that sets the property, the definition of that property, and the value hint and help
// text of the spec's one property part.
struct SetCommand
{
    CommandId id;
    const char* name;
    const std::string& verb;
    const char* description;
    const std::string& job;
    qvk::core::Attribute (*property)();
    const char* valueHint;
    const char* help;
};

// The row of a set command; null for an id that is none (OrvexSSDShowSet.cpp).
const SetCommand* findSetCommand(int commandId);

// The specs of each family of drive commands, beside the family's handlers. Each appends its own
// in any order; appendDriveCommands puts them in table order.
// Show and set (OrvexSSDShowSet.cpp).
void addShowSetCommands(std::vector<cli::framework::CommandSpec>& commands);
// Start: self-test, standby and the parsed drive logs (OrvexSSDStart.cpp).
void addStartCommands(std::vector<cli::framework::CommandSpec>& commands);
// Delete, NVMe format and namespaces (OrvexSSDErase.cpp).
void addEraseCommands(std::vector<cli::framework::CommandSpec>& commands);
// Identify, firmware update and log dumps (OrvexSSDIdentify.cpp).
void addIdentifyCommands(std::vector<cli::framework::CommandSpec>& commands);
} // namespace orvexssd
} // namespace zemta
