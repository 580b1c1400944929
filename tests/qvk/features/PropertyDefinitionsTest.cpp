/*
 * Checks the texts and the equality rule of the attribute definitions that the property headers
 * provide as functions. Rows of expected texts are grouped in tables, and each table is
 * instantiated for one parameterized test that calls the row's function and compares key, display
 * name, type name, description and size. A second parameterized test takes pairs of functions from
 * different groups that share a key and checks whether the two attributes compare equal. Rows hold
 * function pointers, so an attribute is built while its test runs, not while the tables are
 * initialized. The tests share no mutable state and can run in any order.
 */
#include "qvk/features/DeviceProperties.h"
#include "qvk/features/DirectivesProperties.h"
#include "qvk/features/DriveSelfTestProperties.h"
#include "qvk/features/EnduranceAnalyzerProperties.h"
#include "qvk/features/ErrorRecoveryControlProperties.h"
#include "qvk/features/EyeDiagramProperties.h"
#include "qvk/features/FeatureProperties.h"
#include "qvk/features/FirmwareUpdateProperties.h"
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
#include "qvk/features/PowerGovernorProperties.h"
#include "qvk/features/SCTFeatureControlProperties.h"
#include "qvk/features/SMARTProperties.h"
#include "qvk/features/SecurityInformationProperties.h"
#include "qvk/features/SystemParserProperties.h"
#include "qvk/features/TimeToReadyProperties.h"
#include "qvk/features/TrimProperties.h"
#include "qvk/features/Word47Properties.h"
#include "qvk/features/WriteCacheProperties.h"
#include "qvk/features/WriteSameProperties.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace
{
using qvk::core::Attribute;
namespace core = qvk::core::properties;
namespace f = qvk::features;

// One row of the text tables. Rows are filled by position and four neighbouring fields have the
// same pointer type, so reordering key, displayName, type and description here would still compile
// and would silently check each text against the wrong getter. Change the fields and all the
// tables together.
struct Expected
{
    // Labels the row in test names and printed output and is not compared with the attribute.
    // Outside the device table it mostly carries a group prefix, as in "get_log Temperature" and
    // "health Temperature", because the same key turns up in several groups.
    const char* name;
    // Points to a function without parameters that returns the attribute by value, so a definition
    // that gains a parameter, even a defaulted one, no longer fits the table.
    Attribute (*make)();
    // Usually spelled like the function, but not by rule: WindowsServicePack has the key "Windows
    // Service Pack", with blanks. The key therefore has its own field and is not derived from the
    // function or the row name.
    const char* key;
    // Text for people, which may differ between groups for one key: NativeMaxLBA reads "Native
    // Maximum LBA" in the device table and "Native Max LBA" in the NVMe feature group.
    const char* displayName;
    // The type as the text that getType() reports, not a C++ type. Besides integers there are
    // names such as "hexValue", "bytepointer", "list_uint64" and "vectorOfPayloads". It takes part
    // in attribute equality, so changing one also changes which definitions count as the same.
    const char* type;
    // Empty in nearly all rows. Where it is filled it holds a unit: "Celsius" for the two
    // Temperature rows and "Milliseconds" for DurationBase.
    const char* description;
};

// GoogleTest uses this operator to print the parameter in listings and failure messages. Without
// it the struct would be dumped as raw bytes, including pointer values that can change from run to
// run. It has to stay in the namespace of Expected so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Expected& expected)
{
    // The name must not be null, since streaming a null character pointer is undefined.
    return out << expected.name;
}

// The row's name as its test name, for both tables below.
const auto byName = [](const auto& info) { return qvk_test::caseName(info.param.name); };

// Carries no state or set-up of its own; it binds the row type to the suite name that the seven
// table instantiations below refer to.
class PropertyDefinition : public ::testing::TestWithParam<Expected>
{
};

// Runs once per row of each table. All checks are non-fatal, so a definition with several changed
// texts reports every difference in one run.
TEST_P(PropertyDefinition, HasItsExactTexts)
{
    // A reference is enough because GoogleTest keeps the parameter alive for the whole test.
    const Expected& expected = GetParam();
    // The function is called here for the first time, so a failure while building an attribute is
    // reported against its own row instead of stopping the program during static initialization.
    const Attribute attribute = expected.make();
    // The key is one of the two parts that decide equality in SharedKeyComparison, so a changed
    // spelling breaks more than the displayed text.
    EXPECT_EQ(attribute.getName(), expected.key);
    // Compared in full, including case and blanks: "eDrive Supported" and "EDrive Supported" are
    // different results, and both occur in the tables.
    EXPECT_EQ(attribute.getDisplayName(), expected.displayName);
    EXPECT_EQ(attribute.getType(), expected.type);
    EXPECT_EQ(attribute.getDescription(), expected.description);
    // A freshly made attribute reports size 0 whatever its type name says, so a "uint64" row
    // expects 0 and not 8. That is why the size is a constant here and not a field of the row.
    EXPECT_EQ(attribute.getSize(), 0u);
}

// Device properties: the display-name rule, its exceptions and the types.
const Expected DEVICE[] = {
    {"NamespaceId", &core::NamespaceId, "NamespaceId", "NamespaceId", "uint32", ""},
    {"FunctionId", &core::FunctionId, "FunctionId", "Function Id", "uint32", ""},
    {"LSIControllerId", &core::LSIControllerId, "LSIControllerId", "LSI Controller Id", "uint32", ""},
    {"ProductFamily", &core::ProductFamily, "ProductFamily", "Marketing String", "string", ""},
    {"Lun", &core::Lun, "Lun", "Logical Unit Number", "sint32", ""},
    {"EUI64", &core::EUI64, "EUI64", "IEEE Extended Unique Identifier", "uint64", ""},
    {"EDriveSupported", &core::EDriveSupported, "EDriveSupported", "eDrive Supported", "boolean", ""},
    {"NVMe1Point2OrGreater", &core::NVMe1Point2OrGreater, "NVMe1Point2OrGreater", "NVMe 1.2 or greater",
     "boolean", ""},
    {"NVMe1Point3OrGreater", &core::NVMe1Point3OrGreater, "NVMe1Point3OrGreater", "NVMe 1.3 or greater",
     "boolean", ""},
    {"SMARTSelfTestSupported", &core::SMARTSelfTestSupported, "SMARTSelfTestSupported",
     "SMART Self-Test Supported", "boolean", ""},
    {"SectorDataSize", &core::SectorDataSize, "SectorDataSize", "Sector Size Of Just Data (no Metadata)",
     "uint32", ""},
    {"OrvexGen3SATA", &core::OrvexGen3SATA, "OrvexGen3SATA", "OrvexGen3SATA", "boolean", ""},
    {"OrvexNVMe", &core::OrvexNVMe, "OrvexNVMe", "OrvexNVMe", "boolean", ""},
    {"OrvexRAID", &core::OrvexRAID, "OrvexRAID", "Orvex RAID", "boolean", ""},
    {"ControllerIDEMode", &core::ControllerIDEMode, "ControllerIDEMode", "Controller IDE Mode", "boolean",
     ""},
    {"PCILinkGenSpeed", &core::PCILinkGenSpeed, "PCILinkGenSpeed", "PCI Link Gen Speed", "uint16", ""},
    {"IsCommandPathNVMeMSFT", &core::IsCommandPathNVMeMSFT, "IsCommandPathNVMeMSFT",
     "Is Command Path NVMe MSFT", "boolean", ""},
    {"IsCommandPathNVMeKVLe", &core::IsCommandPathNVMeKVLe, "IsCommandPathNVMeKVLe",
     "Is Command Path NVMe KVLe", "boolean", ""},
    {"ControllerCompatibleIDs", &core::ControllerCompatibleIDs, "ControllerCompatibleIDs",
     "Controller Compatible IDs", "string", ""},
    {"KVLeNVMeRAID", &core::KVLeNVMeRAID, "KVLeNVMeRAID", "KVLe NVMe RAID", "boolean", ""},
    {"KVLeDiskId", &core::KVLeDiskId, "KVLeDiskId", "KVLe Disk Id", "uint32", ""},
    {"NGUID", &core::NGUID, "NGUID", "Namespace Globally Unique Identifier", "uint128", ""},
    {"PhysicalSize", &core::PhysicalSize, "PhysicalSize", "Physical Size", "sint64", ""},
    {"NativeMaxLBA", &core::NativeMaxLBA, "NativeMaxLBA", "Native Maximum LBA", "uint64", ""},
    {"MaximumLBA", &core::MaximumLBA, "MaximumLBA", "Maximum LBA", "uint64", ""},
    {"SataGen1", &core::SataGen1, "SataGen1", "Sata Gen 1 Support", "boolean", ""},
    {"EndToEndDataProtCapabilities", &core::EndToEndDataProtCapabilities, "EndToEndDataProtCapabilities",
     "End To End Data Protection Capabilities", "uint16", ""},
    {"RPMBLastPacketHeader", &core::RPMBLastPacketHeader, "RPMBLastPacketHeader",
     "Replay Protected Memory Block Last Packet Header", "bytepointer", ""},
    {"ScatterGatherList", &core::ScatterGatherList, "ScatterGatherList", "Scatter Gather List Data",
     "bytepointer", ""},
    {"NumErrorLogPageEntries", &core::NumErrorLogPageEntries, "NumErrorLogPageEntries",
     "Number Error Log Page Entries", "uint16", ""},
    {"TempLoggingInterval", &core::TempLoggingInterval, "TempLoggingInterval", "Temperature Logging Interval",
     "uint16", ""},
    {"LSIOSDiskName", &core::LSIOSDiskName, "LSIOSDiskName", "LSI OS Disk Name", "string", ""},
    {"CommandResultQuietXml", &core::CommandResultQuietXml, "CommandResultQuietXml",
     "Command Result Quiet Xml", "boolean", ""},
    {"VendorUniqueIdentifyPayload", &core::VendorUniqueIdentifyPayload, "VendorUniqueIdentifyPayload",
     "Vendor Unique Identify Payload", "bytepointer", ""},
    {"Index", &core::Index, "Index", "Index", "sint32", ""},
    {"WWID", &core::WWID, "WWID", "WWID", "uint64", ""},
    {"SCSIPortNumber", &core::SCSIPortNumber, "SCSIPortNumber", "SCSI Port Number", "sint32", ""},
    {"PNPString", &core::PNPString, "PNPString", "PNP String", "string", ""},
};
// Most display names split the key where a new word starts and keep runs of capitals together:
// "FunctionId" gives "Function Id" and "LSIControllerId" gives "LSI Controller Id", where the last
// capital of the run opens the next word. The exceptions are fixed texts, such as "NamespaceId",
// which stays joined, and "Lun", which becomes "Logical Unit Number". Each row's name must yield a
// test name that is unique within this instantiation, because GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Device, PropertyDefinition, ::testing::ValuesIn(DEVICE), byName);

// Scan, ATA log and format groups.
const Expected LOG_AND_FORMAT[] = {
    {"Scan", &f::properties::Scan, "Scan", "Scan", "boolean", ""},
    {"gpl LogAddress", &f::gpl::properties::LogAddress, "LogAddress", "Log Address", "uint8", ""},
    {"gpl DWORDOffset", &f::gpl::properties::DWORDOffset, "DWORDOffset", "DWORD Offset", "uint32", ""},
    {"gpl PageNum", &f::gpl::properties::PageNum, "PageNum", "Page Num", "uint16", ""},
    {"gpl Bytes", &f::gpl::properties::Bytes, "Bytes", "Bytes", "uint32", ""},
    {"format Force", &f::format::properties::Force, "Force", "Force", "boolean", ""},
    {"format Type", &f::format::properties::Type, "Type", "Type", "string", ""},
    {"format LBAFormat", &f::format::properties::LBAFormat, "LBAFormat", "LBA Format", "uint8", ""},
    {"format MetadataSettings", &f::format::properties::MetadataSettings, "MetadataSettings",
     "Metadata Settings", "uint8", ""},
    {"format ProtectionInformationLocation", &f::format::properties::ProtectionInformationLocation,
     "ProtectionInformationLocation", "Protection Information Location", "uint8", ""},
    {"format NamespaceId", &f::format::properties::NamespaceId, "NamespaceId", "NamespaceId", "uint32", ""},
};
// The prefix LogAndFormat becomes part of the test names and must differ from the other prefixes
// used with this suite. NamespaceId stays unsplit here as in the device table, while "DWORDOffset"
// does become "DWORD Offset".
INSTANTIATE_TEST_SUITE_P(LogAndFormat, PropertyDefinition, ::testing::ValuesIn(LOG_AND_FORMAT), byName);

// NVMe log, get-feature and feature groups.
const Expected NVME[] = {
    {"get_log file", &f::nvme_get_log::properties::file, "file", "file", "string", ""},
    {"get_feature file", &f::get_feature::properties::file, "file", "file", "string", ""},
    {"get_log AvailableSpare", &f::nvme_get_log::properties::AvailableSpare, "AvailableSpare",
     "Available Spare Normalized percentage of the remaining spare capacity available", "uint8", ""},
    {"get_log NumErrorInfoLogEntries", &f::nvme_get_log::properties::NumErrorInfoLogEntries,
     "NumErrorInfoLogEntries", "Number of Error Info Log Entries", "hexValue", ""},
    {"get_log NumDWORDs", &f::nvme_get_log::properties::NumDWORDs, "NumDWORDs", "NumDWORDs", "uint16", ""},
    {"get_log Temperature", &f::nvme_get_log::properties::Temperature, "Temperature", "Temperature", "uint16",
     "Celsius"},
    {"get_log ControllerBusyTime", &f::nvme_get_log::properties::ControllerBusyTime, "ControllerBusyTime",
     "Controller Busy Time", "hexValue", ""},
    {"get_log ReadOnlyWarning", &f::nvme_get_log::properties::ReadOnlyWarning, "ReadOnlyWarning",
     "Media is in a read-only mode", "boolean", ""},
    {"get_log LogPageOffset", &f::nvme_get_log::properties::LogPageOffset, "LogPageOffset", "Log Page Offset",
     "uint64", ""},
    {"get_log DSLCMinCycles", &f::nvme_get_log::properties::DSLCMinCycles, "DSLCMinCycles", "DSLC Min Cycles",
     "uint32", ""},
    {"get_log NamespaceId", &f::nvme_get_log::properties::NamespaceId, "NamespaceId", "NamespaceId", "uint32",
     ""},
    {"get_feature DWORD11", &f::get_feature::properties::DWORD11, "DWORD11", "DWORD11", "uint32", ""},
    {"get_feature FeatureId", &f::get_feature::properties::FeatureId, "FeatureId", "Feature Id", "uint8", ""},
    {"features NativeMaxLBA", &f::nvme_features::properties::NativeMaxLBA, "NativeMaxLBA", "Native Max LBA",
     "uint64", ""},
    {"features SMBusAddress", &f::nvme_features::properties::SMBusAddress, "SMBusAddress", "SM Bus Address",
     "uint32", ""},
    {"features TempThreshold", &f::nvme_features::properties::TempThreshold, "TempThreshold",
     "Temperature Threshold", "sint32", ""},
    {"features SMARTHealthCriticalWarningsConfiguration",
     &f::nvme_features::properties::SMARTHealthCriticalWarningsConfiguration,
     "SMARTHealthCriticalWarningsConfiguration", "SMART Health Critical Warnings Configuration", "uint8", ""},
    {"features Raw", &f::nvme_features::properties::Raw, "Raw", "Raw", "uint64", ""},
};
// Abbreviations are not treated alike, so take a text from its definition and not from a rule:
// "SMBusAddress" becomes "SM Bus Address", "TempThreshold" is written out as "Temperature
// Threshold", and "NumDWORDs" and "DWORD11" stay as they are. The AvailableSpare row has a whole
// phrase as its display name, although the health group shows just "Available Spare" for the same
// key and type.
INSTANTIATE_TEST_SUITE_P(NVMe, PropertyDefinition, ::testing::ValuesIn(NVME), byName);

// Drive setting, self-test and namespace groups.
const Expected SETTINGS[] = {
    {"max_address MaximumLBA", &f::max_address::properties::MaximumLBA, "MaximumLBA", "Maximum LBA", "string",
     ""},
    {"max_address NativeMaxLBA", &f::max_address::properties::NativeMaxLBA, "NativeMaxLBA", "Native Max LBA",
     "uint64", ""},
    {"self_test ConveyanceSelfTestEstimatedTime",
     &f::drive_self_test::properties::ConveyanceSelfTestEstimatedTime, "ConveyanceSelfTestEstimatedTime",
     "Conveyance Self Test Estimated Time", "uint8", ""},
    {"self_test ShortSelfTestEstimatedTime", &f::drive_self_test::properties::ShortSelfTestEstimatedTime,
     "ShortSelfTestEstimatedTime", "Short Self Test Estimated Time", "uint16", ""},
    {"self_test TestType", &f::drive_self_test::properties::TestType, "TestType", "Test Type", "string", ""},
    {"identify ControllerNamespaceStructure", &f::identify::properties::ControllerNamespaceStructure,
     "ControllerNamespaceStructure", "Controller Namespace Structure", "uint8", ""},
    {"write_cache WriteCacheState", &f::write_cache::properties::WriteCacheState, "WriteCacheState",
     "Write Cache State", "uint16", ""},
    {"error_recovery ReadErrorRecoveryTimer", &f::error_recovery_control::properties::ReadErrorRecoveryTimer,
     "ReadErrorRecoveryTimer", "Read Error Recovery Timer", "uint16", ""},
    {"phy_config AmplitudePreEmphasisD1", &f::phy_config::properties::AmplitudePreEmphasisD1,
     "AmplitudePreEmphasisD1", "Amplitude Pre-Emphasis D1", "uint16", ""},
    {"phy_config PhyConfig", &f::phy_config::properties::PhyConfig, "PhyConfig", "Phy Config", "uint16", ""},
    {"sct TemperatureLoggingInterval", &f::sct_feature_control::properties::TemperatureLoggingInterval,
     "TemperatureLoggingInterval", "Temperature Logging Interval", "uint16", ""},
    {"sct VolatileFlag", &f::sct_feature_control::properties::VolatileFlag, "VolatileFlag", "Volatile Flag",
     "boolean", ""},
    {"power_governor PowerGovernorMode", &f::power_governor::properties::PowerGovernorMode,
     "PowerGovernorMode", "Power Governor Mode", "uint32", ""},
    {"latency LatencyStatisticsForReadCommands",
     &f::latency_tracking::properties::LatencyStatisticsForReadCommands, "LatencyStatisticsForReadCommands",
     "Latency Statistics For Read Commands", "boolean", ""},
    {"namespace MultiPathIoCapabilities", &f::namespace_management::properties::MultiPathIoCapabilities,
     "MultiPathIoCapabilities", "Multi Path IO Capabilities", "uint8", ""},
    {"namespace LBAFormat", &f::namespace_management::properties::LBAFormat, "LBAFormat", "LBA Format",
     "uint8", ""},
    {"namespace ProtectionInformation", &f::namespace_management::properties::ProtectionInformation,
     "ProtectionInformation", "Protection Information", "uint8", ""},
    {"namespace NVMeControllerID", &f::namespace_management::properties::NVMeControllerID, "NVMeControllerID",
     "NVMe Controller ID", "uint16", ""},
    {"namespace Size", &f::namespace_management::properties::Size, "Size", "Size", "uint64", ""},
};
// A display name does not identify an attribute. TemperatureLoggingInterval here and
// TempLoggingInterval in the device table both show "Temperature Logging Interval" with type
// "uint16", yet their keys differ. The reverse occurs as well: MaximumLBA has the same key and
// display name as the device property but is a "string" here and a "uint64" there.
INSTANTIATE_TEST_SUITE_P(Settings, PropertyDefinition, ::testing::ValuesIn(SETTINGS), byName);

// Firmware, endurance and health-metrics groups.
const Expected HEALTH[] = {
    {"firmware AdditionalModuleDirs", &f::firmware_update::properties::AdditionalModuleDirs,
     "AdditionalModuleDirs", "Additional Module Directories", "vectorOfStrings", ""},
    {"firmware FirmwareBinaryPayloads", &f::firmware_update::properties::FirmwareBinaryPayloads,
     "FirmwareBinaryPayloads", "Firmware Binary Payloads", "vectorOfPayloads", ""},
    {"firmware Package", &f::firmware_update::properties::Package, "Package", "Package", "vectorOfStrings",
     ""},
    {"firmware Status", &f::firmware_update::properties::Status, "Status", "Status", "uint64", ""},
    {"firmware FirmwareUpdateAvailable", &f::firmware_update::properties::FirmwareUpdateAvailable,
     "FirmwareUpdateAvailable", "Firmware Update Available", "string", ""},
    {"analyzer EnduranceAnalyzer", &f::endurance_analyzer::properties::EnduranceAnalyzer, "EnduranceAnalyzer",
     "Endurance Analyzer", "string", ""},
    {"health Temperature", &f::health_metrics::properties::Temperature, "Temperature", "Temperature",
     "sint32", "Celsius"},
    {"health MemoryBackupDeviceFailed", &f::health_metrics::properties::MemoryBackupDeviceFailed,
     "MemoryBackupDeviceFailed", "MemoryBackupDeviceFailed", "boolean", ""},
    {"health SMARTPrefail", &f::health_metrics::properties::SMARTPrefail, "SMARTPrefail", "SMARTPrefail",
     "string", ""},
    {"health SpecifiedPCBMaxOperatingTemp", &f::health_metrics::properties::SpecifiedPCBMaxOperatingTemp,
     "SpecifiedPCBMaxOperatingTemp", "Specified PCB Maximum Operating Temperature", "uint64", ""},
    {"health EndToEndErrorDetectionCount", &f::health_metrics::properties::EndToEndErrorDetectionCount,
     "EndToEndErrorDetectionCount", "End-to-End Error Detection Count", "uint64", ""},
    {"health ErrorInfoLogEntries", &f::health_metrics::properties::ErrorInfoLogEntries, "ErrorInfoLogEntries",
     "Number of Error Info Log Entries", "string", ""},
    {"health AvailableSpare", &f::health_metrics::properties::AvailableSpare, "AvailableSpare",
     "Available Spare", "uint8", ""},
    {"health PowerCycles", &f::health_metrics::properties::PowerCycles, "PowerCycles", "Power Cycles",
     "string", ""},
    {"health ControllerBusyTime", &f::health_metrics::properties::ControllerBusyTime, "ControllerBusyTime",
     "Controller Busy Time", "hexValue", ""},
    {"health DataUnitsWritten", &f::health_metrics::properties::DataUnitsWritten, "DataUnitsWritten",
     "Data Units Written", "hexValue", ""},
    {"health DeviceStatus", &f::health_metrics::properties::DeviceStatus, "DeviceStatus", "Device Status",
     "string", ""},
    {"health EnduranceAnalyzer", &f::health_metrics::properties::EnduranceAnalyzer, "EnduranceAnalyzer",
     "Endurance Analyzer", "string", ""},
    {"health MaxNandEraseCycles", &f::health_metrics::properties::MaxNandEraseCycles, "MaxNandEraseCycles",
     "Maximum NAND Erase Cycles", "uint16", ""},
    {"health CrcErrorCount", &f::health_metrics::properties::CrcErrorCount, "CrcErrorCount",
     "CRC Error Count", "uint64", ""},
};
// Types follow the group and not the quantity: Temperature is "sint32" here and "uint16" in the
// NVMe log group, while ControllerBusyTime is "hexValue" in both. Counters vary too, with
// PowerCycles a "string", DataUnitsWritten a "hexValue" and CrcErrorCount a "uint64". Copying a
// row from another table therefore needs its type checked again.
INSTANTIATE_TEST_SUITE_P(Health, PropertyDefinition, ::testing::ValuesIn(HEALTH), byName);

// Trim, SMART, LED, partition, write-same and NVMe admin groups.
const Expected JOBS[] = {
    {"trim StartLBA", &f::trim::properties::StartLBA, "StartLBA", "Starting LBA", "uint64", ""},
    {"smart ID", &f::smart::properties::ID, "ID", "ID", "string", ""},
    {"smart IncludeNVMeSmartHealthLog", &f::smart::properties::IncludeNVMeSmartHealthLog,
     "IncludeNVMeSmartHealthLog", "Include NVMe Smart Health Log", "boolean", ""},
    {"led DurationBase", &f::led_activity::properties::DurationBase, "DurationBase", "Duration Base",
     "uint32", "Milliseconds"},
    {"led FormatOffMultiplier", &f::led_activity::properties::FormatOffMultiplier, "FormatOffMultiplier",
     "Format Off Multiplier", "uint32", ""},
    {"led IoOffMultiplier", &f::led_activity::properties::IoOffMultiplier, "IoOffMultiplier",
     "I/O Off Multiplier", "uint32", ""},
    {"led IoOnMultiplier", &f::led_activity::properties::IoOnMultiplier, "IoOnMultiplier",
     "I/O On Multiplier", "uint32", ""},
    {"partition FreeSpacePercentage", &f::partition_information::properties::FreeSpacePercentage,
     "FreeSpacePercentage", "Free Space Percentage", "sint8", ""},
    {"partition Offset", &f::partition_information::properties::Offset, "Offset", "Offset", "sint16", ""},
    {"partition Raw", &f::partition_information::properties::Raw, "Raw", "Raw", "boolean", ""},
    {"partition BytesPerSector", &f::partition_information::properties::BytesPerSector, "BytesPerSector",
     "Bytes Per Sector", "uint32", ""},
    {"partition NTFS", &f::partition_information::properties::NTFS, "NTFS", "NTFS", "boolean", ""},
    {"write_same LBA", &f::write_same::properties::LBA, "LBA", "LBA", "uint64", ""},
    {"write_same HexPattern", &f::write_same::properties::HexPattern, "HexPattern", "Hex Pattern", "uint32",
     ""},
    {"admin PRPEntry1", &f::nvme_admin_command::properties::PRPEntry1, "PRPEntry1", "PRP Entry 1", "uint64",
     ""},
    {"admin DWORD15", &f::nvme_admin_command::properties::DWORD15, "DWORD15", "DWORD15", "uint32", ""},
    {"admin Opcode", &f::nvme_admin_command::properties::Opcode, "Opcode", "Opcode", "uint8", ""},
    {"admin DataPayload", &f::nvme_admin_command::properties::DataPayload, "DataPayload", "Data Payload",
     "bytepointer", ""},
    {"admin NamespaceId", &f::nvme_admin_command::properties::NamespaceId, "NamespaceId", "NamespaceId",
     "uint32", ""},
    {"admin IsEnable", &f::nvme_admin_command::properties::IsEnable, "IsEnable", "Is Enable", "boolean", ""},
};
// "Io" is shown as "I/O" in the LED rows, so "IoOnMultiplier" gives "I/O On Multiplier", whereas
// "MultiPathIoCapabilities" in the settings table gives "IO". The partition group uses narrow
// signed types, "sint8" for FreeSpacePercentage and "sint16" for Offset, and its Raw is a
// "boolean" although the NVMe feature group has a "uint64" under that key.
INSTANTIATE_TEST_SUITE_P(Jobs, PropertyDefinition, ::testing::ValuesIn(JOBS), byName);

// Security, health scan, directive and system groups.
const Expected SYSTEM[] = {
    {"security EDriveSupported", &f::security_information::properties::EDriveSupported, "EDriveSupported",
     "eDrive Supported", "boolean", ""},
    {"security OpalState", &f::security_information::properties::OpalState, "OpalState", "Opal State",
     "string", ""},
    {"ieee1667 EDriveSupported", &f::ieee1667::properties::EDriveSupported, "EDriveSupported",
     "EDrive Supported", "boolean", ""},
    {"health_scan DirectoryPath", &f::health_scan::properties::DirectoryPath, "DirectoryPath",
     "DirectoryPath", "string", ""},
    {"health_scan LBA", &f::health_scan::properties::LBA, "LBA", "LBA", "list_uint64", ""},
    {"health_scan IncludeOS", &f::health_scan::properties::IncludeOS, "IncludeOS", "Include OS", "boolean",
     ""},
    {"time_to_ready TimeToReady", &f::time_to_ready::properties::TimeToReady, "TimeToReady", "Time to Ready",
     "uint16", ""},
    {"psid PSID", &f::psid_revert::properties::PSID, "PSID", "PSID", "string", ""},
    {"directives NamespaceStreamsRequested", &f::directives::properties::NamespaceStreamsRequested,
     "NamespaceStreamsRequested", "NamespaceStreamsRequested", "uint16", ""},
    {"directives StreamIdentifier", &f::directives::properties::StreamIdentifier, "StreamIdentifier",
     "Stream Identifier", "uint8", ""},
    {"return_parameters MaxStreamsLimit", &f::directives::return_parameters::MaxStreamsLimit,
     "MaxStreamsLimit", " Max Streams Limit", "uint16", ""},
    {"return_parameters StreamsDirectiveEnabled", &f::directives::return_parameters::StreamsDirectiveEnabled,
     "StreamsDirectiveEnabled", "Stream Directive Enabled", "boolean", ""},
    {"return_parameters StreamsDirectiveSupported",
     &f::directives::return_parameters::StreamsDirectiveSupported, "StreamsDirectiveSupported",
     "Streams Directive Supported", "boolean", ""},
    {"return_parameters NamespaceStreamsAllocated",
     &f::directives::return_parameters::NamespaceStreamsAllocated, "NamespaceStreamsAllocated",
     "Namespace Streams Allocated", "uint16", ""},
    {"return_parameters StreamSize", &f::directives::return_parameters::StreamSize, "StreamSize",
     "Stream Size", "uint32", ""},
    {"status StreamIdentifier", &f::directives::status::StreamIdentifier, "StreamIdentifier",
     "Stream Identifier", "uint16", ""},
    {"allocation NamespaceStreamsAllocated", &f::directives::allocation::NamespaceStreamsAllocated,
     "NamespaceStreamsAllocated", "Namespace Streams Allocated", "boolean", ""},
    {"word47 Word47", &f::word47::properties::Word47, "Word47", "Word 47", "boolean", ""},
    {"system WindowsServicePack", &f::system_parser::properties::WindowsServicePack, "Windows Service Pack",
     "Windows Service Pack", "string", ""},
    {"system IDEController", &f::system_parser::properties::IDEController, "IDEController", "IDE Controller",
     "vectorOfStrings", ""},
    {"system ComputerCPU", &f::system_parser::properties::ComputerCPU, "ComputerCPU", "Computer CPU",
     "string", ""},
    {"eye_diagram Lane", &f::eye_diagram::properties::Lane, "Lane", "Lane", "uint16", ""},
    {"eye_diagram Group", &f::eye_diagram::properties::Group, "Group", "Group", "string", ""},
};
// Several rows differ from a near twin by a single detail that the exact comparison keeps apart.
// StreamIdentifier is "uint8" among the directive properties and "uint16" in the status group, and
// NamespaceStreamsAllocated is "uint16" among the return parameters but "boolean" in the
// allocation group. Merging such definitions would change a type name and fail here.
INSTANTIATE_TEST_SUITE_P(System, PropertyDefinition, ::testing::ValuesIn(SYSTEM), byName);

// The table row for MaxStreamsLimit already compares the whole text. This test states the leading
// blank on its own, so trimming it in both the definition and the table would still be noticed.
TEST(PropertyDefinitionTexts, MaxStreamsLimitDisplayNameStartsWithOneBlank)
{
    // Stored as a string of its own because the attribute is a temporary that is destroyed at the
    // end of this statement.
    const std::string displayName = f::directives::return_parameters::MaxStreamsLimit().getDisplayName();
    // One blank, then 3 + 1 + 7 + 1 + 5 characters for "Max Streams Limit", makes 18. A trimmed
    // text would have 17.
    EXPECT_EQ(displayName.size(), 18u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that yields 0 on a match and npos otherwise. Having the M in the pattern rules out a
    // second blank.
    EXPECT_EQ(displayName.rfind(" M", 0), 0u);
}

// Keys defined in several groups compare by key and type name only.
struct SharedKey
{
    // Needs a suffix when a key is used in more than one pair, as in "LBAFormat core" and
    // "LBAFormat namespace", so that the test names stay distinct.
    const char* name;
    // Both functions must produce the same key; the test checks this before it looks at equality.
    Attribute (*first)();
    Attribute (*second)();
    // The expected result of ==. With the keys alike it depends on the type names alone, so it is
    // true for two "uint8" definitions and false for "uint16" against "sint32".
    bool equal;
};

// Serves the same purpose as the operator for Expected: readable parameters in place of a byte
// dump with function addresses.
std::ostream& operator<<(std::ostream& out, const SharedKey& shared)
{
    return out << shared.name;
}

// A suite separate from PropertyDefinition because its rows have a different type, and a fixture
// has exactly one parameter type.
class SharedKeyComparison : public ::testing::TestWithParam<SharedKey>
{
};

// Shows which definitions from different groups can stand for one another in a comparison. Only
// the key and the type name should count, so pairs with different display names are included on
// purpose of that rule.
TEST_P(SharedKeyComparison, ComparesByKeyAndTypeName)
{
    const SharedKey& shared = GetParam();
    const Attribute first = shared.first();
    const Attribute second = shared.second();
    // Guards the meaning of the row. If the keys differed, the attributes would compare unequal
    // for that reason alone, and a row expecting false would pass without saying anything about
    // the types.
    EXPECT_EQ(first.getName(), second.getName());
    // Comparing the result of == with a flag, instead of comparing the attributes directly, lets
    // one test body cover both equal and unequal pairs.
    EXPECT_EQ(first == second, shared.equal);
    // Exercises != separately, so the two operators cannot drift apart and give answers that
    // contradict each other.
    EXPECT_EQ(first != second, !shared.equal);
}

// The expected flags can be traced from the text tables. AvailableSpare is "uint8" in both groups
// and so equal, although one display name is a long phrase. EDriveSupported is "boolean"
// throughout and equal despite "eDrive" against "EDrive". LBA is "uint64" against "list_uint64"
// and so unequal, as is Temperature, even though both of its definitions have the description
// "Celsius". When a type name changes in one group, check the flag here as well as the text row.
const SharedKey SHARED[] = {
    {"Temperature", &f::nvme_get_log::properties::Temperature, &f::health_metrics::properties::Temperature,
     false},
    {"MediaErrors", &f::nvme_get_log::properties::MediaErrors, &f::health_metrics::properties::MediaErrors,
     false},
    {"AvailableSpare", &f::nvme_get_log::properties::AvailableSpare,
     &f::health_metrics::properties::AvailableSpare, true},
    {"MaximumLBA", &core::MaximumLBA, &f::max_address::properties::MaximumLBA, false},
    {"LBAFormat core", &core::LBAFormat, &f::format::properties::LBAFormat, false},
    {"ProtectionInformation core", &core::ProtectionInformation,
     &f::format::properties::ProtectionInformation, false},
    {"ProtectionInformationLocation core", &core::ProtectionInformationLocation,
     &f::format::properties::ProtectionInformationLocation, false},
    {"LBAFormat namespace", &f::namespace_management::properties::LBAFormat,
     &f::format::properties::LBAFormat, true},
    {"NativeMaxLBA", &core::NativeMaxLBA, &f::nvme_features::properties::NativeMaxLBA, true},
    {"EDriveSupported", &core::EDriveSupported, &f::ieee1667::properties::EDriveSupported, true},
    {"EDriveSupported security", &f::security_information::properties::EDriveSupported,
     &f::ieee1667::properties::EDriveSupported, true},
    {"NamespaceStreamsAllocated", &f::directives::return_parameters::NamespaceStreamsAllocated,
     &f::directives::allocation::NamespaceStreamsAllocated, false},
    {"StreamIdentifier", &f::directives::properties::StreamIdentifier,
     &f::directives::status::StreamIdentifier, false},
    {"LBA", &f::write_same::properties::LBA, &f::health_scan::properties::LBA, false},
    {"Raw", &f::partition_information::properties::Raw, &f::nvme_features::properties::Raw, false},
    {"Count", &f::trim::properties::Count, &f::write_same::properties::Count, true},
    {"Path", &f::partition_information::properties::Path, &f::write_same::properties::Path, true},
    {"Force", &f::format::properties::Force, &f::write_same::properties::Force, true},
    {"EnduranceAnalyzer", &core::EnduranceAnalyzer, &f::endurance_analyzer::properties::EnduranceAnalyzer,
     true},
    {"WriteErrorRecoveryTimer", &core::WriteErrorRecoveryTimer,
     &f::error_recovery_control::properties::WriteErrorRecoveryTimer, true},
};
// Uses the same naming function as the text tables, which works because it only needs the
// parameter to have a name field. A new pair belongs here when two groups define the same key.
INSTANTIATE_TEST_SUITE_P(AcrossGroups, SharedKeyComparison, ::testing::ValuesIn(SHARED), byName);
} // namespace
