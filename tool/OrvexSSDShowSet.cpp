// The drive feature's show and set commands.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Strings.h"
#include "qvk/features/DIPMProperties.h"
#include "qvk/features/EnduranceAnalyzerProperties.h"
#include "qvk/features/ErrorRecoveryControlProperties.h"
#include "qvk/features/EyeDiagramProperties.h"
#include "qvk/features/LatencyTrackingProperties.h"
#include "qvk/features/MaxAddressProperties.h"
#include "qvk/features/NVMeFeaturesProperties.h"
#include "qvk/features/PhyConfigProperties.h"
#include "qvk/features/PhySpeedProperties.h"
#include "qvk/features/PowerGovernorProperties.h"
#include "qvk/features/SCTFeatureControlProperties.h"
#include "qvk/features/SMARTProperties.h"
#include "qvk/features/SpreadSpectrumClockingProperties.h"
#include "qvk/features/WriteCacheProperties.h"
#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"
#include "tool/ExitCodes.h"
#include "tool/OrvexSSDCommands.h"
#include "tool/OrvexSSDConstants.h"
#include "tool/OrvexSSDTargets.h"
#include "tool/PartFlags.h"

#include <iostream>
#include <utility>

namespace zemta
{
namespace orvexssd
{

namespace qvki = qvk::interfaces::qvki;
namespace jobs = qvk::interfaces::qvki::jobs;
namespace requestTypes = qvk::interfaces::qvki::xml::tags::types;
namespace features = qvk::features;

namespace
{
// Declares the commands that read from a drive. Apart from the eye diagram, each takes the display
// and all options, which showProperties uses to decide which property names go into the request.
void addShowCommands(std::vector<cli::framework::CommandSpec>& commands)
{
    commands.push_back(driveCommand(
        SHOW_ORVEXSSD, "OrvexSSD", cli::framework::VERB_SHOW,
        "Get a list of Orvex SSDs attached to a system. The default behavior is to list a few key "
        "properties for each device; the options can be used to expand/restrict the output. If more than "
        "one device is installed output can be restricted to a single device by supplying its index.",
        {cli::framework::OPTION_DISPLAY, cli::framework::OPTION_ALL}, {TARGET_ORVEXSSD_SELECT}));
    // The SMART target can carry an attribute ID as its value; showProperties copies a non-empty
    // one into the request as the filter.
    commands.push_back(driveCommand(
        SHOW_SMART, "SMART", cli::framework::VERB_SHOW,
        "Show device's SMART attributes. Each attribute could have the following properties: ID, "
        "Description, Normalized, Threshold, Worst, Status, and Action. Specific properties can be "
        "selected using the -display option and providing a comma-separated list of Properties. Results "
        "can be filtered by specifying an ID.",
        {cli::framework::OPTION_DISPLAY, cli::framework::OPTION_ALL}, {TARGET_SMART, TARGET_ORVEXSSD}));
    commands.push_back(driveCommand(SHOW_SENSORS, "Sensors", cli::framework::VERB_SHOW,
                                    "Show properties related to device health sensors.",
                                    {cli::framework::OPTION_DISPLAY, cli::framework::OPTION_ALL},
                                    {TARGET_SENSOR, TARGET_ORVEXSSD}));
    commands.push_back(driveCommand(SHOW_PERFORMANCE, "Performance", cli::framework::VERB_SHOW,
                                    "Show properties related to device performance metrics.",
                                    {cli::framework::OPTION_DISPLAY, cli::framework::OPTION_ALL},
                                    {TARGET_PERFORMANCE, TARGET_ORVEXSSD}));
    {
        // Unlike the other show commands, this one uses the required drive target and offers no
        // display or all option. Its choices come in as properties, which are added to the local
        // spec before it is stored.
        cli::framework::CommandSpec command = driveCommand(
            SHOW_EYE_DIAGRAM, "EyeDiagram", cli::framework::VERB_SHOW,
            "Show the eye diagram for the given PCIe Lane and Group. Default is Lane 0, Group A.", {},
            {TARGET_EYE_DIAGRAM, TARGET_ORVEXSSD_REQUIRED});
        // The property may be left out, but once it is named it needs a value. The name is taken
        // from the same definition that showProperties passes to addPropertyValues, so what is
        // declared and what is read stay in step.
        command.addProperty(features::eye_diagram::properties::Lane().getName(), PART_OPTIONAL, "[0-1]",
                            VALUE_REQUIRED,
                            "The bitmap of lanes for which the eye diagram is requested. Default is Lane 0.");
        command.addProperty(features::eye_diagram::properties::Group().getName(), PART_OPTIONAL, "[A-B]",
                            VALUE_REQUIRED,
                            "The SerDes group for which an eye diagram is requested. Default is Group A.");
        // Moving hands the finished spec to the list without a copy. Any further property has to
        // be added above this line.
        commands.push_back(std::move(command));
    }
}

// The set commands, one row each.
const SetCommand SET_COMMANDS[] = {
    {SET_ENDURANCE_ANALYZER, "EnduranceAnalyzer", cli::framework::VERB_SET,
     "Reset the device's timed workload indicators used to calculate the EnduranceAnalyzer property. "
     "Supports SATA and NVMe devices.",
     jobs::EnduranceAnalyzer, &features::endurance_analyzer::properties::EnduranceAnalyzer, "'reset'", ""},
    {SET_MAXIMUM_LBA, "MaximumLBA", cli::framework::VERB_SET,
     "Set the device's maximum logical block address (LBA). Set this property if you wish to over "
     "provision your device. Value cannot exceed the device's native maximum LBA. Supports SATA and "
     "NVMe devices.",
     jobs::MaxAddress, &features::max_address::properties::MaximumLBA, "numGB|1-100%|LBA|'native'",
     "The maximum LBA value can be set based on: number of gigabytes, percentage of capacity, and "
     "decimal LBA value. You can also set it back to the device's native max value."},
    {SET_PHY_CONFIG, "PhyConfig", cli::framework::VERB_SET,
     "Set the SATA device's PHY configuration. The device must be "
     "power cycled after changing the configuration.",
     jobs::PhyConfig, &features::phy_config::properties::PhyConfig, "0|1|2|3",
     "0 = Default enterprise settings. 1 = Client settings. 2 = Alternate enterprise "
     "settings. 3 = Server settings."},
    {SET_PHYSICAL_SECTOR_SIZE, "PhysicalSectorSize", cli::framework::VERB_SET,
     "Set the SATA device's physical sector size.", jobs::SCTFeatureControl,
     &features::sct_feature_control::properties::PhysicalSectorSize, "512|4096", "Values are in byte units."},
    {SET_PLI_TEST_TIME_INTERVAL, "PLITestTimeInterval", cli::framework::VERB_SET,
     "Set the SATA device's PLI test time interval. All values except "
     "0 will do an immediate test when set.",
     jobs::SCTFeatureControl, &features::sct_feature_control::properties::PLITestTimeInterval, "0-6",
     "0 = stop, no immediate test. 1 = stop. 2 = 60 min. 3 = 1440 min. 4 = 4320 min. "
     "5 = 10080 min. 6 = 20160 min."},
    {SET_POWER_GOVERNOR_MODE, "PowerGovernorMode", cli::framework::VERB_SET,
     "Set the device's Power Governor Mode. Supports SATA and NVMe devices.", jobs::PowerGovernor,
     &features::power_governor::properties::PowerGovernorMode, "0|1|2",
     "0 = SATA: Unconstrained, NVMe: High. 1 = SATA: Typical(7W), NVMe: Medium. 2 = "
     "SATA: Low(5W), NVMe: Low."},
    {SET_READ_ERROR_RECOVERY_TIME, "ReadErrorRecoveryTime", cli::framework::VERB_SET,
     "Set the SATA device's read error recovery control timer value.", jobs::ErrorRecoveryControl,
     &features::error_recovery_control::properties::ReadErrorRecoveryTimer, "value",
     "value must be a decimal integer literal. Supported values are 0-65535. Value is "
     "in 100ms units (e.g., a value of 1 = 100 ms, 2 = 200 ms)."},
    {SET_PHY_SPEED, "PhySpeed", cli::framework::VERB_SET,
     "Set the SATA device's PHY Speed. The actual operating speed is still negoatiated between the "
     "device and the controller hardware it is attached to. The device must be power cycled after "
     "changing the configuration.",
     jobs::PhySpeed, &features::phy_speed::properties::PhySpeed, "1.5|3|6",
     "Valid gigabits-per-second are: 1.5, 3, or 6"},
    {SET_SSC_ENABLED, "SSCEnabled", cli::framework::VERB_SET,
     "Enable or disable the device's spread spectrum clocking (SSC) feature.", jobs::SpreadSpectrumClocking,
     &features::spread_spectrum_clocking::properties::SSCEnabled, "'true'|'false'",
     "true = enable SSC. false = disable SSC."},
    {SET_TEMPERATURE_LOGGING_INTERVAL, "TemperatureLoggingInterval", cli::framework::VERB_SET,
     "Set the SATA device's temperature logging interval time.", jobs::SCTFeatureControl,
     &features::sct_feature_control::properties::TemperatureLoggingInterval, "time",
     "time is specified in minutes. Max time = 65535."},
    {SET_TEMP_THRESHOLD, "TempThreshold", cli::framework::VERB_SET,
     "Set the NVMe device's temperature threshold.", jobs::NVMeFeatures,
     &features::nvme_features::properties::TempThreshold, "value",
     "value is specified in Celsius. Max value = 80."},
    {SET_WRITE_CACHE_STATE, "WriteCacheState", cli::framework::VERB_SET,
     "Set the SATA device's write cache state.", jobs::WriteCache,
     &features::write_cache::properties::WriteCacheState, "1|2|3",
     "1 = write cache state is determined by Set Features. 2 = write cache is "
     "enabled. 3 = write cache is disabled."},
    {SET_WRITE_CACHE_REORDERING_STATE, "WriteCacheReorderingState", cli::framework::VERB_SET,
     "Enable or disable the SATA device's write cache reordering state.", jobs::WriteCache,
     &features::write_cache::properties::WriteCacheReorderingStateEnabled, "'true'|'false'",
     "true = enable write cache reordering state. false = disable write cache reordering state."},
    {SET_DIPM, "DIPM", cli::framework::VERB_SET, "Enable or disable the SATA device's DIPM.", jobs::DIPM,
     &features::dipm::properties::DIPMEnabled, "'true' | 'false'",
     "true = enable DIPM. false = disable DIPM."},
    {SET_WRITE_ERROR_RECOVERY_TIME, "WriteErrorRecoveryTime", cli::framework::VERB_SET,
     "Set the SATA device's write error recovery control timer value.", jobs::ErrorRecoveryControl,
     &features::error_recovery_control::properties::WriteErrorRecoveryTimer, "value",
     "value must be a decimal integer literal. Supported values are 0-65535. Value is "
     "in 100ms units (e.g., a value of 1 = 100 ms, 2 = 200 ms)."},
    {SET_WRITE_CACHE, "WriteCache", cli::framework::VERB_SET,
     "Enable or disable the SATA device's Write Cache via set features.", jobs::WriteCache,
     &features::write_cache::properties::WriteCacheEnabled, "'true' | 'false'",
     "true = enable Write Cache. false = disable Write Cache."},
    {SET_SMBUS_ADDRESS, "SMBusAddress", cli::framework::VERB_SET, "Set the NVMe device's SM Bus Address.",
     jobs::NVMeFeatures, &features::nvme_features::properties::SMBusAddress, "address",
     "The address value can be between 1 and 255. A value of 255 disables the SM Bus ASIC access."},
    {SET_LATENCY_TRACKING_ENABLED, "LatencyTrackingEnabled", cli::framework::VERB_SET,
     "Enable or disable the device's Latency Tracking feature.", jobs::LatencyTracking,
     &features::latency_tracking::properties::LatencyTrackingEnabled, "true|false",
     "Set to true to enable latency tracking log. Otherwise, set to false."},
    {RESET_CRC, "ResetCRC", cli::framework::VERB_RESET, "Reset the NVMe device's CRC error count.",
     jobs::NVMeFeatures, &features::nvme_features::properties::ResetCRCError, "true",
     "Must specify 'true' to reset the CRC error count."},
    {SET_AGGREGATION_THRESHOLD, "AggregationThreshold", cli::framework::VERB_SET,
     "Set the Aggregation Threshold.", jobs::NVMeFeatures,
     &features::nvme_features::properties::AggregationThreshold, "value", "Max value = 255."},
    {SET_AGGREGATION_TIME, "AggregationTime", cli::framework::VERB_SET, "Set the Aggregation Time.",
     jobs::NVMeFeatures, &features::nvme_features::properties::AggregationTime, "value",
     "value is specified in 100 microseconds increments. Max value = 255."},
};

// A set command's spec: the help option, the drive it requires and the one property it changes.
cli::framework::CommandSpec setCommandSpec(const SetCommand& row)
{
    // No options are passed for any row, so a set command does not declare -force, and setProperty
    // has no check that would skip a confirmation.
    cli::framework::CommandSpec command =
        driveCommand(row.id, row.name, row.verb, row.description, {}, {TARGET_ORVEXSSD_REQUIRED});
    // The row holds a function that returns the property definition, and it is called here to get
    // the name. setProperty looks the typed value up by its definition's name, so both sides have
    // to use the same definition. Property and value are both marked as required.
    command.addProperty(row.property().getName(), PART_REQUIRED, row.valueHint, VALUE_REQUIRED, row.help);
    return command;
}
} // namespace

// Maps a command ID to its table row by a linear scan. Reset commands listed in the table are
// found too, since the verb plays no part in the match. If two rows shared an ID, the earlier one
// would win, so IDs must stay unique.
const SetCommand* findSetCommand(int commandId)
{
    for (const SetCommand& row : SET_COMMANDS)
    {
        if (row.id == commandId)
        {
            // The pointer refers to an element of the static table, so it stays valid while the
            // program runs and the caller must not delete it.
            return &row;
        }
    }
    // Null means the ID belongs to no row, as with the show commands, so callers must test the
    // result before using it.
    return nullptr;
}

// Appends the show commands first and then one command per table row, in table order. A new row in
// SET_COMMANDS is therefore enough to have a set command declared and found by findSetCommand.
void addShowSetCommands(std::vector<cli::framework::CommandSpec>& commands)
{
    addShowCommands(commands);
    for (const SetCommand& row : SET_COMMANDS)
    {
        commands.push_back(setCommandSpec(row));
    }
}

// Shared by the show commands: the job name decides what is queried, and the parsed command
// narrows it. The property names are chosen first, then the optional SMART and eye diagram inputs
// are added, and the request is sent last.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::showProperties(const std::string& jobName,
                                                           const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    // The optional drive target is used for each job that comes through here. A non-null result is
    // the finished error and ends the command before a request is built.
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(jobName, requestTypes::GetProperties, true, identifier);

