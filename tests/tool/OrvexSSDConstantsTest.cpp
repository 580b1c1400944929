/*
 * Compares the drive tool's constants with the values expected of them: where its two libraries
 * are searched for, the property names shown by default or hidden, and the prompt tied to a
 * property. The fixed folders come from build macros and the executable's folder is asked for at
 * run time, so the expected paths are put together here.
 */
#include "tool/OrvexSSDConstants.h"

#include "build_settings.h"
#include "qvk/core/Os.h"

#include <gtest/gtest.h>

using namespace zemta::orvexssd;

TEST(DriveConstants, LibraryCandidatesAreTheExecutableFolderThenTheHomeFolder)
{
    const std::string folder = qvk::core::os::getExecutableDirectory();
    // With "./" the executable's folder would be left out of the candidates, and the counts of two
    // below would not hold.
    ASSERT_NE(folder, "./");
    ASSERT_EQ(INTERFACE_LIBRARY_CANDIDATES().size(), 2u);
    EXPECT_EQ(INTERFACE_LIBRARY_CANDIDATES()[0], folder + "libOrvex.SSDFeatures.so.2.0.0");
    EXPECT_EQ(INTERFACE_LIBRARY_CANDIDATES()[1],
              std::string(ZEMTA_HOME_DIR) + "libOrvex.SSDFeatures.so.2.0.0");
    ASSERT_EQ(LSI_ADAPTER_CANDIDATES().size(), 2u);
    EXPECT_EQ(LSI_ADAPTER_CANDIDATES()[0], folder + "libLSI.AdapterAPI.so.4.02");
    EXPECT_EQ(LSI_ADAPTER_CANDIDATES()[1], std::string(ZEMTA_LSI_DIR) + "libLSI.AdapterAPI.so.4.02");
}

// Both "./" and an empty folder leave just the fixed candidate. Folder and file name are joined
// without a separator, so a folder brings its own final slash. Equal folders are not merged: the
// same path is then listed twice.
TEST(DriveConstants, AnUnknownExecutableFolderIsNeverACandidate)
{
    EXPECT_EQ(buildCandidates("./", "/fixed/", "lib.so"), std::vector<std::string>{"/fixed/lib.so"});
    EXPECT_EQ(buildCandidates("", "/fixed/", "lib.so"), std::vector<std::string>{"/fixed/lib.so"});
    EXPECT_EQ(buildCandidates("/fixed/", "/fixed/", "lib.so"),
              (std::vector<std::string>{"/fixed/lib.so", "/fixed/lib.so"}));
}

TEST(DriveConstants, Values)
{
    EXPECT_EQ(INTERFACE_LIBRARY_NAME, "libOrvex.SSDFeatures.so.2.0.0");
    EXPECT_EQ(LSI_ADAPTER_LIBRARY_NAME, "libLSI.AdapterAPI.so.4.02");
    EXPECT_EQ(FIRMWARE_MODULES_FOLDER, "FirmwareModules");
    EXPECT_EQ(FIRMWARE_MODULE_DIRS,
              std::vector<std::string>{std::string(ZEMTA_HOME_DIR) + "FirmwareModules"});
    EXPECT_EQ(
        DEFAULT_SHOW_PROPERTIES,
        (std::vector<std::string>{"ModelNumber", "SerialNumber", "Firmware", "ProductFamily", "Index",
                                  "DevicePath", "Bootloader", "FirmwareUpdateAvailable", "DeviceStatus"}));
    EXPECT_EQ(HIDDEN_PROPERTIES, std::vector<std::string>{"VendorUniqueIdentifyPayload"});
}

TEST(DriveConstants, OnePromptForTempThresholdWhichOnlyInforms)
{
    ASSERT_EQ(PROPERTY_PROMPTS.size(), 1u);
    // The lookup depends on letter case, so only the exact spelling of the property finds the
    // prompt.
    EXPECT_EQ(PROPERTY_PROMPTS.count("tempthreshold"), 0u);
    // at() throws on a missing key and, unlike operator[], adds nothing.
    const auto& prompt = PROPERTY_PROMPTS.at("TempThreshold");
    EXPECT_FALSE(prompt.isConfirmationRequired());
    EXPECT_EQ(prompt.getQuestion(), "Proceed with setting TempThreshold?");
    EXPECT_EQ(
        prompt.getMessage(),
        "NOTE: NVMe* 2.5\" Drives begin thermal throttling at 66 deg C and NVMe* AIC drives begin thermal "
        "throttling at 75 deg C. Setting a TempThreshold value above these temperatures will mean the "
        "drive will start being thermally throttled before the drive generates a warning. Please consult "
        "the product specifications for the drive being used to set this value correctly.");
}
