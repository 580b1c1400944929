#include "tool/OrvexSSDFeature.h"

#include "qvk/connections/linux/connection_dll_linux/Connection_DLL_Linux.h"
#include "qvk/core/Files.h"
#include "qvk/core/GlobalLogging.h"
#include "qvk/core/Strings.h"
#include "qvk/core/statuses/CoreStatuses.h"
#include "qvk/core/statuses/InterfaceStatuses.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/features/DIPMProperties.h"
#include "qvk/features/EnduranceAnalyzerProperties.h"
#include "qvk/features/ErrorRecoveryControlProperties.h"
#include "qvk/features/FeatureConstants.h"
#include "qvk/features/LatencyTrackingProperties.h"
#include "qvk/features/MaxAddressProperties.h"
#include "qvk/features/NVMeFeaturesProperties.h"
#include "qvk/features/PhyConfigProperties.h"
#include "qvk/features/PhySpeedProperties.h"
#include "qvk/features/PowerGovernorProperties.h"
#include "qvk/features/ProductIdentifiers.h"
#include "qvk/features/SCTFeatureControlProperties.h"
#include "qvk/features/SpreadSpectrumClockingProperties.h"
#include "qvk/features/WriteCacheProperties.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/NotImplementedErrorResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "tool/OrvexSSDCommands.h"
#include "tool/OrvexSSDConstants.h"
#include "tool/SystemConfig.h"

