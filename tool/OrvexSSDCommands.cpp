#include "tool/OrvexSSDCommands.h"

#include "qvk/features/DIPMProperties.h"
#include "qvk/features/EnduranceAnalyzerProperties.h"
#include "qvk/features/ErrorRecoveryControlProperties.h"
#include "qvk/features/EyeDiagramProperties.h"
#include "qvk/features/FormatProperties.h"
#include "qvk/features/GPLProperties.h"
#include "qvk/features/LatencyTrackingProperties.h"
#include "qvk/features/MaxAddressProperties.h"
#include "qvk/features/NVMeFeaturesProperties.h"
#include "qvk/features/NamespaceManagementProperties.h"
#include "qvk/features/PhyConfigProperties.h"
#include "qvk/features/PhySpeedProperties.h"
#include "qvk/features/PowerGovernorProperties.h"
#include "qvk/features/SCTFeatureControlProperties.h"
#include "qvk/features/SpreadSpectrumClockingProperties.h"
#include "qvk/features/WriteCacheProperties.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "tool/OrvexSSDTargets.h"
#include "tool/PartFlags.h"

#include <utility>

namespace zemta
{
namespace orvexssd
{
namespace features = qvk::features;

void appendDriveCommands(std::vector<cli::framework::CommandSpec>& commands)
{
    {
        cli::framework::CommandSpec command(
            0, "OrvexSSD", cli::framework::VERB_SHOW,
            "Get a list of Orvex SSDs attached to a system. The default behavior is to list a few key "
            "properties for each device; the options can be used to expand/restrict the output. If more than "
            "one device is installed output can be restricted to a single device by supplying its index.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_DISPLAY);
        command.addOption(cli::framework::OPTION_ALL);
        command.addTarget(TARGET_ORVEXSSD_SELECT);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            1, "EnduranceAnalyzer", cli::framework::VERB_SET,
            "Reset the device's timed workload indicators used to calculate the EnduranceAnalyzer property. "
            "Supports SATA and NVMe devices.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::endurance_analyzer::properties::EnduranceAnalyzer().getName(),
                            PART_REQUIRED, "'reset'", VALUE_REQUIRED, "");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(3, "PhyConfig", cli::framework::VERB_SET,
                                            "Set the SATA device's PHY configuration. The device must be "
                                            "power cycled after changing the configuration.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::phy_config::properties::PhyConfig().getName(), PART_REQUIRED, "0|1|2|3",
                            VALUE_REQUIRED,
                            "0 = Default enterprise settings. 1 = Client settings. 2 = Alternate enterprise "
                            "settings. 3 = Server settings.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(4, "PhysicalSectorSize", cli::framework::VERB_SET,
                                            "Set the SATA device's physical sector size.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::sct_feature_control::properties::PhysicalSectorSize().getName(),
                            PART_REQUIRED, "512|4096", VALUE_REQUIRED, "Values are in byte units.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(5, "PLITestTimeInterval", cli::framework::VERB_SET,
                                            "Set the SATA device's PLI test time interval. All values except "
                                            "0 will do an immediate test when set.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::sct_feature_control::properties::PLITestTimeInterval().getName(),
                            PART_REQUIRED, "0-6", VALUE_REQUIRED,
                            "0 = stop, no immediate test. 1 = stop. 2 = 60 min. 3 = 1440 min. 4 = 4320 min. "
                            "5 = 10080 min. 6 = 20160 min.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            6, "PowerGovernorMode", cli::framework::VERB_SET,
            "Set the device's Power Governor Mode. Supports SATA and NVMe devices.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::power_governor::properties::PowerGovernorMode().getName(),
                            PART_REQUIRED, "0|1|2", VALUE_REQUIRED,
                            "0 = SATA: Unconstrained, NVMe: High. 1 = SATA: Typical(7W), NVMe: Medium. 2 = "
                            "SATA: Low(5W), NVMe: Low.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(7, "ReadErrorRecoveryTime", cli::framework::VERB_SET,
                                            "Set the SATA device's read error recovery control timer value.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::error_recovery_control::properties::ReadErrorRecoveryTimer().getName(),
                            PART_REQUIRED, "value", VALUE_REQUIRED,
                            "value must be a decimal integer literal. Supported values are 0-65535. Value is "
                            "in 100ms units (e.g., a value of 1 = 100 ms, 2 = 200 ms).");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(42, "ResetCRC", cli::framework::VERB_RESET,
                                            "Reset the NVMe device's CRC error count.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::nvme_features::properties::ResetCRCError().getName(), PART_REQUIRED,
                            "true", VALUE_REQUIRED, "Must specify 'true' to reset the CRC error count.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(43, "AggregationThreshold", cli::framework::VERB_SET,
                                            "Set the Aggregation Threshold.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::nvme_features::properties::AggregationThreshold().getName(),
                            PART_REQUIRED, "value", VALUE_REQUIRED, "Max value = 255.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(44, "AggregationTime", cli::framework::VERB_SET,
                                            "Set the Aggregation Time.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::nvme_features::properties::AggregationTime().getName(), PART_REQUIRED,
                            "value", VALUE_REQUIRED,
                            "value is specified in 100 microseconds increments. Max value = 255.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            8, "PhySpeed", cli::framework::VERB_SET,
            "Set the SATA device's PHY Speed. The actual operating speed is still negoatiated between the "
            "device and the controller hardware it is attached to. The device must be power cycled after "
            "changing the configuration.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::phy_speed::properties::PhySpeed().getName(), PART_REQUIRED, "1.5|3|6",
                            VALUE_REQUIRED, "Valid gigabits-per-second are: 1.5, 3, or 6");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            9, "SSCEnabled", cli::framework::VERB_SET,
            "Enable or disable the device's spread spectrum clocking (SSC) feature.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::spread_spectrum_clocking::properties::SSCEnabled().getName(),
                            PART_REQUIRED, "'true'|'false'", VALUE_REQUIRED,
                            "true = enable SSC. false = disable SSC.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(10, "TemperatureLoggingInterval", cli::framework::VERB_SET,
                                            "Set the SATA device's temperature logging interval time.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::sct_feature_control::properties::TemperatureLoggingInterval().getName(),
                            PART_REQUIRED, "time", VALUE_REQUIRED,
                            "time is specified in minutes. Max time = 65535.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(11, "TempThreshold", cli::framework::VERB_SET,
                                            "Set the NVMe device's temperature threshold.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::nvme_features::properties::TempThreshold().getName(), PART_REQUIRED,
                            "value", VALUE_REQUIRED, "value is specified in Celsius. Max value = 80.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            15, "WriteErrorRecoveryTime", cli::framework::VERB_SET,
            "Set the SATA device's write error recovery control timer value.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::error_recovery_control::properties::WriteErrorRecoveryTimer().getName(),
                            PART_REQUIRED, "value", VALUE_REQUIRED,
                            "value must be a decimal integer literal. Supported values are 0-65535. Value is "
                            "in 100ms units (e.g., a value of 1 = 100 ms, 2 = 200 ms).");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(12, "WriteCacheState", cli::framework::VERB_SET,
                                            "Set the SATA device's write cache state.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::write_cache::properties::WriteCacheState().getName(), PART_REQUIRED,
                            "1|2|3", VALUE_REQUIRED,
                            "1 = write cache state is determined by Set Features. 2 = write cache is "
                            "enabled. 3 = write cache is disabled.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            2, "MaximumLBA", cli::framework::VERB_SET,
            "Set the device's maximum logical block address (LBA). Set this property if you wish to over "
            "provision your device. Value cannot exceed the device's native maximum LBA. Supports SATA and "
            "NVMe devices.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(
            features::max_address::properties::MaximumLBA().getName(), PART_REQUIRED,
            "numGB|1-100%|LBA|'native'", VALUE_REQUIRED,
            "The maximum LBA value can be set based on: number of gigabytes, percentage of capacity, and "
            "decimal LBA value. You can also set it back to the device's native max value.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            17, "FirmwareUpdate", cli::framework::VERB_LOAD,
            "Update the device's firmware. See the device's FirmwareUpdateAvailable property for any "
            "eligible updates. To by-pass the prompt specify the -force option.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_FORCE);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            18, "SMART", cli::framework::VERB_SHOW,
            "Show device's SMART attributes. Each attribute could have the following properties: ID, "
            "Description, Normalized, Threshold, Worst, Status, and Action. Specific properties can be "
            "selected using the -display option and providing a comma-separated list of Properties. Results "
            "can be filtered by specifying an ID.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_DISPLAY);
        command.addOption(cli::framework::OPTION_ALL);
        command.addTarget(TARGET_SMART);
        command.addTarget(TARGET_ORVEXSSD);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(19, "Sensors", cli::framework::VERB_SHOW,
                                            "Show properties related to device health sensors.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_DISPLAY);
        command.addOption(cli::framework::OPTION_ALL);
        command.addTarget(TARGET_SENSOR);
        command.addTarget(TARGET_ORVEXSSD);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(20, "Performance", cli::framework::VERB_SHOW,
                                            "Show properties related to device performance metrics.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_DISPLAY);
        command.addOption(cli::framework::OPTION_ALL);
        command.addTarget(TARGET_PERFORMANCE);
        command.addTarget(TARGET_ORVEXSSD);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            40, "NVMeLog", cli::framework::VERB_SHOW,
            "Show the NVMe log page. If a log is not specified all logs are parsed.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD);
        command.addTarget(TARGET_NVMELOG);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            24, "Delete", cli::framework::VERB_DELETE,
            "Delete all the data on the selected device. To by-pass the prompt, specify the -force option.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_FORCE);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(25, "SMBusAddress", cli::framework::VERB_SET,
                                            "Set the NVMe device's SM Bus Address.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(
            features::nvme_features::properties::SMBusAddress().getName(), PART_REQUIRED, "address",
            VALUE_REQUIRED,
            "The address value can be between 1 and 255. A value of 255 disables the SM Bus ASIC access.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(26, "LatencyTrackingEnabled", cli::framework::VERB_SET,
                                            "Enable or disable the device's Latency Tracking feature.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::latency_tracking::properties::LatencyTrackingEnabled().getName(),
                            PART_REQUIRED, "true|false", VALUE_REQUIRED,
                            "Set to true to enable latency tracking log. Otherwise, set to false.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(14, "DIPM", cli::framework::VERB_SET,
                                            "Enable or disable the SATA device's DIPM.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::dipm::properties::DIPMEnabled().getName(), PART_REQUIRED,
                            "'true' | 'false'", VALUE_REQUIRED, "true = enable DIPM. false = disable DIPM.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            16, "WriteCache", cli::framework::VERB_SET,
            "Enable or disable the SATA device's Write Cache via set features.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::write_cache::properties::WriteCacheEnabled().getName(), PART_REQUIRED,
                            "'true' | 'false'", VALUE_REQUIRED,
                            "true = enable Write Cache. false = disable Write Cache.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            13, "WriteCacheReorderingState", cli::framework::VERB_SET,
            "Enable or disable the SATA device's write cache reordering state.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(
            features::write_cache::properties::WriteCacheReorderingStateEnabled().getName(), PART_REQUIRED,
            "'true'|'false'", VALUE_REQUIRED,
            "true = enable write cache reordering state. false = disable write cache reordering state.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(27, "CreateNamespace", cli::framework::VERB_CREATE,
                                            "Create a namespace. Supported on NVMe 1.2+ devices.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_NAMESPACE);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::namespace_management::properties::Size().getName(), PART_REQUIRED,
                            "blocks", VALUE_REQUIRED, "The size in blocks of the new Namespace.");
        command.addProperty(
            features::namespace_management::properties::LBAFormat().getName(), PART_OPTIONAL,
            "0-NumLBAFormats", VALUE_REQUIRED,
            "Supported LBA formats are definied in Namespace Identify. See NumLBAFormats property.");
        command.addProperty(features::namespace_management::properties::ProtectionInformation().getName(),
                            PART_OPTIONAL, "0|1", VALUE_REQUIRED,
                            "0 = Protection Information not enabled. 1 = Type 1 enabled.");
        command.addProperty(features::namespace_management::properties::MultiPathIoCapabilities().getName(),
                            PART_OPTIONAL, "0|1", VALUE_REQUIRED,
                            "0 = Private namespace. 1 = Shared namespace {Default}.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(28, "DeleteNamespace", cli::framework::VERB_DELETE,
                                            "Delete a namespace. Supported on NVMe 1.2+ devices.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_FORCE);
        command.addTarget(TARGET_NAMESPACE_REQUIRED);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(29, "AttachNamespace", VERB_ATTACH,
                                            "Attach a namespace. May specify an NVMe controller ID using the "
                                            "-nvmecontrollerid target. Supported on NVMe 1.2+ devices.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_NAMESPACE_REQUIRED);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addTarget(TARGET_NVMECONTROLLER_OPTIONAL);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(30, "DetachNamespace", VERB_DETACH,
                                            "Detach a namespace. Supported on NVMe 1.2+ devices.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_NAMESPACE_REQUIRED);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addTarget(TARGET_NVMECONTROLLER_OPTIONAL);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            31, "IdentifyDevice", cli::framework::VERB_SHOW,
            "Show the device identify structures. Use the -nvmecontroller and -namespace targets to select "
            "specific identify strutures for NVMe devices.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_IDENTIFY);
        command.addTarget(TARGET_NAMESPACE_IDENTIFY);
        command.addTarget(TARGET_NVMECONTROLLER_FLAG);
        command.addTarget(TARGET_ORVEXSSD);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            32, "NVMeFormat", cli::framework::VERB_START,
            "Issue an NVMe format to the selected drive. To by-pass the prompt, specify the -force option.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_FORCE);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addTarget(TARGET_NVMEFORMAT);
        command.addTarget(TARGET_NAMESPACE_OPTIONAL);
        command.addProperty(
            features::format::properties::LBAFormat().getName(), PART_OPTIONAL, "0-NumLBAFormats",
            VALUE_REQUIRED,
            "Value corresponds to one of the supported LBA Formats described in Identify Namespace.");
        command.addProperty(features::format::properties::SecureEraseSetting().getName(), PART_OPTIONAL,
                            "0|1|2", VALUE_REQUIRED,
                            "0 = No Secure erase. 1 = User data erase. 2 = Crypto Erase");
        command.addProperty(features::format::properties::ProtectionInformation().getName(), PART_OPTIONAL,
                            "0|1", VALUE_REQUIRED,
                            "0 = Protection Information not enabled. 1 = Type 1 enabled.");
        command.addProperty(features::format::properties::MetadataSettings().getName(), PART_OPTIONAL, "0|1",
                            VALUE_REQUIRED,
                            "0 = Metadata is transferred as part of a separate contiguous buffer. 1 = "
                            "Metadata is transferred as part of an extended data LBA.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(35, "LatencyStatistics", cli::framework::VERB_SHOW,
                                            "Parse the latency statistics log for read or write commands. "
                                            "LatencyTrackingEnabled must be True for this command to work.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_LATENCYSTATISTICS);
        command.addTarget(TARGET_ORVEXSSD);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            33, "HDATemperature", cli::framework::VERB_SHOW,
            "Parse the SATA HDA Temperature data. Includes temperature history data.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_HDATEMPERATURE);
        command.addTarget(TARGET_ORVEXSSD);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            36, "Nlog", cli::framework::VERB_DUMP,
            "Read the nlog binary data from the device and save it to binary file. Use -destination to "
            "specify a filename. Othersize 'nlog_SERIALNUMBER.bin' will used.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_DESTINATION);
        command.addTarget(TARGET_ORVEXSSD);
        command.addTarget(TARGET_NLOG);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            38, "AssertLog", cli::framework::VERB_DUMP,
            "Read the Assert log binary data from the device and save it to binary file. Use -destination to "
            "specify a filename. Othersize 'assert_SERIALNUMBER.bin' will used.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_DESTINATION);
        command.addTarget(TARGET_ORVEXSSD);
        command.addTarget(TARGET_ASSERTLOG);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            37, "EventLog", cli::framework::VERB_DUMP,
            "Read the event log binary data from the device and save it to binary file. Use -destination to "
            "specify a filename. Othersize 'eventlog_SERIALNUMBER.bin' will used.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_DESTINATION);
        command.addTarget(TARGET_ORVEXSSD);
        command.addTarget(TARGET_EVENTLOG);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            39, "SATAGeneralPurposeLog", cli::framework::VERB_DUMP,
            "Read the general purpose log from the device and save it to binary file. Only supported on SATA "
            "devices. Use -destination to specify a filename. Othersize 'gpl_SERIALNUMBER.bin' will used.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addOption(cli::framework::OPTION_DESTINATION);
        command.addTarget(TARGET_ORVEXSSD);
        command.addTarget(TARGET_GPL);
        command.addProperty(features::gpl::properties::PageNum().getName(), PART_OPTIONAL, "page #",
                            VALUE_OPTIONAL,
                            "Default = 0. Page number to start reading at from the given LogAddress. Value "
                            "can be decimal literal or hex string.");
        command.addProperty(features::gpl::properties::SectorCount().getName(), PART_OPTIONAL, "sectors",
                            VALUE_OPTIONAL,
                            "Default = 1. Number of sectors to read from the specified GPL. Value can be "
                            "decimal literal or hex string.");
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(34, "PhyCounters", cli::framework::VERB_SHOW,
                                            "Parse the SATA PHY Counters log page.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_PHYCOUNTERS);
        command.addTarget(TARGET_ORVEXSSD);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(22, "DriveSelfTest", cli::framework::VERB_START,
                                            "Run a device self-test on the selected ATA device. If no test "
                                            "is specified a short test is executed.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addTarget(TARGET_SELFTEST);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(23, "Standby", cli::framework::VERB_START,
                                            "Issue an ATA Standby Immediate command to the selected device.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addTarget(TARGET_STANDBY);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(41, "NVMeControllerList", cli::framework::VERB_SHOW,
                                            "Show the devices list of controllers. Use the -namespace target "
                                            "to list controllers attached to that given namespace ID.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_NAMESPACE_OPTIONAL);
        command.addTarget(TARGET_NVMECONTROLLER);
        command.addTarget(TARGET_ORVEXSSD);
        commands.push_back(std::move(command));
    }
    {
        cli::framework::CommandSpec command(
            45, "EyeDiagram", cli::framework::VERB_SHOW,
            "Show the eye diagram for the given PCIe Lane and Group. Default is Lane 0, Group A.");
        command.addOption(cli::framework::OPTION_HELP);
        command.addTarget(TARGET_EYE_DIAGRAM);
        command.addTarget(TARGET_ORVEXSSD_REQUIRED);
        command.addProperty(features::eye_diagram::properties::Lane().getName(), PART_OPTIONAL, "[0-1]",
                            VALUE_REQUIRED,
                            "The bitmap of lanes for which the eye diagram is requested. Default is Lane 0.");
        command.addProperty(features::eye_diagram::properties::Group().getName(), PART_OPTIONAL, "[A-B]",
                            VALUE_REQUIRED,
                            "The SerDes group for which an eye diagram is requested. Default is Group A.");
        commands.push_back(std::move(command));
    }
}
} // namespace orvexssd
} // namespace zemta
