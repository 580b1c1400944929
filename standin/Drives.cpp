/*
 * Builds a list of made-up NVMe and SATA drives from constant values and keeps their changeable
 * settings in a small text file. loadState reads that file into a State keyed by drive index and
 * property key; buildDrives creates the drives, lays the saved values over the defaults and then
 * works out the dependent values; saveState writes a State back. The property table supplies the
 * label, type and unit for a key. Built drives hold no link to the State, so a changed setting
 * shows up in the drives built after the change.
 */
#include "standin/Drives.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <unordered_map>

namespace zemta
{
namespace standin
{
namespace
{

// Each row holds the property key, its label, its type name and its unit, which is empty for most
// rows. Keys should be unique, because the index built in findDefinition keeps the first row of a
// repeated key. Values are not held here but in the lists of each drive.
const PropertyDefinition DEFINITIONS[] = {
    // Identity and attachment.
    {"ModelNumber", "Model Number", "string", ""},
    {"SerialNumber", "Serial Number", "string", ""},
    {"Firmware", "Firmware", "string", ""},
    {"ProductFamily", "Marketing String", "string", ""},
    {"Index", "Index", "sint32", ""},
    {"DevicePath", "Device Path", "string", ""},
    {"Bootloader", "Bootloader", "string", ""},
    {"FirmwareUpdateAvailable", "Firmware Update Available", "string", ""},
    {"DeviceStatus", "Device Status", "string", ""},
    {"Product", "Product", "string", ""},
    {"ProductProtocol", "Product Protocol", "string", ""},
    {"Vendor", "Vendor", "string", ""},
    {"OEM", "OEM", "string", ""},
    {"FormFactor", "Form Factor", "string", ""},
    {"BusType", "Bus Type", "sint32", ""},
    {"SectorSize", "Sector Size", "uint32", ""},
    {"MaximumLBA", "Maximum LBA", "uint64", ""},
    {"NativeMaxLBA", "Native Maximum LBA", "uint64", ""},
    {"PhysicalSize", "Physical Size", "sint64", ""},
    {"PCIDomain", "PCI Domain", "uint16", ""},
    {"PCIBus", "PCI Bus", "uint8", ""},
    {"PCIDevice", "PCI Device", "uint8", ""},
    {"PCIFunction", "PCI Function", "uint8", ""},
    {"PCILinkGenSpeed", "PCI Link Gen Speed", "uint16", ""},
    {"PCILinkWidth", "PCI Link Width", "uint16", ""},
    {"NVMeMajorVersion", "NVMe Major Version", "uint16", ""},
    {"NVMeMinorVersion", "NVMe Minor Version", "uint16", ""},
    {"NamespaceId", "NamespaceId", "uint32", ""},
    {"NumberOfNamespacesSupported", "Number Of Namespaces Supported", "uint32", ""},
    {"NamespaceManagementSupported", "Namespace Management Supported", "boolean", ""},
    {"EUI64", "IEEE Extended Unique Identifier", "uint64", ""},
    {"TelemetryLogSupported", "Telemetry Log Supported", "boolean", ""},
    {"SataNegotiatedSpeed", "Sata Negotiated Speed", "string", ""},
    {"SataGen1", "Sata Gen 1 Support", "boolean", ""},
    {"SataGen2", "Sata Gen 2 Support", "boolean", ""},
    {"SataGen3", "Sata Gen 3 Support", "boolean", ""},
    {"NCQ", "NCQ", "boolean", ""},
    {"DIPMSupported", "DIPM Supported", "boolean", ""},
    {"SMARTEnabled", "SMART Enabled", "boolean", ""},
    {"TrimSupported", "Trim Supported", "boolean", ""},
    {"SanitizeSupported", "Sanitize Supported", "boolean", ""},
    {"SecuritySupported", "Security Supported", "boolean", ""},
    {"SecurityEnabled", "Security Enabled", "boolean", ""},
    {"SecurityFrozen", "Security Frozen", "boolean", ""},
    {"SecurityLocked", "Security Locked", "boolean", ""},
    {"WriteCacheSupported", "Write Cache Supported", "boolean", ""},
    {"VendorUniqueIdentifyPayload", "Vendor Unique Identify Payload", "bytepointer", ""},
    // Settings.
    {"EnduranceAnalyzer", "Endurance Analyzer", "string", ""},
    {"WriteCacheEnabled", "Write Cache Enabled", "boolean", ""},
    {"PowerGovernorMode", "Power Governor Mode", "uint32", ""},
    {"TempThreshold", "Temperature Threshold", "sint32", ""},
    {"SMBusAddress", "SM Bus Address", "uint32", ""},
    {"LatencyTrackingEnabled", "Latency Tracking Enabled", "boolean", ""},
    {"AggregationThreshold", "Aggregation Threshold", "uint32", ""},
    {"AggregationTime", "Aggregation Time", "uint32", ""},
    {"PhyConfig", "Phy Config", "uint16", ""},
    {"PhySpeed", "Phy Speed", "string", ""},
    {"SSCEnabled", "SSC Enabled", "boolean", ""},
    {"PhysicalSectorSize", "Physical Sector Size", "uint16", ""},
    {"PLITestTimeInterval", "PLI Test Time Interval", "uint16", ""},
    {"TemperatureLoggingInterval", "Temperature Logging Interval", "uint16", ""},
    {"ReadErrorRecoveryTimer", "Read Error Recovery Timer", "uint16", ""},
    {"WriteErrorRecoveryTimer", "Write Error Recovery Timer", "uint16", ""},
    {"WriteCacheState", "Write Cache State", "uint16", ""},
    {"WriteCacheReorderingStateEnabled", "Write Cache Reordering State Enabled", "boolean", ""},
    {"DIPMEnabled", "DIPM Enabled", "boolean", ""},
    // Health metrics.
    {"AvailableSpare", "Available Spare", "uint8", ""},
    {"AvailableSpareBelowThreshold", "Available Spare Below Threshold", "boolean", ""},
    {"AverageNandEraseCycles", "Average NAND Erase Cycles", "uint16", ""},
    {"ControllerBusyTime", "Controller Busy Time", "hexValue", ""},
    {"CrcErrorCount", "CRC Error Count", "uint64", ""},
    {"DataUnitsRead", "Data Units Read", "hexValue", ""},
    {"DataUnitsWritten", "Data Units Written", "hexValue", ""},
    {"EndToEndErrorDetectionCount", "End-to-End Error Detection Count", "uint64", ""},
    {"EraseFailCount", "Erase Fail Count", "uint64", ""},
    {"HighestLifetimeTemperature", "Highest Lifetime Temperature", "uint64", ""},
    {"HostReadCommands", "Host Read Commands", "hexValue", ""},
    {"HostWriteCommands", "Host Write Commands", "hexValue", ""},
    {"LowestLifetimeTemperature", "Lowest Lifetime Temperature", "uint64", ""},
    {"MaxNandEraseCycles", "Maximum NAND Erase Cycles", "uint16", ""},
    {"MediaErrors", "Media Errors", "string", ""},
    {"MemoryBackupDeviceFailed", "MemoryBackupDeviceFailed", "boolean", ""},
    {"MinNandEraseCycles", "Minimum NAND Erase Cycles", "uint16", ""},
    {"PercentageUsed", "Percentage Used", "uint8", ""},
    {"PowerCycles", "Power Cycles", "string", ""},
    {"PowerOnHours", "Power On Hours", "string", ""},
    {"ProgramFailCount", "Program Fail Count", "uint64", ""},
    {"ReadOnlyMode", "Read Only Mode", "boolean", ""},
    {"ReliabilityDegraded", "Reliability Degraded", "boolean", ""},
    {"SMARTPrefail", "SMARTPrefail", "string", ""},
    {"SpecifiedPCBMaxOperatingTemp", "Specified PCB Maximum Operating Temperature", "uint64", ""},
    {"SpecifiedPCBMinOperatingTemp", "Specified PCB Minimum Operating Temperature", "uint64", ""},
    {"Temperature", "Temperature", "sint32", "Celsius"},
    {"TemperatureThresholdExceeded", "Temperature Threshold Exceeded", "boolean", ""},
    {"ThermalThrottleCount", "Thermal Throttle Count", "uint32", ""},
    {"ThermalThrottleStatus", "Thermal Throttle Status", "uint8", ""},
    {"TotalLBAsRead", "Total LBAs Read", "uint64", ""},
    {"TotalLBAsWritten", "Total LBAs Written", "uint64", ""},
    {"UnsafeShutdowns", "Unsafe Shutdowns", "string", ""},
    // Performance.
    {"SequentialReadBandwidth", "Sequential Read Bandwidth", "uint32", "MB/s"},
    {"SequentialWriteBandwidth", "Sequential Write Bandwidth", "uint32", "MB/s"},
    {"RandomReadIOPS", "Random Read IOPS", "uint32", "IOPS"},
    {"RandomWriteIOPS", "Random Write IOPS", "uint32", "IOPS"},
    {"ReadLatency", "Read Latency", "uint32", "Microseconds"},
    {"WriteLatency", "Write Latency", "uint32", "Microseconds"},
    // SMART attribute fields and eye diagram.
    {"Description", "Description", "string", ""},
    {"ID", "ID", "string", ""},
    {"Normalized", "Normalized", "uint16", ""},
    {"Raw", "Raw", "uint64", ""},
    {"Status", "Status", "uint16", ""},
    {"Threshold", "Threshold", "uint16", ""},
    {"Worst", "Worst", "uint16", ""},
    {"Lane", "Lane", "uint16", ""},
    {"Group", "Group", "string", ""},
    {"EyeHeight", "Eye Height", "uint16", "mV"},
    {"EyeWidth", "Eye Width", "uint16", "ps"},
};

// The keys that loadState accepts from the settings file. saveState does not check against this
// list, so a key missing here would be written but dropped at the next load. A new changeable
// setting thus needs an entry here as well as a default in the drive's identity or health list.
const char* const PERSISTENT_KEYS[] = {
    "EnduranceAnalyzer",
    "WriteCacheEnabled",
    "PowerGovernorMode",
    "TempThreshold",
    "SMBusAddress",
    "LatencyTrackingEnabled",
    "AggregationThreshold",
    "AggregationTime",
    "PhyConfig",
    "PhySpeed",
    "SSCEnabled",
    "PhysicalSectorSize",
    "PLITestTimeInterval",
    "TemperatureLoggingInterval",
    "ReadErrorRecoveryTimer",
    "WriteErrorRecoveryTimer",
    "WriteCacheState",
    "WriteCacheReorderingStateEnabled",
    "DIPMEnabled",
    "MaximumLBA",
    "CrcErrorCount",
};

// This is the highest address, not the number of sectors. Addresses start at 0, so the size is
// (7501476527 + 1) * 512 = 3840755982336 bytes.
constexpr uint64_t NVME_NATIVE_MAX_LBA = 7501476527ULL; // 3.84 TB in 512-byte sectors
// Again the last address: (1875385007 + 1) * 512 = 960197124096 bytes.
constexpr uint64_t SATA_NATIVE_MAX_LBA = 1875385007ULL; // 960 GB in 512-byte sectors
constexpr uint64_t SECTOR_SIZE = 512;
// EUI-64 identifiers from the range set aside for documentation (00-00-5E-EF-10-xx-xx-xx).
constexpr uint64_t EUI64_BASE = 0x00005EEF10000000ULL;

// Pads with zeros to at least three digits, so 2 becomes "002" and the serial number of NVMe drive
// 2 is "ZN7002X41Q0Z". A longer number is not cut.
std::string pad3(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// Writes upper-case digits in whole bytes: 1462 is 5B6, which has three digits, so a zero goes in
// front and the result is "0x05B6". The buffer has room for the 16 digits of the largest 64-bit
// number.
std::string hexValue(uint64_t number)
{
    char text[24];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(number));
    std::string digits = text;
    if (digits.size() % 2 != 0)
    {
        digits = "0" + digits;
    }
    return "0x" + digits;
}

// The letters of the SATA disk of that ordinal, as the kernel names them: a to z, then aa, ab ...
std::string diskLetters(int ordinal)
{
    std::string letters;
    // The letters come out last one first, hence the insertion at the front. The "- 1" is needed
    // because the system has no zero digit: 26 gives 'a', then 26 / 26 - 1 = 0 gives another 'a',
    // so the name is "aa"; 25 gives 'z' and ends, as 25 / 26 - 1 = -1.
    for (int rest = ordinal; rest >= 0; rest = rest / 26 - 1)
    {
        letters.insert(letters.begin(), static_cast<char>('a' + rest % 26));
    }
    return letters;
}

std::string number(uint64_t value)
{
    return std::to_string(value);
}

// Changes an existing entry and does nothing when the key is absent. buildDrives relies on this
// when it offers every saved key to both lists: a saved PhySpeed has no effect on an NVMe drive,
// which has no such entry. It also means that a value to be filled in later needs a placeholder in
// the list.
void setValue(std::vector<Value>& values, const std::string& key, const std::string& text)
{
    for (Value& value : values)
    {
        if (value.key == key)
        {
            value.text = text;
            return;
        }
    }
}

// The index is the drive's position in the whole list, while ordinal counts the NVMe drives alone.
// Drive 2 is the second NVMe drive, so it has ordinal 1, path "/dev/nvme1n1" and PCI bus 60.
Drive nvmeDrive(int index, int ordinal)
{
    Drive drive;
    drive.index = index;
    drive.protocol = Protocol::NVMe;
    // PhysicalSize starts empty and is filled in by derive. The entry has to stay, since setValue
    // adds none, and MaximumLBA must be present and numeric because derive parses it.
    drive.identity = {
        {"ModelNumber", "ORVEX ZN7-3840"},
        {"SerialNumber", "ZN7" + pad3(index) + "X41Q0Z"},
        {"Firmware", "ZN7R0410"},
        {"ProductFamily", "Orvex SSD Altair"},
        {"Index", std::to_string(index)},
        {"DevicePath", "/dev/nvme" + std::to_string(ordinal) + "n1"},
        {"Bootloader", "ZN7B0102"},
        {"FirmwareUpdateAvailable",
         "The selected Orvex SSD contains current firmware as of this tool release."},
        {"DeviceStatus", "Healthy"},
        {"Product", "Altair"},
        {"ProductProtocol", "NVME"},
        {"Vendor", "Orvex"},
        {"OEM", "Generic"},
        {"FormFactor", "2.5\" 15mm U.2"},
        {"BusType", "17"},
        {"SectorSize", number(SECTOR_SIZE)},
        {"MaximumLBA", number(NVME_NATIVE_MAX_LBA)},
        {"NativeMaxLBA", number(NVME_NATIVE_MAX_LBA)},
        {"PhysicalSize", ""},
        {"PCIDomain", "0"},
        {"PCIBus", number(59 + ordinal)},
        {"PCIDevice", "0"},
        {"PCIFunction", "0"},
        {"PCILinkGenSpeed", "4"},
        {"PCILinkWidth", "4"},
        {"NVMeMajorVersion", "1"},
        {"NVMeMinorVersion", "4"},
        {"NamespaceId", "1"},
        {"NumberOfNamespacesSupported", "128"},
        {"NamespaceManagementSupported", "True"},
        {"EUI64", number(EUI64_BASE + static_cast<uint64_t>(index))},
        {"TelemetryLogSupported", "True"},
        {"SMARTEnabled", "True"},
        {"TrimSupported", "True"},
        {"SanitizeSupported", "True"},
        {"SecuritySupported", "False"},
        {"SecurityEnabled", "False"},
        {"SecurityFrozen", "False"},
        {"SecurityLocked", "False"},
        {"WriteCacheSupported", "True"},
        {"VendorUniqueIdentifyPayload", "4F525645580001000000A0B1C2D3E4F5"},
        {"EnduranceAnalyzer", "1324.51 years"},
        {"WriteCacheEnabled", "True"},
        {"PowerGovernorMode", "0"},
        {"TempThreshold", "70"},
        {"SMBusAddress", "106"},
        {"LatencyTrackingEnabled", "False"},
        {"AggregationThreshold", "0"},
        {"AggregationTime", "0"},
    };
    // The last number of a row is the raw value. Those for power-on hours, power cycles,
    // temperature and CRC errors match the health list below, but derive keeps just the CRC count
    // in step; a change to one of the others has to be made in both places.
    drive.smart = {
        {0x05, "Reallocated Sectors", 100, 100, 0, 0, 0},
        {0x09, "Power-On Hours", 100, 100, 0, 0, 21876},
        {0x0C, "Power Cycles", 100, 100, 0, 0, 87},
        {0xBB, "Reported Uncorrectable Errors", 100, 100, 0, 0, 0},
        {0xC2, "Temperature", 64, 42, 0, 0, 36},
        {0xC7, "CRC Errors", 100, 100, 0, 0, 3},
    };
    // CrcErrorCount appears here and not in the identity list, so Drive::value does not find it.
    // The EnduranceAnalyzer text is a copy that derive overwrites with the one from the identity
    // list.
    drive.health = {
        {"AvailableSpare", "100"},
        {"AvailableSpareBelowThreshold", "False"},
        {"ControllerBusyTime", hexValue(1462)},
        {"CrcErrorCount", "3"},
        {"DataUnitsRead", hexValue(0x01A2B3C4)},
        {"DataUnitsWritten", hexValue(0x02C6F1A0)},
        {"DeviceStatus", "Healthy"},
        {"EndToEndErrorDetectionCount", "0"},
        {"EnduranceAnalyzer", "1324.51 years"},
        {"EraseFailCount", "0"},
        {"HighestLifetimeTemperature", "58"},
        {"HostReadCommands", hexValue(0x3B9ACA00)},
        {"HostWriteCommands", hexValue(0x77359400)},
        {"LowestLifetimeTemperature", "19"},
        {"MediaErrors", "0"},
        {"MemoryBackupDeviceFailed", "False"},
        {"PercentageUsed", "1"},
        {"PowerCycles", "87"},
        {"PowerOnHours", "21876"},
        {"ProgramFailCount", "0"},
        {"ReadOnlyMode", "False"},
        {"ReliabilityDegraded", "False"},
        {"SpecifiedPCBMaxOperatingTemp", "85"},
        {"SpecifiedPCBMinOperatingTemp", "0"},
        {"Temperature", "36"},
        {"TemperatureThresholdExceeded", "False"},
        {"ThermalThrottleCount", "0"},
        {"ThermalThrottleStatus", "0"},
        {"UnsafeShutdowns", "41"},
    };
    // Neither saved settings nor derive touch these figures. Their units come from the property
    // table, for example MB/s for the bandwidths.
    drive.performance = {
        {"SequentialReadBandwidth", "6800"},
        {"SequentialWriteBandwidth", "4200"},
        {"RandomReadIOPS", "1000000"},
        {"RandomWriteIOPS", "180000"},
        {"ReadLatency", "80"},
        {"WriteLatency", "15"},
    };
    return drive;
}

// Here ordinal counts the SATA drives alone and selects the disk letters: drive 3 is the second
// SATA drive, with ordinal 1 and path "/dev/sdb".
Drive sataDrive(int index, int ordinal)
{
    Drive drive;
    drive.index = index;
    drive.protocol = Protocol::SATA;
    // PhysicalSize and SataNegotiatedSpeed are empty placeholders for derive, the second made from
    // PhySpeed. The settings at the end differ from those of the NVMe drive, and a saved setting
    // takes effect just where its key is listed.
    drive.identity = {
        {"ModelNumber", "ORVEX ZS3-0960"},
        {"SerialNumber", "ZS3" + pad3(index) + "K27M5T"},
        {"Firmware", "ZS3R0132"},
        {"ProductFamily", "Orvex SSD Borealis"},
        {"Index", std::to_string(index)},
        {"DevicePath", "/dev/sd" + diskLetters(ordinal)},
        {"Bootloader", "Property not found"},
        {"FirmwareUpdateAvailable",
         "Firmware update available for the selected Orvex SSD as of this tool release."},
        {"DeviceStatus", "Healthy"},
        {"Product", "Borealis"},
        {"ProductProtocol", "ATA"},
        {"Vendor", "Orvex"},
        {"OEM", "Generic"},
        {"FormFactor", "2.5\" 7mm"},
        {"BusType", "11"},
        {"SectorSize", number(SECTOR_SIZE)},
        {"MaximumLBA", number(SATA_NATIVE_MAX_LBA)},
        {"NativeMaxLBA", number(SATA_NATIVE_MAX_LBA)},
        {"PhysicalSize", ""},
        {"SataNegotiatedSpeed", ""},
        {"SataGen1", "True"},
        {"SataGen2", "True"},
        {"SataGen3", "True"},
        {"NCQ", "True"},
        {"DIPMSupported", "True"},
        {"SMARTEnabled", "True"},
        {"TrimSupported", "True"},
        {"SanitizeSupported", "True"},
        {"SecuritySupported", "True"},
        {"SecurityEnabled", "False"},
        {"SecurityFrozen", "False"},
        {"SecurityLocked", "False"},
        {"WriteCacheSupported", "True"},
        {"VendorUniqueIdentifyPayload", "4F52564558000200000010213243546F"},
        {"EnduranceAnalyzer", "742.07 years"},
        {"WriteCacheEnabled", "True"},
        {"PhyConfig", "0"},
        {"PhySpeed", "6.0"},
        {"SSCEnabled", "False"},
        {"PhysicalSectorSize", "512"},
        {"PLITestTimeInterval", "3"},
        {"TemperatureLoggingInterval", "1"},
        {"ReadErrorRecoveryTimer", "65"},
        {"WriteErrorRecoveryTimer", "65"},
        {"WriteCacheState", "1"},
        {"WriteCacheReorderingStateEnabled", "True"},
        {"DIPMEnabled", "False"},
    };
    // As for the NVMe drive, the raw values repeat figures of the health list, and the row with id
    // 0xC7 is the one that derive updates.
    drive.smart = {
        {0x05, "Reallocated Sectors", 100, 100, 0, 50, 0},
        {0x09, "Power-On Hours", 100, 100, 0, 50, 15342},
        {0x0C, "Power Cycles", 100, 100, 0, 50, 112},
        {0xBB, "Reported Uncorrectable Errors", 100, 100, 0, 50, 0},
        {0xC2, "Temperature", 71, 51, 0, 34, 29},
        {0xC7, "CRC Errors", 100, 100, 0, 62, 0},
    };
    // This list has entries the NVMe drive lacks, such as the NAND erase cycles and total LBAs,
    // and lacks others in turn, so a reader has to allow for an absent key.
    drive.health = {
        {"AvailableSpare", "100"},
        {"AverageNandEraseCycles", "61"},
        {"CrcErrorCount", "0"},
        {"DeviceStatus", "Healthy"},
        {"EndToEndErrorDetectionCount", "0"},
        {"EnduranceAnalyzer", "742.07 years"},
        {"EraseFailCount", "0"},
        {"HighestLifetimeTemperature", "49"},
        {"LowestLifetimeTemperature", "17"},
        {"MaxNandEraseCycles", "88"},
        {"MinNandEraseCycles", "40"},
        {"PercentageUsed", "2"},
        {"PowerCycles", "112"},
        {"PowerOnHours", "15342"},
        {"ProgramFailCount", "0"},
        {"ReliabilityDegraded", "False"},
        {"SMARTPrefail", "None"},
        {"Temperature", "29"},
        {"ThermalThrottleStatus", "0"},
        {"TotalLBAsRead", "3412097"},
        {"TotalLBAsWritten", "2987331"},
        {"UnsafeShutdowns", "29"},
    };
    drive.performance = {
        {"SequentialReadBandwidth", "560"},
        {"SequentialWriteBandwidth", "510"},
        {"RandomReadIOPS", "97000"},
        {"RandomWriteIOPS", "36000"},
        {"ReadLatency", "36"},
        {"WriteLatency", "37"},
    };
    return drive;
}

// Values that follow from others: the size from the maximum LBA, the link speed from the PHY speed.
void derive(Drive& drive)
{
    // std::stoull throws on text that does not start with a number. Both drive builders supply a
    // numeric default and loadState rejects other text, so a State put together elsewhere must
    // keep to the same rule.
    uint64_t maximum = std::stoull(drive.value("MaximumLBA"));
    // The added 1 turns the last address into a sector count: a saved maximum of 999 gives 1000
    // sectors and 512000 bytes.
    setValue(drive.identity, "PhysicalSize", std::to_string((maximum + 1) * SECTOR_SIZE));
    if (drive.protocol == Protocol::SATA)
    {
        // With the default PhySpeed of "6.0" this gives "6.0Gb/s".
        setValue(drive.identity, "SataNegotiatedSpeed", drive.value("PhySpeed") + "Gb/s");
    }
    // The identity list is the source for this text, so both lists report the same endurance.
    std::string endurance = drive.value("EnduranceAnalyzer");
    setValue(drive.health, "EnduranceAnalyzer", endurance);
    std::string crcErrors;
    // Drive::value searches the identity list, where this count does not exist, so the health list
    // is searched here directly.
    for (const Value& value : drive.health)
    {
        if (value.key == "CrcErrorCount")
        {
            crcErrors = value.text;
        }
    }
    for (SmartAttribute& attribute : drive.smart)
    {
        // Keeps the SMART row equal to the health count: a saved CrcErrorCount of 5 also becomes
        // the raw value of 0xC7. The test for empty text keeps std::stoull from throwing when a
        // drive has no such health entry.
        if (attribute.id == 0xC7 && !crcErrors.empty())
        {
            attribute.raw = std::stoull(crcErrors);
        }
    }
}

bool allDigits(const std::string& text)
{
    // Nineteen digits is the longest length at which every number fits into 64 unsigned bits:
    // 9999999999999999999 is below 18446744073709551615, whereas a 20-digit number may not be.
    // Text that passes can therefore go to std::stoull without an exception. Empty text and signs
    // are refused.
    return !text.empty() && text.size() <= 19 && text.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

// Returns null for an unknown key. A found pointer refers to a row of the constant table, so it
// stays valid while the program runs and must not be freed.
const PropertyDefinition* findDefinition(const std::string& key)
{
    // Built once, at the first call; the language guarantees that threads arriving together wait
    // for the one that builds it.
    static const std::unordered_map<std::string, const PropertyDefinition*> byKey = []
    {
        std::unordered_map<std::string, const PropertyDefinition*> index;
        for (const PropertyDefinition& known : DEFINITIONS)
        {
            index.emplace(known.key, &known);
        }
        return index;
    }();
    auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
}

// Unlike findDefinition, this has an answer for every key: an unknown one is described as a string
// with empty label and unit. The result is a copy that the caller may change.
PropertyDefinition definition(const std::string& key)
{
    if (const PropertyDefinition* known = findDefinition(key))
    {
        return *known;
    }
    return {key, "", "string", ""};
}

// Searches the identity list alone and returns empty text for an absent key, so the caller cannot
// tell that case from an entry whose value is empty.
std::string Drive::value(const std::string& key) const
{
    for (const Value& value : identity)
    {
        if (value.key == key)
        {
            return value.text;
        }
    }
    return "";
}

bool isPersistentKey(const std::string& key)
{
    for (const char* persistent : PERSISTENT_KEYS)
    {
        // Compares the contents, exactly and with regard to case, so "physpeed" is not accepted
        // for "PhySpeed".
        if (key == persistent)
        {
            return true;
        }
    }
    return false;
}

// An empty path or a file that cannot be opened gives an empty State, which means all drives keep
// their defaults. Lines that do not fit are skipped one by one, so a bad line does not lose the
// others.
State loadState(const std::string& path)
{
    State state;
    if (path.empty())
    {
        return state;
    }
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        // <index>.<Key>=<value>
        std::size_t dot = line.find('.');
        // Both searches take the first match, so a value may itself contain dots and equals signs.
        // In "1.PhySpeed=6.0" the dot is at 1 and the equals sign at 10, which gives the key
        // "PhySpeed" and the value "6.0".
        std::size_t equals = line.find('=');
        // The last test drops a line without an index such as "PhySpeed=6.0", whose first dot
        // belongs to the value. It also keeps the length equals - dot - 1 below from wrapping
        // around.
        if (line.empty() || line[0] == '#' || dot == std::string::npos || equals == std::string::npos ||
            equals < dot)
        {
            continue;
        }
        std::string index = line.substr(0, dot);
        std::string key = line.substr(dot + 1, equals - dot - 1);
        // The order matters: std::stoi runs after the length and digit tests, so it gets one to
        // three digits and cannot throw.
        if (index.size() > 3 || !allDigits(index) || std::stoi(index) >= MAX_DRIVE_COUNT ||
            !isPersistentKey(key))
        {
            continue;
        }
        std::string value = line.substr(equals + 1);
        // derive turns these two values into numbers, so they must be numeric; the other settings
        // are kept as plain text.
        if ((key == "MaximumLBA" || key == "CrcErrorCount") && !allDigits(value))
        {
            continue;
        }
        // A later line for the same drive and key replaces the earlier one. The index is stored as
        // a number, so "07" and "7" mean the same drive.
        state[std::stoi(index)][key] = value;
    }
    return state;
}

// Writes the whole State in place of the old file and does not merge, so the caller must pass the
// settings of all drives and not just the changed one. False means that nothing was saved, which
// includes an empty path.
bool saveState(const std::string& path, const State& state)
{
    if (path.empty())
    {
        return false;
    }
    std::ostringstream text;
    text << "# Drive settings of the zemta stand-in Interface library: <index>.<key>=<value>\n";
    for (const auto& [index, values] : state)
    {
        for (const auto& [key, value] : values)
        {
            text << index << '.' << key << '=' << value << '\n';
        }
    }
    // The temporary file lies next to the target, because a rename works within one file system.
    // The process number keeps two processes from writing to the same temporary file.
    std::string temporary = path + ".tmp." + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
        {
            return false;
        }
        out << text.str();
        // Pushes the buffered text out now, so that a write error such as a full disk shows in the
        // stream state before the old file is replaced.
        out.flush();
        if (!out)
        {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    // On POSIX systems the rename replaces the target in one step, so a reader finds either the
    // old settings or the complete new ones.
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// A count of zero or less gives an empty list. Saved settings for an index at or beyond count are
// not used, but they remain in the State.
std::vector<Drive> buildDrives(int count, const State& state)
{
    std::vector<Drive> drives;
    int nvme = 0;
    int sata = 0;
    for (int index = 0; index < count; ++index)
    {
        // Even positions are NVMe and odd ones SATA, and just the counter of the chosen kind
        // advances. A count of 4 gives /dev/nvme0n1, /dev/sda, /dev/nvme1n1 and /dev/sdb.
        Drive drive = index % 2 == 0 ? nvmeDrive(index, nvme++) : sataDrive(index, sata++);
        auto changed = state.find(index);
        if (changed != state.end())
        {
            for (const auto& [key, text] : changed->second)
            {
                // The key is offered to both lists because it may be in either: WriteCacheEnabled
                // is an identity entry, CrcErrorCount a health entry and EnduranceAnalyzer both.
                setValue(drive.identity, key, text);
                setValue(drive.health, key, text);
            }
        }
        // Has to follow the saved values; run earlier, it would leave the size, link speed and
        // SMART count based on the defaults.
        derive(drive);
        drives.push_back(std::move(drive));
    }
    return drives;
}

std::string hexId(unsigned id)
{
    char text[8];
    // The mask limits the id to one byte, so the result has exactly two digits: 0x05 gives "05".
    // There is no "0x" in front, unlike in hexValue.
    std::snprintf(text, sizeof text, "%02X", id & 0xFFu);
    return text;
}

// Turns one SMART row into the key and text form used for the other properties, with keys that
// have rows in the property table. The id is written in hexadecimal and the numbers in decimal:
// the NVMe temperature row gives ID "C2" and Raw "36".
std::vector<Value> smartValues(const SmartAttribute& attribute)
{
    return {
        {"Description", attribute.description},
        {"ID", hexId(attribute.id)},
        {"Normalized", std::to_string(attribute.normalized)},
        {"Raw", std::to_string(attribute.raw)},
        {"Status", std::to_string(attribute.status)},
        {"Threshold", std::to_string(attribute.threshold)},
        {"Worst", std::to_string(attribute.worst)},
    };
}

} // namespace standin
} // namespace zemta