    std::vector<std::string> names;
    // Only the drive listing starts with a default selection. For other jobs the list stays empty
    // unless the user names properties, and the request then lists no names.
    if (jobName == jobs::OrvexSSD)
    {
        names = DEFAULT_SHOW_PROPERTIES;
    }
    bool displayGiven = false;
    const std::string display = parsed.getOptionValue(cli::framework::OPTION_DISPLAY.name, &displayGiven);
    if (displayGiven)
    {
        // Names typed by the user replace the defaults and are not added to them. For example, a
        // display value of "ID,Worst" leaves exactly two names, whatever the list held before.
        names = qvk::core::strings::split(display, ",");
    }
    bool all = false;
    parsed.getOptionValue(cli::framework::OPTION_ALL.name, &all);
    // The all option wins over both the defaults and the display option: the collected names are
    // dropped and the request goes out without a name list.
    if (!all)
    {
        for (const auto& propertyName : names)
        {
            // The value is left empty because a read request only has to say which property is
            // wanted. The names are not checked against known properties here.
            qvki::addProperty(*request, qvk::core::Attribute(propertyName, "", qvk::core::types::string()));
        }
    }

    // No presence flag is needed: a missing SMART target and one typed without an ID both count as
    // no filter. For example, an ID of "05" is sent as typed, with no conversion in this method.
    const std::string smartId = parsed.getTargetValue(TARGET_SMART.name);
    if (!smartId.empty())
    {
        qvki::addPropertyValue(*request, qvk::features::smart::properties::ID(), smartId);
    }

