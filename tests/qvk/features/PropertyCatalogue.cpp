/*
 * Builds one table with a row per property definition by expanding the row-list macros of the
 * feature headers. Each block sets GROUP to a namespace and hands four row builders to that
 * group's list; a builder records the texts spelled in the list beside a pointer to the real
 * function. Tests can then call the function and compare its result with those texts. The table is
 * built on the first call of catalogue() and is shared, read-only, from then on. A new group needs
 * its header, a block in buildCatalogue() and an entry in the counts the tests expect.
 */
#include "PropertyCatalogue.h"

#include "qvk/features/BackgroundProcessingProperties.h"
#include "qvk/features/DIPMProperties.h"
#include "qvk/features/DeviceProperties.h"
#include "qvk/features/DirectivesProperties.h"
#include "qvk/features/DriveSelfTestProperties.h"
#include "qvk/features/EnduranceAnalyzerProperties.h"
#include "qvk/features/EnduranceManagerProperties.h"
#include "qvk/features/ErrorRecoveryControlProperties.h"
#include "qvk/features/EyeDiagramProperties.h"
#include "qvk/features/FeatureProperties.h"
#include "qvk/features/FirmwareUpdateProperties.h"
#include "qvk/features/ForceFlushProperties.h"
#include "qvk/features/FormatProperties.h"
#include "qvk/features/GPLProperties.h"
#include "qvk/features/GetFeatureProperties.h"
#include "qvk/features/HealthMetricsProperties.h"
#include "qvk/features/HealthScanProperties.h"
#include "qvk/features/IEEE1667Properties.h"
#include "qvk/features/IdentifyProperties.h"
#include "qvk/features/LatencyTrackingProperties.h"
#include "qvk/features/LedActivityProperties.h"
#include "qvk/features/MaxAddressProperties.h"
#include "qvk/features/NVMeAdminCommandProperties.h"
#include "qvk/features/NVMeFeaturesProperties.h"
#include "qvk/features/NVMeGetLogProperties.h"
#include "qvk/features/NamespaceManagementProperties.h"
#include "qvk/features/PSIDRevertProperties.h"
#include "qvk/features/PartitionInformationProperties.h"
#include "qvk/features/PhyConfigProperties.h"
#include "qvk/features/PhySpeedProperties.h"
#include "qvk/features/PowerGovernorProperties.h"
#include "qvk/features/SCTFeatureControlProperties.h"
#include "qvk/features/SMARTProperties.h"
#include "qvk/features/SecurityInformationProperties.h"
#include "qvk/features/SpreadSpectrumClockingProperties.h"
#include "qvk/features/SystemParserProperties.h"
#include "qvk/features/TimeToReadyProperties.h"
#include "qvk/features/TrimProperties.h"
#include "qvk/features/Word47Properties.h"
#include "qvk/features/WriteCacheProperties.h"
#include "qvk/features/WriteSameProperties.h"