namespace zemta
{
namespace orvexssd
{

namespace products = qvk::features::product_identifiers::orvex_ssd::products;

const std::string OrvexSSDFeature::FEATURE_NAME = "OrvexSSD";

namespace
{
template <class Function>
Function lookUp(qvk::connections::dll::Connection& connection, const std::string& name)
{
    return reinterpret_cast<Function>(connection.loadFunction(name));
}

// The set commands: command id, job and the definition of the property they change.
struct SettableProperty
{
    int id;
    const std::string& job;
    qvk::core::Attribute (*definition)();
};

const SettableProperty* findSettableProperty(int commandId)
{
    namespace jobs = qvk::interfaces::qvki::jobs;
    namespace features = qvk::features;
    static const SettableProperty table[] = {
        {1, jobs::EnduranceAnalyzer, &features::endurance_analyzer::properties::EnduranceAnalyzer},
        {2, jobs::MaxAddress, &features::max_address::properties::MaximumLBA},
        {3, jobs::PhyConfig, &features::phy_config::properties::PhyConfig},
        {4, jobs::SCTFeatureControl, &features::sct_feature_control::properties::PhysicalSectorSize},
        {5, jobs::SCTFeatureControl, &features::sct_feature_control::properties::PLITestTimeInterval},
        {6, jobs::PowerGovernor, &features::power_governor::properties::PowerGovernorMode},
        {7, jobs::ErrorRecoveryControl,
         &features::error_recovery_control::properties::ReadErrorRecoveryTimer},
        {8, jobs::PhySpeed, &features::phy_speed::properties::PhySpeed},
        {9, jobs::SpreadSpectrumClocking, &features::spread_spectrum_clocking::properties::SSCEnabled},
        {10, jobs::SCTFeatureControl, &features::sct_feature_control::properties::TemperatureLoggingInterval},
        {11, jobs::NVMeFeatures, &features::nvme_features::properties::TempThreshold},
        {12, jobs::WriteCache, &features::write_cache::properties::WriteCacheState},
        {13, jobs::WriteCache, &features::write_cache::properties::WriteCacheReorderingStateEnabled},
        {14, jobs::DIPM, &features::dipm::properties::DIPMEnabled},
        {15, jobs::ErrorRecoveryControl,
         &features::error_recovery_control::properties::WriteErrorRecoveryTimer},
        {16, jobs::WriteCache, &features::write_cache::properties::WriteCacheEnabled},
        {25, jobs::NVMeFeatures, &features::nvme_features::properties::SMBusAddress},
        {26, jobs::LatencyTracking, &features::latency_tracking::properties::LatencyTrackingEnabled},
        {42, jobs::NVMeFeatures, &features::nvme_features::properties::ResetCRCError},
        {43, jobs::NVMeFeatures, &features::nvme_features::properties::AggregationThreshold},
        {44, jobs::NVMeFeatures, &features::nvme_features::properties::AggregationTime},
    };
    for (const auto& entry : table)
    {
        if (entry.id == commandId)
        {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace

OrvexSSDFeature::OrvexSSDFeature() : OrvexSSDFeature(Locations{})
{
    standardCandidates = true;
}

OrvexSSDFeature::OrvexSSDFeature(const Locations& locations) : name(FEATURE_NAME), locations(locations)
{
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

OrvexSSDFeature::ResultPtr OrvexSSDFeature::dispatch(int commandId,
                                                     const cli::framework::ParsedCommand& parsed)
{
    namespace jobs = qvk::interfaces::qvki::jobs;
    switch (commandId)
    {
    case 0:
        return showProperties(jobs::OrvexSSD, parsed);
    case 18:
        return showProperties(jobs::SMART, parsed);
    case 19:
        return showProperties(jobs::HealthMetrics, parsed);
    case 20:
        return showProperties(jobs::Performance, parsed);
    case 45:
        return showProperties(jobs::EyeDiagram, parsed);
    case 17:
        return updateFirmware(parsed);
    case 22:
        return startOperation(jobs::DriveSelfTest, parsed);
    case 23:
        return startOperation(jobs::StandbyImmediate, parsed);
    case 33:
        return startOperation(jobs::HDATemperature, parsed);
    case 34:
        return startOperation(jobs::PhyCounters, parsed);
    case 35:
        return startOperation(jobs::LatencyTracking, parsed);
    case 40:
        return startOperation(jobs::NVMeGetLog, parsed);
    case 24:
        return eraseDrive(qvk::features::format::types::DELETE_TYPE, parsed);
    case 32:
        return eraseDrive(qvk::features::format::types::NVME_FORMAT, parsed);
    case 27:
        return manageNamespace(qvk::features::namespace_management::actions::CREATE, parsed);
    case 28:
        return manageNamespace(qvk::features::namespace_management::actions::DELETE_ACTION, parsed);
    case 29:
        return manageNamespace(qvk::features::namespace_management::actions::ATTACH, parsed);
    case 30:
        return manageNamespace(qvk::features::namespace_management::actions::DETACH, parsed);
    case 31:
        return identifyDevice(false, parsed);
    case 41:
        return identifyDevice(true, parsed);
    case 36:
        return dumpLog(jobs::Nlog, parsed);
    case 37:
        return dumpLog(jobs::EventLog, parsed);
    case 38:
        return dumpLog(jobs::AssertLog, parsed);
    case 39:
        return dumpLog(jobs::GPL, parsed);
    default:
        break;
    }

    const SettableProperty* settable = findSettableProperty(commandId);
    if (settable != nullptr)
    {
        return setProperty(settable->definition(), settable->job, parsed);
    }
    return std::make_unique<cli::framework::NotImplementedErrorResult>(commandId, name);
}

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

OrvexSSDFeature::ResultPtr OrvexSSDFeature::loadInterface()
{
    qvk::core::global_logging::initialize();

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
        return OrvexSSDFeature::errorResult(1, "Failed to find valid library: " + INTERFACE_LIBRARY_NAME);
    }

    if (connection->open() != qvk::core::statuses::completedSuccessfully())
    {
        closeConnection();
        return OrvexSSDFeature::errorResult(1, "Failed to open connection to QVK Interface.");
    }

    auto getVersion = lookUp<OrvexGetVerFunction>(*connection, ORVEX_INTERFACE_GET_VER);
    if (getVersion == nullptr || getVersion() != ORVEX_INTERFACE_VERSION)
    {
        closeConnection();
        return OrvexSSDFeature::errorResult(1, "Invalid QVK Interface version.");
    }

    auto load = lookUp<OrvexLoadFunction>(*connection, ORVEX_INTERFACE_LOAD);
    sendFunction = lookUp<OrvexSendXMLMessageFunction>(*connection, ORVEX_INTERFACE_SEND_XML_MESSAGE);
    receiveFunction =
        lookUp<OrvexReceiveXMLMessageFunction>(*connection, ORVEX_INTERFACE_RECEIVE_XML_MESSAGE);
    loggerFunction = lookUp<OrvexEnableLoggerFunction>(*connection, ORVEX_INTERFACE_ENABLE_LOGGER);
    auto setLsiPath = lookUp<OrvexSetLSIPathFunction>(*connection, ORVEX_INTERFACE_SET_LSI_PATH);
    if (load == nullptr || sendFunction == nullptr || receiveFunction == nullptr)
    {
        closeConnection();
        return OrvexSSDFeature::errorResult(1, "Failed to load QVK Interface functions.");
    }

    load(1);

    ResultPtr loggerResult;
    if (loggerFunction != nullptr)
    {
        loggerResult = enableInterfaceLogger();
    }

    if (setLsiPath != nullptr && isLSIAdapterEnabled())
    {
        for (const auto& candidate : lsiAdapterCandidates())
        {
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

OrvexSSDFeature::ResultPtr OrvexSSDFeature::enableInterfaceLogger()
{
    qvk::core::AttributeList settings;
    if (!readConfiguration(settings))
    {
        return OrvexSSDFeature::errorResult(4,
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
    if (loggerFunction == nullptr)
    {
        return nullptr;
    }
    const std::int32_t code =
        loggerFunction(logFile.c_str(), static_cast<std::uint32_t>(logFile.size()), 0, 1);
    if (code == qvk::interfaces::qvki::statuses::invalidInput().getCode())
    {
        return OrvexSSDFeature::errorResult(4, "Invalid debug LogFile given: " + logFile);
    }
    return nullptr;
}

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
