/*
 * Offers the commands that set and show the tool's settings, and keeps those settings in config.
 * The constructor enters defaults, then load replaces them with the file's settings or writes the
 * defaults out. getPaths describes the commands under ids that run later switches on. A set
 * command passes through setProperty, which checks the value, to save, which reads the file again
 * under a ConfigLock before changing and writing it. show works from the list in memory and
 * doesn't read the file.
 */
#include "tool/SystemFeature.h"

#include "qvk/core/Files.h"
#include "qvk/core/Strings.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "qvk/interfaces/cli/cliframework/PropertyListResult.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"
#include "tool/ExitCodes.h"
#include "tool/PartFlags.h"
#include "tool/SystemConfig.h"

#include <iostream>

namespace zemta
{
namespace system
{

namespace
{
const std::string FEATURE_NAME = "System";
const std::string PROPERTY_DOES_NOT_EXIST = "Property does not exist.";

// These numbers tie the descriptions in getPaths to the cases in run; a new command needs an entry
// in all three places.
enum CommandId
{
    SET_ENABLE_LOG = 0,
    SET_LOG_FILE = 1,
    SHOW_SYSTEM = 2
};
} // namespace

const cli::framework::CommandPart TARGET_SYSTEM =
    targetPart("-system", PART_REQUIRED, "", VALUE_OPTIONAL, "System target is required.", TAKES_VALUE);

// Compares whole names without regard to case, so "enablelog" finds "EnableLog". Spaces around a
// name are not removed here.
bool contains(std::vector<std::string> list, std::string name)
{
    for (const std::string& entry : list)
    {
        if (qvk::core::strings::equals(entry, name, true))
        {
            return true;
        }
    }
    return false;
}

// The defaults must be in place before load runs, because load writes config out as it stands when
// no valid file is found. All three settings are entered, since parseConfig refuses a file that
// lacks one.
SystemFeature::SystemFeature() : name(FEATURE_NAME), config(new qvk::core::AttributeList())
{
    config->set(qvk::core::Attribute(getEnableLogProperty(), std::string("false")));
    config->set(qvk::core::Attribute(getEnableLSIAdapterProperty(), std::string("false")));
    config->set(qvk::core::Attribute(getLogFileProperty(), DEFAULT_LOG_FILE));
    load();
}

SystemFeature::~SystemFeature() {}

bool SystemFeature::readSettings()
{
    std::unique_ptr<qvk::core::AttributeList> settings =
        parseConfig(qvk::core::files::readFile(getConfigFilePath()));
    if (!settings)
    {
        return false;
    }
    // Reached only after the whole file was accepted, so a bad file leaves the earlier settings
    // untouched. Clearing first keeps no entry that the file doesn't have.
    config->clear();
    config->insert(*settings);
    return true;
}

void SystemFeature::load()
{
    // The first read takes no lock, so a start with a valid file never waits for a writer.
    if (readSettings())
    {
        return;
    }
    // Missing or invalid: the defaults replace the file, unless another process wrote a valid one
    // before the lock was had. A failed write, or a lock not had, leaves them in memory only.
    ConfigLock lock(getConfigFilePath());
    // Busy is tested first, so in that case nothing more is read or written. Unlocked carries on
    // and may write the defaults without a lock.
    if (lock.state() == ConfigLock::State::Busy || readSettings())
    {
        return;
    }
    qvk::core::files::WriteFailure ignored;
    writeConfig(*config, ignored);
}

void SystemFeature::getPaths(std::vector<cli::framework::CommandSpec>& specs)
{
    CLI_FRAMEWORK_TRACE();
    cli::framework::CommandSpec enableLog(SET_ENABLE_LOG, "EnableLog", cli::framework::VERB_SET,
                                          "Enable/Disable ZEMTA tool debug log.");
    enableLog.addOption(cli::framework::OPTION_HELP);
    enableLog.addTarget(TARGET_SYSTEM);
    // The property name comes from the same definition that setProperty uses for its lookup, so
    // the described key and the key searched for can't drift apart.
    enableLog.addProperty(getEnableLogProperty().getName(), PART_REQUIRED, "'true'|'false'", VALUE_REQUIRED,
                          "true = enable ZEMTA logging. false = disable ZEMTA logging.");
    specs.push_back(enableLog);

    cli::framework::CommandSpec logFile(SET_LOG_FILE, "LogFile", cli::framework::VERB_SET,
                                        "Set the path and filename of the ZEMTA log file.");
    logFile.addOption(cli::framework::OPTION_HELP);
    logFile.addTarget(TARGET_SYSTEM);
    logFile.addProperty(getLogFileProperty().getName(), PART_REQUIRED, "file name", VALUE_REQUIRED,
                        "Valid directory path and file name");
    specs.push_back(logFile);

    cli::framework::CommandSpec show(SHOW_SYSTEM, "System", cli::framework::VERB_SHOW,
                                     "Show ZEMTA configuration settings.");
    show.addOption(cli::framework::OPTION_HELP);
    show.addOption(cli::framework::OPTION_DISPLAY);
    show.addOption(cli::framework::OPTION_ALL);
    show.addTarget(TARGET_SYSTEM);
    specs.push_back(show);
}

// Each result is a new object that this class doesn't keep, so the caller has to release it. An id
// without a case gives a not-implemented result instead of a null pointer.
cli::framework::ResultBase* SystemFeature::run(const int& commandId, cli::framework::ParsedCommand& parsed)
{
    CLI_FRAMEWORK_TRACE();
    switch (commandId)
    {
    case SET_ENABLE_LOG:
        return setProperty(getEnableLogProperty(), parsed);
    case SET_LOG_FILE:
        return setProperty(getLogFileProperty(), parsed);
    case SHOW_SYSTEM:
        return show(parsed);
    default:
        return new cli::framework::NotImplementedErrorResult(commandId, FEATURE_NAME);
    }
}

// The definition comes in by value, so the new value goes into a copy that carries key and value
// together to save; config isn't touched until then.
cli::framework::ResultBase* SystemFeature::setProperty(qvk::core::Attribute definition,
                                                       cli::framework::ParsedCommand& parsed)
{
    CLI_FRAMEWORK_TRACE();
    const std::string key = definition.getName();
    bool given = false;
    const std::string value = parsed.getPropertyValue(key, &given);
    // The flag separates a property that was not given from one given with empty text, which the
    // returned string alone can't show.
    if (!given)
    {
        return new cli::framework::ErrorResult(exit_codes::PROPERTY_NOT_FOUND,
                                               "Could not find property for: " + key, "");
    }

    if (qvk::core::strings::equals(key, getEnableLogProperty().getName(), true) ||
        qvk::core::strings::equals(key, getEnableLSIAdapterProperty().getName(), true))
    {
        // "TRUE" passes and is stored as typed, since the text is not normalised; "yes" is refused
        // before anything is locked or written.
        if (!isTrueOrFalse(value))
        {
            return new cli::framework::ErrorResult(
                exit_codes::INVALID_TRUE_FALSE,
                "Invalid value for " + key + " property. Supported values are 'true' and 'false'.", "");
        }
    }
    else if (!qvk::core::strings::equals(key, getLogFileProperty().getName(), true))
    {
        return new cli::framework::ErrorResult(exit_codes::PROPERTY_NOT_FOUND, "Invalid property", "");
    }

    definition.setValue(value);
    return save(definition);
}

// The lock is a local object, so it is held until this method returns and thus covers both the
// read and the write. When the lock is Busy or the write fails, the new value is still in config,
// and the returned error says that the file didn't get it.
cli::framework::ResultBase* SystemFeature::save(qvk::core::Attribute property)
{
    CLI_FRAMEWORK_TRACE();
    // Read again under the lock, so that what other processes wrote since this one started stays.
    ConfigLock lock(getConfigFilePath());
    if (lock.state() != ConfigLock::State::Busy)
    {
        // The result is not needed: if the file is missing or invalid, the settings already in
        // memory serve as the base for the change. Unlocked takes this path too.
        readSettings();
    }
    // An entry of the same key in another letter case is replaced too, so the file never
    // holds two spellings of one setting. The others are stored back newest last, which
    // keeps the collection's order.
    std::vector<qvk::core::Attribute> kept;
    bool otherSpelling = false;
    for (const qvk::core::AttributeList::value_type& entry : *config)
    {
        if (!qvk::core::strings::equals(entry.first, property.getName(), true))
        {
            kept.push_back(entry.second);
        }
        else if (entry.first != property.getName())
        {
            otherSpelling = true;
        }
    }
    if (otherSpelling)
    {
        config->clear();
        // Goes backwards through kept: entries met as A, B are put back as B, then A.
        for (std::vector<qvk::core::Attribute>::reverse_iterator it = kept.rbegin(); it != kept.rend(); ++it)
        {
            config->set(*it);
        }
    }
    config->set(property);

    // Checked only after the change in memory, but before writeConfig, so a file that another
    // process has locked is never written.
    if (lock.state() == ConfigLock::State::Busy)
    {
        return new cli::framework::ErrorResult(exit_codes::FILE_NOT_WRITTEN,
                                               "Failed to write ZEMTA configuration file. " +
                                                   getConfigFilePath() + " (another process kept it locked)",
                                               "");
    }
    qvk::core::files::WriteFailure failure;
    if (!writeConfig(*config, failure))
    {
        const std::string path = getConfigFilePath();
        // The detailed reason goes to the standard error stream; the returned error names only the
        // path.
        std::clog << path << qvk::core::files::describeFailure(failure, path) << std::endl;
        return new cli::framework::ErrorResult(exit_codes::FILE_NOT_WRITTEN,
                                               "Failed to write ZEMTA configuration file. " + path, "");
    }
    return new cli::framework::SimpleResult("Set " + property.getName() + " successful.");
}

cli::framework::ObjectListResult* SystemFeature::show(cli::framework::ParsedCommand& parsed)
{
    CLI_FRAMEWORK_TRACE();
    cli::framework::ObjectListResult* result = new cli::framework::ObjectListResult();

    // The names to show start as the defaults and are replaced, not extended, by a display option.
    // The all option overrides the filter, whatever names holds.
    std::vector<std::string> names = DEFAULT_DISPLAY_PROPERTIES;
    bool all = false;
    parsed.getOptionValue(cli::framework::OPTION_ALL.name, &all);
    bool displayGiven = false;
    const std::string display = parsed.getOptionValue(cli::framework::OPTION_DISPLAY.name, &displayGiven);
    if (displayGiven)
    {
        names = qvk::core::strings::split(display, ",");
    }

    cli::framework::PropertyListResult list;
    for (const qvk::core::AttributeList::value_type& entry : *config)
    {
        if (!all && !contains(names, entry.first))
        {
            continue;
        }
        list.insert(entry.first, valueText(entry.second));
    }
    // Only names the user asked for are reported as unknown; a default name without an entry is
    // just left out. For example, "EnableLog,Foo" lists the value of EnableLog and then Foo with
    // the message. A name given twice is added once, as the second round finds it in the list.
    if (displayGiven)
    {
        for (const std::string& wanted : names)
        {
            if (!list.contains(wanted))
            {
                list.insert(wanted, PROPERTY_DOES_NOT_EXIST);
            }
        }
    }

    result->insert(CONFIG_ROOT_NAME, list);
    return result;
}

} // namespace system
} // namespace zemta
