/*
 * Loads the Interface library, routes each drive command to its handler and unloads the library
 * when the feature is destroyed. A run first calls loadInterface and reaches dispatch only if that
 * returns no result, so a load or configuration error takes the place of the command's own result.
 * The connection and the function pointers are shared with the request exchange: loadInterface
 * fills them, closeConnection clears the pointers, and they can be called only while the library
 * is open. The configuration file decides whether the library's logger and the LSI adapter path
 * are set up.
 */
#include "tool/OrvexSSDFeature.h"

#include "qvk/connections/linux/connection_dll_linux/Connection_DLL_Linux.h"
#include "qvk/core/Files.h"
#include "qvk/core/GlobalLogging.h"
#include "qvk/core/Strings.h"
#include "qvk/core/statuses/CoreStatuses.h"
#include "qvk/core/statuses/InterfaceStatuses.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/features/FeatureConstants.h"
#include "qvk/features/ProductIdentifiers.h"
#include "qvk/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "tool/ExitCodes.h"
#include "tool/OrvexSSDCommands.h"
#include "tool/OrvexSSDConstants.h"
#include "tool/SystemConfig.h"

namespace zemta
{
namespace orvexssd
{

namespace products = qvk::features::product_identifiers::orvex_ssd::products;

// The constructor copies this text, so a feature object with static storage in another source file
// must not be built before it is initialised.
const std::string OrvexSSDFeature::FEATURE_NAME = "OrvexSSD";

namespace
{
// The cast cannot check the signature, so Function must match what the library exports under that
// name. Callers test the pointer for null before they call it.
template <class Function>
Function lookUp(qvk::connections::dll::Connection& connection, const std::string& name)
{
    return reinterpret_cast<Function>(connection.loadFunction(name));
}
} // namespace

// Delegates with empty locations and sets the flag afterwards, since a delegating constructor
// cannot initialise members itself. From then on the candidate lists come from the standard
// functions.
OrvexSSDFeature::OrvexSSDFeature() : OrvexSSDFeature(Locations{})
{
    standardCandidates = true;
}

// Here standardCandidates stays false, so the given lists are the only places searched. An empty
// configuration path still means the standard one.
OrvexSSDFeature::OrvexSSDFeature(const Locations& locations) : name(FEATURE_NAME), locations(locations)
{
    // sendRequest adds this list to every request as the SupportedProducts property.
    supportedProducts = {
        products::Altair,    products::Borealis,    products::Cirrus,     products::Dorado,
        products::Eridan,    products::Fornax,      products::Gemma,      products::Hydra,
        products::Izar,      products::Juno,        products::Kestrel,    products::Lyra,
        products::Mensa,     products::Norma,       products::Orion,      products::Pavo,
        products::Rigel,     products::Sirius,      products::Tucana,     products::Vela,
        products::Altair_M2, products::Borealis_M2, products::Cirrus_M2,  products::Dorado_M2,
        products::Eridan_M2, products::Fornax_M2,   products::Gemma_M2,   products::Hydra_M2,
        products::Izar_M2,   products::Juno_M2,     products::Kestrel_M2, products::Lyra_M2,
        products::Mensa_M2,  products::Norma_M2,    products::Orion_M2,   products::Pavo_M2,
        products::Rigel_M2,  products::Sirius_M2,   products::Tucana_M2,
    };
}

OrvexSSDFeature::~OrvexSSDFeature()
{
    if (connection && connection->isOpen())
    {
        // The unload function lives inside the library, so it has to be called before the
        // connection is closed.
        auto unload = lookUp<OrvexUnloadFunction>(*connection, ORVEX_INTERFACE_UNLOAD);
        if (unload != nullptr)
        {
            unload();
            connection->close();
        }
    }
    supportedProducts.clear();
    connection.reset();
}

std::string OrvexSSDFeature::getName() const
{
    return name;
}

const std::vector<std::string>& OrvexSSDFeature::getSupportedProducts() const
{
    return supportedProducts;
}

void OrvexSSDFeature::getPaths(std::vector<cli::framework::CommandSpec>& specs)
{
    appendDriveCommands(specs);
}

// The framework receives a raw pointer and with it the ownership, which is why the result is
// released and not just read. The library is loaded anew on each run.
cli::framework::ResultBase* OrvexSSDFeature::run(const int& commandId, cli::framework::ParsedCommand& parsed)
{
    CLI_FRAMEWORK_TRACE();
    ResultPtr result = loadInterface();
    if (!result)
    {
        result = dispatch(commandId, parsed);
    }
    return result.release();
}

// Maps a command number to a handler and the job it sends. Several commands share one handler and
// differ only in the job name, erase type, action or flag passed along.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::dispatch(int commandId,
                                                     const cli::framework::ParsedCommand& parsed)
{
    namespace jobs = qvk::interfaces::qvki::jobs;
    switch (commandId)
    {
    case SHOW_ORVEXSSD:
        return showProperties(jobs::OrvexSSD, parsed);
    case SHOW_SMART:
        return showProperties(jobs::SMART, parsed);
    case SHOW_SENSORS:
        return showProperties(jobs::HealthMetrics, parsed);
    case SHOW_PERFORMANCE:
        return showProperties(jobs::Performance, parsed);
    case SHOW_EYE_DIAGRAM:
        return showProperties(jobs::EyeDiagram, parsed);
    case LOAD_FIRMWARE_UPDATE:
        return updateFirmware(parsed);
    case START_DRIVE_SELF_TEST:
        return startOperation(jobs::DriveSelfTest, parsed);
    case START_STANDBY:
        return startOperation(jobs::StandbyImmediate, parsed);
    case SHOW_HDA_TEMPERATURE:
        return startOperation(jobs::HDATemperature, parsed);
    case SHOW_PHY_COUNTERS:
        return startOperation(jobs::PhyCounters, parsed);
    case SHOW_LATENCY_STATISTICS:
        return startOperation(jobs::LatencyTracking, parsed);
    case SHOW_NVME_LOG:
        return startOperation(jobs::NVMeGetLog, parsed);
    case DELETE_DRIVE:
        return eraseDrive(qvk::features::format::types::DELETE_TYPE, parsed);
    case START_NVME_FORMAT:
        return eraseDrive(qvk::features::format::types::NVME_FORMAT, parsed);
    case CREATE_NAMESPACE:
        return manageNamespace(qvk::features::namespace_management::actions::CREATE, parsed);
    case DELETE_NAMESPACE:
        return manageNamespace(qvk::features::namespace_management::actions::DELETE_ACTION, parsed);
    case ATTACH_NAMESPACE:
        return manageNamespace(qvk::features::namespace_management::actions::ATTACH, parsed);
    case DETACH_NAMESPACE:
        return manageNamespace(qvk::features::namespace_management::actions::DETACH, parsed);
    case SHOW_IDENTIFY_DEVICE:
        // The flag picks between the two identify commands: false for the device, true for the
        // NVMe controller list.
        return identifyDevice(false, parsed);
    case SHOW_NVME_CONTROLLER_LIST:
        return identifyDevice(true, parsed);
    case DUMP_NLOG:
        return dumpLog(jobs::Nlog, parsed);
    case DUMP_EVENT_LOG:
        return dumpLog(jobs::EventLog, parsed);
    case DUMP_ASSERT_LOG:
        return dumpLog(jobs::AssertLog, parsed);
    case DUMP_SATA_GENERAL_PURPOSE_LOG:
        return dumpLog(jobs::GPL, parsed);
    default:
        break;
    }

    // Set commands have no case of their own: the table supplies the property definition and job
    // for each. A number found in neither place gives the not-implemented result.
    const SetCommand* set = findSetCommand(commandId);
    if (set != nullptr)
    {
        return setProperty(set->property(), set->job, parsed);
    }
    return std::make_unique<cli::framework::NotImplementedErrorResult>(commandId, name);
}

// The stored pointers refer to code in the library and must not outlive its closing. Once they are
// null, sendRequest and receiveResponse answer "not loaded" and do not call into it. The
// connection object itself is kept.
void OrvexSSDFeature::closeConnection()
{
    if (connection)
    {
        connection->close();
    }
    sendFunction = nullptr;
    receiveFunction = nullptr;
    loggerFunction = nullptr;
}

// Finds, opens and prepares the library; null means that commands can run. The steps depend on
// each other: open, check the version, look up the functions, start the library, then set up
// logger and adapter.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::loadInterface()
{
    qvk::core::global_logging::initialize();

    // The loop does not stop at the first hit, so the last existing candidate wins: if the first
    // and third of three exist, the third is used. The lists therefore run from lowest to highest
    // priority.
    for (const auto& candidate : libraryCandidates())
    {
        if (qvk::core::files::fileExists(candidate))
        {
            closeConnection();
            connection = std::make_unique<qvk::connections::dll::Connection>(candidate);
        }
    }
    if (!connection)
    {
        return OrvexSSDFeature::errorResult(exit_codes::LIBRARY_OR_FRAMEWORK_FAULT,
                                            "Failed to find valid library: " + INTERFACE_LIBRARY_NAME);
    }

    if (connection->open() != qvk::core::statuses::completedSuccessfully())
    {
        closeConnection();
        return OrvexSSDFeature::errorResult(exit_codes::LIBRARY_OR_FRAMEWORK_FAULT,
                                            "Failed to open connection to QVK Interface.");
    }

    auto getVersion = lookUp<OrvexGetVerFunction>(*connection, ORVEX_INTERFACE_GET_VER);
    // The null test comes first, so a library without the version function is refused and not
    // called. Nothing else is looked up until the version matches.
    if (getVersion == nullptr || getVersion() != ORVEX_INTERFACE_VERSION)
    {
        closeConnection();
        return OrvexSSDFeature::errorResult(exit_codes::LIBRARY_OR_FRAMEWORK_FAULT,
                                            "Invalid QVK Interface version.");
    }

    auto load = lookUp<OrvexLoadFunction>(*connection, ORVEX_INTERFACE_LOAD);
    sendFunction = lookUp<OrvexSendXMLMessageFunction>(*connection, ORVEX_INTERFACE_SEND_XML_MESSAGE);
    receiveFunction =
        lookUp<OrvexReceiveXMLMessageFunction>(*connection, ORVEX_INTERFACE_RECEIVE_XML_MESSAGE);
    loggerFunction = lookUp<OrvexEnableLoggerFunction>(*connection, ORVEX_INTERFACE_ENABLE_LOGGER);
    auto setLsiPath = lookUp<OrvexSetLSIPathFunction>(*connection, ORVEX_INTERFACE_SET_LSI_PATH);
    // Only these three functions are required. The logger and the adapter path are optional, and
    // their absence skips the step that uses them.
    if (load == nullptr || sendFunction == nullptr || receiveFunction == nullptr)
    {
        closeConnection();
        return OrvexSSDFeature::errorResult(exit_codes::LIBRARY_OR_FRAMEWORK_FAULT,
                                            "Failed to load QVK Interface functions.");
    }

    // This runs only after the required functions are known to exist, so the error paths above
    // have nothing to unload and just close the connection.
    load(1);

    // A logger error is held back until the adapter path has been tried, then returned at the end,
    // which makes run skip the command although the library is open.
    ResultPtr loggerResult;
    if (loggerFunction != nullptr)
    {
        loggerResult = enableInterfaceLogger();
    }

    if (setLsiPath != nullptr && isLSIAdapterEnabled())
    {
        for (const auto& candidate : lsiAdapterCandidates())
        {
            // The first path the library accepts ends the search; if none is accepted, loading
            // goes on without an error.
            if (setLsiPath(candidate.c_str(), static_cast<std::uint32_t>(candidate.size())))
            {
                break;
            }
        }
    }
    return loggerResult;
}

std::string OrvexSSDFeature::configFilePath() const
{
    if (!locations.configFilePath.empty())
    {
        return locations.configFilePath;
    }
    return zemta::system::getConfigFilePath();
}

const std::vector<std::string>& OrvexSSDFeature::libraryCandidates() const
{
    return standardCandidates ? INTERFACE_LIBRARY_CANDIDATES() : locations.libraryCandidates;
}

const std::vector<std::string>& OrvexSSDFeature::lsiAdapterCandidates() const
{
    return standardCandidates ? LSI_ADAPTER_CANDIDATES() : locations.lsiAdapterCandidates;
}

// Returns true as soon as the text parses as XML. If the root is not an object or gives no list,
// settings keeps what the caller passed in, so an empty list stays empty.
bool OrvexSSDFeature::readConfiguration(qvk::core::AttributeList& settings) const
{
    const std::string text = qvk::core::files::readFile(configFilePath());
    if (text.empty())
    {
        return false;
    }
    auto root = qvk::core::XmlConverter::toXml(text);
    if (!root)
    {
        return false;
    }
    auto* object = dynamic_cast<qvk::core::xml::XmlObject*>(root.get());
    if (object != nullptr)
    {
        auto list = qvk::core::XmlConverter::toAttributeList(*object);
        if (list)
        {
            settings = *list;
        }
    }
    return true;
}

// Switches the library's log on if the configuration asks for it. An unreadable configuration file
// is an error even when no logging is wanted, because the file has to be read to find that out.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::enableInterfaceLogger()
{
    qvk::core::AttributeList settings;
    if (!readConfiguration(settings))
    {
        return OrvexSSDFeature::errorResult(exit_codes::INVALID_CONFIGURATION,
                                            "Invalid or corrupted configuration file: " + configFilePath());
    }
    if (!qvk::core::strings::equals(
            zemta::system::settingText(settings, zemta::system::getEnableLogProperty().getName()), "true",
            true))
    {
        return nullptr;
    }
    const std::string logFile =
        zemta::system::settingText(settings, zemta::system::getLogFileProperty().getName());
    // loadInterface has already tested this pointer, but the method is public and may be called
    // before a library is loaded.
    if (loggerFunction == nullptr)
    {
        return nullptr;
    }
    const std::int32_t code =
        loggerFunction(logFile.c_str(), static_cast<std::uint32_t>(logFile.size()), 0, 1);
    // Only the invalid-input code is reported, as a bad log file name; with other codes the
    // command goes on.
    if (code == qvk::interfaces::qvki::statuses::invalidInput().getCode())
    {
        return OrvexSSDFeature::errorResult(exit_codes::INVALID_CONFIGURATION,
                                            "Invalid debug LogFile given: " + logFile);
    }
    return nullptr;
}

// An unreadable configuration counts as "off" here and gives no error of its own. The file is read
// again, independently of enableInterfaceLogger, so this also works when the library has no logger
// function.
bool OrvexSSDFeature::isLSIAdapterEnabled()
{
    qvk::core::AttributeList settings;
    if (!readConfiguration(settings))
    {
        return false;
    }
    return qvk::core::strings::equals(
        zemta::system::settingText(settings, zemta::system::getEnableLSIAdapterProperty().getName()), "true",
        true);
}

} // namespace orvexssd
} // namespace zemta