    // These two properties are declared only by the eye diagram command among the show commands,
    // yet the step runs for each job. A problem with either value comes back as a result and stops
    // the command before sending.
    if (ResultPtr failure = addPropertyValues(
            *request, parsed,
            {qvk::features::eye_diagram::properties::Group(), qvk::features::eye_diagram::properties::Lane()},
            ValueCheck::TYPE))
    {
        return failure;
    }

    return sendAndConvert(*request);
}

// Changes one property on one drive. The order is to resolve the drive, check that a value was
// typed, show any prompt, convert the value, send the request and check the answer. A failure at
// any step returns its own result, and nothing reaches the drive before the send.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::setProperty(const qvk::core::Attribute& definition,
                                                        const std::string& jobName,
                                                        const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD_REQUIRED, identifier))
    {
        return failure;
    }

    // One name serves as the lookup key for the typed value, as the key for the prompt table and
    // as the label in the messages, so a renamed property also needs its prompt entry renamed.
    const std::string key = definition.getName();
    bool given = false;
    const std::string typed = parsed.getPropertyValue(key, &given);
    // The flag separates a property that was not typed from one typed without a value. Each case
    // has its own exit code, so scripts can tell them apart.
    if (!given)
    {
        return OrvexSSDFeature::errorResult(exit_codes::PROPERTY_NOT_FOUND, "Property not found: " + key);
    }
    if (typed.empty())
    {
        return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE,
                                            "Must specify a value for the given property: " + key);
    }

    // Prompts are looked up by property name. A property with no entry goes ahead without any
    // message.
    auto prompt = PROPERTY_PROMPTS.find(key);
    if (prompt != PROPERTY_PROMPTS.end())
    {
        if (prompt->second.isConfirmationRequired())
        {
            // A non-null result means the user declined. It is returned as the command's result,
            // and the request is not even built.
            if (ResultPtr cancelled = prompt->second.prompt())
            {
                return cancelled;
            }
        }
        else
        {
            // An entry that needs no confirmation is only a notice: it is written to the log
            // stream and the command carries on without waiting for an answer.
            std::clog << prompt->second.getMessage() << std::endl;
        }
    }

    auto request = qvki::createRequest(jobName, requestTypes::SetProperty, true, identifier);

    // The definition is const and describes the property in general, so the typed text goes into a
    // copy that keeps its name and type.
    qvk::core::Attribute value(definition);
    // The conversion checks the text against the property's own definition, and any code other
    // than zero counts as a rejection. This has to come before the attribute is added, so that a
    // rejected value never becomes part of the request.
    if (value.setValueFromString(typed).getCode() != 0)
    {
        return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE, "Invalid value given for " + key);
    }
    qvki::addProperty(*request, value);

    qvk::core::Status status;
    AnswerPtr answer;
    // Sending fills in both the answer and the status. The answer starts out null and is
    // dereferenced below, so this failure check must stay ahead of that use.
    if (ResultPtr failure = sendRequest(*request, answer, status))
    {
        return failure;
    }
    // A request that was sent without failure can still report an error inside its answer, so
    // those statuses are checked before success is reported.
    if (ResultPtr failure = checkOutputStatuses(*answer))
    {
        return failure;
    }

    std::string text = "Set " + key + " successful.";
    // A successful status may still carry a note for the user. With the message "Done." the text
    // ends in "successful. Done."; with an empty message no trailing space is added.
    if (!status.getMessage().empty())
    {
        text += " " + status.getMessage();
    }
    // The result is built from text alone, unlike showProperties, which converts the answer. The
    // new value is not read back from the drive.
    return std::make_unique<cli::framework::SimpleResult>(text);
}

} // namespace orvexssd
} // namespace zemta