namespace
{
// Turns its argument into a string literal exactly as written, without expanding macros in it. Use
// it through CATALOGUE_TEXT; called directly with GROUP it would yield the text "GROUP".
#define CATALOGUE_TEXT_(x) #x
// The extra level makes the preprocessor expand the argument before it is stringized, because an
// operand of # is left unexpanded. With GROUP defined as qvk::core::properties, the first step
// passes on that namespace and the second yields "qvk::core::properties". Tests compare rows with
// such texts, so the spelling in a GROUP line, including the absence of blanks around the colons,
// is part of the data.
#define CATALOGUE_TEXT(x) CATALOGUE_TEXT_(x)

// Row for a definition whose key equals its function name, so the one argument key supplies the
// function text, the function address and the key text. The display argument is used as it is and
// must already be a string, while type is stringized and later looked up by typeNameOf() in the
// tests. Values are matched to CatalogueRow by position, and since most fields are strings,
// swapping two of them would still compile. The trailing comma separates the rows, so the lists
// need none of their own, and it is allowed after the last row.
#define CATALOGUE_PLAIN(key, display, type)                                                                  \
    {CATALOGUE_TEXT(GROUP), #key, &GROUP::key, RowShape::Plain, #key, display, #type, "", nullptr},
// Same as the plain row, but the unit text is stored too. The tests compare that field with the
// attribute's description, so for plain and keyed rows, which store an empty string there, the
// description has to be empty as well.
#define CATALOGUE_UNIT(key, display, type, unit)                                                             \
    {CATALOGUE_TEXT(GROUP), #key, &GROUP::key, RowShape::Unit, #key, display, #type, unit, nullptr},
// Row for a name that takes its definition from another namespace. It holds two function pointers,
// the group's own and that of the function with the same name in target, so the tests can call
// both and compare the results. The text fields stay empty because the list spells none for an
// alias, and checks against spelled texts must skip this shape. The target tokens are pasted in
// here, so the namespace has to be resolvable from this file and not merely from inside the group.
#define CATALOGUE_ALIAS(key, target)                                                                         \
    {CATALOGUE_TEXT(GROUP), #key, &GROUP::key, RowShape::Alias, "", "", "", "", &target::key},
// Row for a definition whose key is given separately from its function name. Here key is a string
// expression and is not stringized, unlike in the other builders. This makes keys possible that
// are no valid identifier: the function WindowsServicePack can carry the key "Windows Service
// Pack", which the plain form could not express because it would need blanks in a function name.
#define CATALOGUE_KEYED(function, key, display, type)                                                        \
    {CATALOGUE_TEXT(GROUP), #function, &GROUP::function, RowShape::Keyed, key, display, #type, "", nullptr},
// Takes the name of a row-list macro and calls it with the four builders. A function-like macro
// name without parentheses is not expanded while it is being passed, so the call only comes about
// when the result is scanned again. The builders are matched by position: a list has to take them
// in the order plain, unit, alias, keyed, and a change of that order here has to be made in the
// lists too.
#define CATALOGUE_ROWS(ROWS) ROWS(CATALOGUE_PLAIN, CATALOGUE_UNIT, CATALOGUE_ALIAS, CATALOGUE_KEYED)

// Expands the groups one after another into a single initializer list, so rows stand in block
// order and, within a block, in list order. Nothing here checks for a group that was forgotten or
// entered twice; that shows up in the tests, which compare the row count of each group and the
// total. The elements of an initializer list are const, so their strings are copied into the
// vector, a cost paid once because catalogue() keeps the result.
std::vector<CatalogueRow> buildCatalogue()
{
    // GROUP is looked up when a block is expanded, not when the builders are defined, which is why
    // the same four builders serve all namespaces. Each block has to undefine it before the next
    // one defines it, as a macro may not be redefined with a different body. The directives must
    // also stay outside the parentheses of CATALOGUE_ROWS, even where the call spans several
    // lines, because a directive inside macro arguments has undefined behaviour. The growing
    // indentation carries no meaning; the blocks are all on the same level.
    return {
#define GROUP qvk::core::properties
        CATALOGUE_ROWS(QVK_DEVICE_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::gpl::properties
            CATALOGUE_ROWS(QVK_GPL_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::format::properties
                CATALOGUE_ROWS(QVK_FORMAT_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::nvme_get_log::properties
                    CATALOGUE_ROWS(QVK_NVME_GET_LOG_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::get_feature::properties
                        CATALOGUE_ROWS(QVK_GET_FEATURE_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::nvme_features::properties
                            CATALOGUE_ROWS(QVK_NVME_FEATURES_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::max_address::properties
                                CATALOGUE_ROWS(QVK_MAX_ADDRESS_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::drive_self_test::properties
                                    CATALOGUE_ROWS(QVK_DRIVE_SELF_TEST_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::identify::properties
                                        CATALOGUE_ROWS(QVK_IDENTIFY_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::dipm::properties
                                            CATALOGUE_ROWS(QVK_DIPM_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::write_cache::properties
                                                CATALOGUE_ROWS(QVK_WRITE_CACHE_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::error_recovery_control::properties
                                                    CATALOGUE_ROWS(QVK_ERROR_RECOVERY_CONTROL_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::phy_config::properties
                                                        CATALOGUE_ROWS(QVK_PHY_CONFIG_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::phy_speed::properties
                                                            CATALOGUE_ROWS(QVK_PHY_SPEED_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::spread_spectrum_clocking::properties
                                                                CATALOGUE_ROWS(
                                                                    QVK_SPREAD_SPECTRUM_CLOCKING_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::sct_feature_control::properties
                                                                    CATALOGUE_ROWS(
                                                                        QVK_SCT_FEATURE_CONTROL_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::power_governor::properties
                                                                        CATALOGUE_ROWS(
                                                                            QVK_POWER_GOVERNOR_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::latency_tracking::properties
                                                                            CATALOGUE_ROWS(
                                                                                QVK_LATENCY_TRACKING_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::namespace_management::properties
                                                                                CATALOGUE_ROWS(
                                                                                    QVK_NAMESPACE_MANAGEMENT_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::endurance_manager::properties
                                                                                    CATALOGUE_ROWS(
                                                                                        QVK_ENDURANCE_MANAGER_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::firmware_update::properties
                                                                                        CATALOGUE_ROWS(
                                                                                            QVK_FIRMWARE_UPDATE_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::endurance_analyzer::properties
                                                                                            CATALOGUE_ROWS(
                                                                                                QVK_ENDURANCE_ANALYZER_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::health_metrics::properties
                                                                                                CATALOGUE_ROWS(
                                                                                                    QVK_HEALTH_METRICS_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::trim::properties
                                                                                                    CATALOGUE_ROWS(
                                                                                                        QVK_TRIM_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::smart::properties
                                                                                                        CATALOGUE_ROWS(
                                                                                                            QVK_SMART_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::led_activity::properties
                                                                                                            CATALOGUE_ROWS(
                                                                                                                QVK_LED_ACTIVITY_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::partition_information::properties
                                                                                                                CATALOGUE_ROWS(
                                                                                                                    QVK_PARTITION_INFORMATION_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::write_same::properties
                                                                                                                    CATALOGUE_ROWS(
                                                                                                                        QVK_WRITE_SAME_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::nvme_admin_command::properties
                                                                                                                        CATALOGUE_ROWS(
                                                                                                                            QVK_NVME_ADMIN_COMMAND_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::security_information::properties
                                                                                                                            CATALOGUE_ROWS(
                                                                                                                                QVK_SECURITY_INFORMATION_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::health_scan::properties
                                                                                                                                CATALOGUE_ROWS(
                                                                                                                                    QVK_HEALTH_SCAN_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::time_to_ready::properties
                                                                                                                                    CATALOGUE_ROWS(
                                                                                                                                        QVK_TIME_TO_READY_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::psid_revert::properties
                                                                                                                                        CATALOGUE_ROWS(
                                                                                                                                            QVK_PSID_REVERT_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::ieee1667::properties
                                                                                                                                            CATALOGUE_ROWS(
                                                                                                                                                QVK_IEEE1667_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::directives::properties
                                                                                                                                                CATALOGUE_ROWS(
                                                                                                                                                    QVK_DIRECTIVES_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::directives::return_parameters
                                                                                                                                                    CATALOGUE_ROWS(
                                                                                                                                                        QVK_DIRECTIVES_RETURN_PARAMETERS_ROWS)
#undef GROUP
#define GROUP qvk::features::directives::status
                                                                                                                                                        CATALOGUE_ROWS(
                                                                                                                                                            QVK_DIRECTIVES_STATUS_ROWS)
#undef GROUP
#define GROUP qvk::features::directives::allocation
                                                                                                                                                            CATALOGUE_ROWS(
                                                                                                                                                                QVK_DIRECTIVES_ALLOCATION_ROWS)
#undef GROUP
#define GROUP qvk::features::word47::properties
                                                                                                                                                                CATALOGUE_ROWS(
                                                                                                                                                                    QVK_WORD47_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::system_parser::properties
                                                                                                                                                                    CATALOGUE_ROWS(
                                                                                                                                                                        QVK_SYSTEM_PARSER_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::background_processing::properties
                                                                                                                                                                        CATALOGUE_ROWS(
                                                                                                                                                                            QVK_BACKGROUND_PROCESSING_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::force_flush::properties
                                                                                                                                                                            CATALOGUE_ROWS(
                                                                                                                                                                                QVK_FORCE_FLUSH_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::eye_diagram::properties
                                                                                                                                                                                CATALOGUE_ROWS(QVK_EYE_DIAGRAM_PROPERTY_ROWS)
#undef GROUP
#define GROUP qvk::features::properties
                                                                                                                                                                                    CATALOGUE_ROWS(
                                                                                                                                                                                        QVK_FEATURE_PROPERTY_ROWS)
#undef GROUP
    };
}
} // namespace

// Gives access to the shared table. It stands outside the unnamed namespace because the test file
// links against it, whereas the builder stays private to this file. Callers get a const reference
// that remains valid until static objects are destroyed at program exit, so rows may be referred
// to without copying them.
const std::vector<CatalogueRow>& catalogue()
{
    // A function-local static is initialized on the first call, and the language guarantees that
    // this happens once even with several threads. It also makes the table independent of the
    // order in which global objects in different files are set up.
    static const std::vector<CatalogueRow> rows = buildCatalogue();
    // Returning the same object each time matters to callers that write catalogue().begin() and
    // catalogue().end() as two calls: with a return by value the two iterators would belong to
    // different vectors.
    return rows;
}
