/*
 * Defines the names, search paths, property lists and prompts that the drive feature reads at run
 * time. The two library candidate lists are built on first call by buildCandidates, from the
 * program's folder and a fixed folder, and then kept. The other constants are set up at program
 * start in the order they stand here, so one that reads another must come after it.
 */
#include "tool/OrvexSSDConstants.h"

#include "build_settings.h"
#include "qvk/core/Os.h"
#include "qvk/features/DeviceProperties.h"
#include "qvk/features/FirmwareUpdateProperties.h"
#include "qvk/features/NVMeFeaturesProperties.h"

namespace zemta
{
namespace orvexssd
{

namespace
{
// The folder that getExecutableDirectory answers when it cannot find the program.
const char* const UNKNOWN_FOLDER = "./";

// Looks the folder up on the first call and keeps the answer, so both candidate lists share one
// lookup.
const std::string& executableFolder()
{
    static const std::string folder = qvk::core::os::getExecutableDirectory();
    return folder;
}
} // namespace

// Joins folder and file name as they are, so a folder must end in its separator: "/opt/x/" and
// "a.so" give "/opt/x/a.so". The fixed folder is added in each case, so the list has one or two
// entries.
std::vector<std::string> buildCandidates(const std::string& executableFolder, const std::string& fixedFolder,
                                         const std::string& fileName)
{
    std::vector<std::string> candidates;
    // An empty folder would leave a bare file name and "./" a path below the working directory;
    // neither names the program's own folder.
    if (!executableFolder.empty() && executableFolder != UNKNOWN_FOLDER)
    {
        candidates.push_back(executableFolder + fileName);
    }
    candidates.push_back(fixedFolder + fileName);
    return candidates;
}

const std::string INTERFACE_LIBRARY_NAME = "libOrvex.SSDFeatures.so.2.0.0";
const std::string LSI_ADAPTER_LIBRARY_NAME = "libLSI.AdapterAPI.so.4.02";
const std::string FIRMWARE_MODULES_FOLDER = "FirmwareModules";

// The first call fixes the list for the rest of the run. It reads INTERFACE_LIBRARY_NAME, so it
// must not come from a static initializer that may run before that string is set up.
const std::vector<std::string>& INTERFACE_LIBRARY_CANDIDATES()
{
    static const std::vector<std::string> candidates =
        buildCandidates(executableFolder(), ZEMTA_HOME_DIR, INTERFACE_LIBRARY_NAME);
    return candidates;
}

// Works like INTERFACE_LIBRARY_CANDIDATES, with its own fixed folder and LSI_ADAPTER_LIBRARY_NAME.
const std::vector<std::string>& LSI_ADAPTER_CANDIDATES()
{
    static const std::vector<std::string> candidates =
        buildCandidates(executableFolder(), ZEMTA_LSI_DIR, LSI_ADAPTER_LIBRARY_NAME);
    return candidates;
}

// Reads FIRMWARE_MODULES_FOLDER at program start and so must stay below it.
const std::vector<std::string> FIRMWARE_MODULE_DIRS = {std::string(ZEMTA_HOME_DIR) + FIRMWARE_MODULES_FOLDER};

// The names come from the property definitions, so a changed property name carries over to this
// list.
const std::vector<std::string> DEFAULT_SHOW_PROPERTIES = {
    qvk::core::properties::ModelNumber().getName(),
    qvk::core::properties::SerialNumber().getName(),
    qvk::core::properties::Firmware().getName(),
    qvk::core::properties::ProductFamily().getName(),
    qvk::core::properties::Index().getName(),
    qvk::core::properties::DevicePath().getName(),
    qvk::core::properties::Bootloader().getName(),
    qvk::features::firmware_update::properties::FirmwareUpdateAvailable().getName(),
    qvk::core::properties::DeviceStatus().getName(),
};

// convertResponse removes these from an answer before it turns the answer into a result.
const std::vector<std::string> HIDDEN_PROPERTIES = {
    qvk::core::properties::VendorUniqueIdentifyPayload().getName(),
};

// Keyed by the property's own name, so a lookup has to use the name that getName returns.
const std::map<std::string, zemta::prompt::MessagePrompt> PROPERTY_PROMPTS = {
    {qvk::features::nvme_features::properties::TempThreshold().getName(),
     zemta::prompt::MessagePrompt(
         "NOTE: NVMe* 2.5\" Drives begin thermal throttling at 66 deg C and NVMe* AIC drives begin thermal "
         "throttling at 75 deg C. Setting a TempThreshold value above these temperatures will mean the drive "
         "will start being thermally throttled before the drive generates a warning. Please consult the "
         "product specifications for the drive being used to set this value correctly.",
         "Proceed with setting TempThreshold?", false)},
};

} // namespace orvexssd
} // namespace zemta
