/*
 * Pins the feature constants to literal values, so that an edit to a text or number in the header
 * shows up as a failing test. Texts are compared one by one, the log names against their own
 * identifiers, and the log and identify numbers by value, width and decimal rendering. The tests
 * share no state and can run in any order.
 */
#include "qvk/features/FeatureConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace
{
namespace f = qvk::features;

TEST(FeatureConstants, TextsHoldTheirValues)
{
    EXPECT_EQ(f::PROPERTY_NOT_FOUND, "Property not found");

    EXPECT_EQ(f::format::types::ATA_SANITIZE, "ATASanitize");
    EXPECT_EQ(f::format::types::ATA_SECURE_ERASE, "ATASecureErase");
    EXPECT_EQ(f::format::types::DELETE_TYPE, "Delete");
    EXPECT_EQ(f::format::types::NVME_FORMAT, "NVMeFormat");

    EXPECT_EQ(f::drive_self_test::constants::OFFLINE_MODE, "offline");
    EXPECT_EQ(f::drive_self_test::constants::CAPTIVE_MODE, "captive");
    EXPECT_EQ(f::drive_self_test::constants::TEST_TYPE_SHORT, "short");
    EXPECT_EQ(f::drive_self_test::constants::TEST_TYPE_EXTENDED, "extended");
    EXPECT_EQ(f::drive_self_test::constants::TEST_TYPE_CONVEYANCE, "conveyance");
    EXPECT_EQ(f::drive_self_test::constants::TEST_TYPE_VENDOR, "vendor");
    EXPECT_EQ(f::drive_self_test::constants::TEST_TYPE_STATUS, "status");
    EXPECT_EQ(f::drive_self_test::constants::TEST_TYPE_ABORT, "abort");

    EXPECT_EQ(f::namespace_management::actions::CREATE, "create");
    EXPECT_EQ(f::namespace_management::actions::DELETE_ACTION, "delete");
    EXPECT_EQ(f::namespace_management::actions::ATTACH, "attach");
    EXPECT_EQ(f::namespace_management::actions::DETACH, "detach");

    EXPECT_EQ(f::health_scan::HEALTH_SCAN_STATUS_CODE_NAME, "HealthScanStatusCode");
}

TEST(FeatureConstants, LogNamesEqualTheirConstantNames)
{
    namespace names = f::nvme_get_log::log_names;
// Stringizing the argument gives the identifier as text, so ErrorInfo must hold "ErrorInfo" and
// the name is typed only once. The macro relies on the local alias names, so it has no meaning
// outside this test and is undefined before the test ends.
#define EXPECT_NAMED_AS_ITSELF(constant) EXPECT_EQ(names::constant, #constant)
    EXPECT_NAMED_AS_ITSELF(ChangedNamespaceList);
    EXPECT_NAMED_AS_ITSELF(CommandEffectsLog);
    EXPECT_NAMED_AS_ITSELF(ErrorInfo);
    EXPECT_NAMED_AS_ITSELF(FirmwareSlotInfo);
    EXPECT_NAMED_AS_ITSELF(QueueMetrics);
    EXPECT_NAMED_AS_ITSELF(SmartHealthInfo);
    EXPECT_NAMED_AS_ITSELF(TemperatureStatistics);
    EXPECT_NAMED_AS_ITSELF(PerformanceBooster);
#undef EXPECT_NAMED_AS_ITSELF
}

TEST(FeatureConstants, LogIdentifiersAreThirtyTwoBitPageNumbers)
{
    namespace ids = f::nvme_get_log::log_ids;
    // decltype on a constant yields its const-qualified type, so the qualifier has to be stripped
    // before the comparison. A wrong width stops the build instead of failing at run time.
    static_assert(std::is_same_v<std::remove_cv_t<decltype(ids::ERROR_INFO)>, std::uint32_t>);
    EXPECT_EQ(ids::ERROR_INFO, 1u);
    EXPECT_EQ(ids::SMART_HEALTH, 2u);
    EXPECT_EQ(ids::FIRMWARE_SLOT_INFO, 3u);
    EXPECT_EQ(std::to_string(ids::TEMP_STATISTICS), "197");
    EXPECT_EQ(std::to_string(ids::QUEUE_METRICS), "203");
}

TEST(FeatureConstants, IdentifyStructuresAreEightBitSelectors)
{
    namespace cns = f::identify::nvme::structures;
    static_assert(std::is_same_v<std::remove_cv_t<decltype(cns::CONTROLLER_DATA)>, std::uint8_t>);
    EXPECT_EQ(cns::CONTROLLER_DATA, 0x01);
    EXPECT_EQ(cns::ATTACHED_NAMESPACE_LIST, 0x02);
    EXPECT_EQ(cns::ALLOCATED_NAMESPACE_LIST, 0x10);
    EXPECT_EQ(cns::NAMESPACE_DATA_WITH_NSID, 0x11);
    EXPECT_EQ(cns::CONTROLLERS_ATTACHED_TO_NSID, 0x12);
    EXPECT_EQ(cns::ALL_CONTROLLERS, 0x13);
    // The eight-bit value is promoted to int for the call, so 0x13 becomes the decimal digits "19"
    // and not a single character.
    EXPECT_EQ(std::to_string(cns::ALL_CONTROLLERS), "19");
}
} // namespace
