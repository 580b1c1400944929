/*
 * Holds the device properties as one table of rows, each giving an identifier, a quoted text and a
 * value type, and expands that table into declarations. DeviceProperties.cpp passes the same table
 * to QVK_PROPERTY_DEFINITIONS, so a property is added or changed in one row and both expansions
 * follow. The table takes four row macros as parameters but uses PLAIN alone; the other property
 * tables share this parameter list. Each row except the last must end in a backslash, and a //
 * comment between rows would swallow the rows after it, because lines are joined before comments
 * are removed.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Device properties: the facts that make up the record of one drive.
// clang-format off
#define QVK_DEVICE_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                                      \
    PLAIN(AccessibleMaxAddressSupported, "Accessible Max Address Supported", boolean)            \
    PLAIN(Bootloader, "Bootloader", string)                                                      \
    PLAIN(BusType, "Bus Type", sint32)                                                           \
    PLAIN(CommandMetadata, "Command Metadata", bytepointer)                                      \
    PLAIN(CommandResultQuietXml, "Command Result Quiet Xml", boolean)                            \
    PLAIN(ConfigID, "Config ID", string)                                                         \
    PLAIN(ControllerCompatibleIDs, "Controller Compatible IDs", string)                          \
    PLAIN(ControllerDescription, "Controller Description", string)                               \
    PLAIN(ControllerID, "Controller ID", string)                                                 \
    PLAIN(ControllerIDEMode, "Controller IDE Mode", boolean)                                     \
    PLAIN(ControllerManufacturer, "Controller Manufacturer", string)                             \
    PLAIN(ControllerService, "Controller Service", string)                                       \
    PLAIN(CSMI, "CSMI", boolean)                                                                 \
    PLAIN(DevicePath, "Device Path", string)                                                     \
    PLAIN(DeviceStatus, "Device Status", string)                                                 \
    PLAIN(DigitalFenceSupported, "Digital Fence Supported", boolean)                             \
    PLAIN(DIPMEnabled, "DIPM Enabled", boolean)                                                  \
    PLAIN(DIPMSupported, "DIPM Supported", boolean)                                              \
    PLAIN(DirectivesSupported, "Directives Supported", boolean)                                  \
    PLAIN(DownloadMicrocodePossible, "Download Microcode Possible", boolean)                     \
    PLAIN(DriverCommunicationError, "Driver Communication Error", uint32)                        \
    PLAIN(DriverDescription, "Driver Description", string)                                       \
    PLAIN(DriverMajorVersion, "Driver Major Version", sint32)                                    \
    PLAIN(DriverManufacturer, "Driver Manufacturer", string)                                     \
    PLAIN(DriverMinorVersion, "Driver Minor Version", sint32)                                    \
    PLAIN(DriverVersion, "Driver Version", string)                                               \
    PLAIN(EDriveSupported, "eDrive Supported", boolean)                                          \
    PLAIN(EndToEndDataProtCapabilities, "End To End Data Protection Capabilities", uint16)       \
    PLAIN(EnduranceAnalyzer, "Endurance Analyzer", string)                                       \
    PLAIN(ErrorString, "Error String", string)                                                   \
    PLAIN(EUI64, "IEEE Extended Unique Identifier", uint64)                                      \
    PLAIN(Firmware, "Firmware", string)                                                          \
    PLAIN(FormatNVMCryptoEraseSupported, "Format NVM Crypto Erase Supported", boolean)           \
    PLAIN(FormatNVMSupported, "Format NVM Supported", boolean)                                   \
    PLAIN(FormFactor, "Form Factor", string)                                                     \
    PLAIN(FunctionId, "Function Id", uint32)                                                     \
    PLAIN(HDD, "HDD", boolean)                                                                   \
    PLAIN(Index, "Index", sint32)                                                                \
    PLAIN(IsCommandPathNVMeKVL, "Is Command Path NVMe KVL", boolean)                             \
    PLAIN(IsCommandPathNVMeKVLe, "Is Command Path NVMe KVLe", boolean)                           \
    PLAIN(IsCommandPathNVMeMSFT, "Is Command Path NVMe MSFT", boolean)                           \
    PLAIN(IsDualPort, "Is Dual Port", boolean)                                                   \
    PLAIN(KVLeDiskId, "KVLe Disk Id", uint32)                                                    \
    PLAIN(KVLeNVMeRAID, "KVLe NVMe RAID", boolean)                                               \
    PLAIN(LBAFormat, "LBA Format", uint16)                                                       \
    PLAIN(LSI, "LSI", boolean)                                                                   \
    PLAIN(LSIControllerId, "LSI Controller Id", uint32)                                          \
    PLAIN(LSIDeviceId, "LSI Device Id", uint16)                                                  \
    PLAIN(LSILogicalNumber, "LSI Logical Number", sint32)                                        \
    PLAIN(LSIOSDiskName, "LSI OS Disk Name", string)                                             \
    PLAIN(Lun, "Logical Unit Number", sint32)                                                    \
    PLAIN(MaximumLBA, "Maximum LBA", uint64)                                                     \
    PLAIN(MetadataSetting, "Metadata Setting", uint16)                                           \
    PLAIN(MetadataSize, "Metadata Size", uint16)                                                 \
    PLAIN(ModelNumber, "Model Number", string)                                                   \
    PLAIN(MultiComponentDevice, "Multi Component Device", boolean)                               \
    PLAIN(NamespaceId, "NamespaceId", uint32)                                                    \
    PLAIN(NamespaceManagementSupported, "Namespace Management Supported", boolean)               \
    PLAIN(NativeMaxLBA, "Native Maximum LBA", uint64)                                            \
    PLAIN(NCQ, "NCQ", boolean)                                                                   \
    PLAIN(NGUID, "Namespace Globally Unique Identifier", uint128)                                \
    PLAIN(NumberOfNamespacesSupported, "Number Of Namespaces Supported", uint32)                 \
    PLAIN(NumErrorLogPageEntries, "Number Error Log Page Entries", uint16)                       \
    PLAIN(NumLBAFormats, "Number LBA Formats", uint16)                                           \
    PLAIN(NVMe1Point2OrGreater, "NVMe 1.2 or greater", boolean)                                  \
    PLAIN(NVMe1Point3OrGreater, "NVMe 1.3 or greater", boolean)                                  \
    PLAIN(NVMeControllerID, "NVMe Controller ID", uint16)                                        \
    PLAIN(NVMeMajorVersion, "NVMe Major Version", uint16)                                        \
    PLAIN(NVMeMinorVersion, "NVMe Minor Version", uint16)                                        \
    PLAIN(NVMeTertiaryVersion, "NVMe Tertiary Version", uint16)                                  \
    PLAIN(OEM, "OEM", string)                                                                    \
    PLAIN(OpalState, "Opal State", string)                                                       \
    PLAIN(Orvex, "Orvex", boolean)                                                               \
    PLAIN(OrvexGen3SATA, "OrvexGen3SATA", boolean)                                               \
    PLAIN(OrvexNVMe, "OrvexNVMe", boolean)                                                       \
    PLAIN(OrvexRAID, "Orvex RAID", boolean)                                                      \
    PLAIN(PathID, "Path ID", sint32)                                                             \
    PLAIN(PCIBus, "PCI Bus", uint8)                                                              \
    PLAIN(PCIDevice, "PCI Device", uint8)                                                        \
    PLAIN(PCIDomain, "PCI Domain", uint16)                                                       \
    PLAIN(PCIFunction, "PCI Function", uint8)                                                    \
    PLAIN(PCILinkGenSpeed, "PCI Link Gen Speed", uint16)                                         \
    PLAIN(PCILinkWidth, "PCI Link Width", uint16)                                                \
    PLAIN(PhyConfig, "Phy Config", uint16)                                                       \
    PLAIN(PhysicalSize, "Physical Size", sint64)                                                 \
    PLAIN(PNPString, "PNP String", string)                                                       \
    PLAIN(PortIdentifier, "Port Identifier", uint16)                                             \
    PLAIN(PortNumber, "Port Number", sint32)                                                     \
    PLAIN(Product, "Product", string)                                                            \
    PLAIN(ProductFamily, "Marketing String", string)                                             \
    PLAIN(ProductProtocol, "Product Protocol", string)                                           \
    PLAIN(ProtectionInformation, "Protection Information", uint16)                               \
    PLAIN(ProtectionInformationLocation, "Protection Information Location", uint16)              \
    PLAIN(RAID, "RAID", boolean)                                                                 \
    PLAIN(RAIDCapacity, "RAID Capacity", uint32)                                                 \
    PLAIN(RAIDDriveCount, "RAID Drive Count", uint16)                                            \
    PLAIN(RAIDMember, "RAID Member", boolean)                                                    \
    PLAIN(RAIDSetIndex, "RAID Set Index", uint32)                                                \
    PLAIN(RAIDStatus, "RAID Status", uint16)                                                     \
    PLAIN(RAIDStripeSize, "RAID Stripe Size", uint32)                                            \
    PLAIN(RAIDType, "RAID Type", uint16)                                                         \
    PLAIN(RAIDVolumeName, "RAID Volume Name", string)                                            \
    PLAIN(ReadErrorRecoveryTimer, "Read Error Recovery Timer", uint16)                           \
    PLAIN(RemoteSecureEraseSupported, "Remote Secure Erase Supported", boolean)                  \
    PLAIN(RPMBAccessSize, "Replay Protected Memory Block Access Size", uint8)                    \
    PLAIN(RPMBLastPacketHeader, "Replay Protected Memory Block Last Packet Header", bytepointer) \
    PLAIN(RPMBSupported, "Replay Protected Memory Block Supported", boolean)                     \
    PLAIN(SanitizeBlockEraseSupported, "Sanitize Block Erase Supported", boolean)                \
    PLAIN(SanitizeCryptoScrambleSupported, "Sanitize Crypto Scramble Supported", boolean)        \
    PLAIN(SanitizeSupported, "Sanitize Supported", boolean)                                      \
    PLAIN(SASAddress, "SAS Address", bytepointer)                                                \
    PLAIN(SataGen1, "Sata Gen 1 Support", boolean)                                               \
    PLAIN(SataGen2, "Sata Gen 2 Support", boolean)                                               \
    PLAIN(SataGen3, "Sata Gen 3 Support", boolean)                                               \
    PLAIN(SataNegotiatedSpeed, "Sata Negotiated Speed", string)                                  \
    PLAIN(ScatterGatherList, "Scatter Gather List Data", bytepointer)                            \
    PLAIN(SCSIPortNumber, "SCSI Port Number", sint32)                                            \
    PLAIN(SectorDataSize, "Sector Size Of Just Data (no Metadata)", uint32)                      \
    PLAIN(SectorSize, "Sector Size", uint32)                                                     \
    PLAIN(SecurityEnabled, "Security Enabled", boolean)                                          \
    PLAIN(SecurityFrozen, "Security Frozen", boolean)                                            \
    PLAIN(SecurityLocked, "Security Locked", boolean)                                            \
    PLAIN(SecuritySupported, "Security Supported", boolean)                                      \
    PLAIN(SelfTestSupported, "Self Test Supported", boolean)                                     \
    PLAIN(SerialNumber, "Serial Number", string)                                                 \
    PLAIN(SMARTEnabled, "SMART Enabled", boolean)                                                \
    PLAIN(SMARTSelfTestSupported, "SMART Self-Test Supported", boolean)                          \
    PLAIN(SMI, "SMI", boolean)                                                                   \
    PLAIN(SSCEnabled, "SSC Enabled", boolean)                                                    \
    PLAIN(StorageSpaceMember, "Storage Space Member", boolean)                                   \
    PLAIN(SystemTrimEnabled, "System Trim Enabled", boolean)                                     \
    PLAIN(TargetID, "Target ID", sint32)                                                         \
    PLAIN(TCGSupported, "TCG Supported", boolean)                                                \
    PLAIN(TelemetryLogSupported, "Telemetry Log Supported", boolean)                             \
    PLAIN(TempLoggingInterval, "Temperature Logging Interval", uint16)                           \
    PLAIN(TrimSize, "Trim Size", uint16)                                                         \
    PLAIN(TrimSupported, "Trim Supported", boolean)                                              \
    PLAIN(Vendor, "Vendor", string)                                                              \
    PLAIN(VendorUniqueIdentifyPayload, "Vendor Unique Identify Payload", bytepointer)            \
    PLAIN(WriteCacheEnabled, "Write Cache Enabled", boolean)                                     \
    PLAIN(WriteCacheSupported, "Write Cache Supported", boolean)                                 \
    PLAIN(WriteErrorRecoveryTimer, "Write Error Recovery Timer", uint16)                         \
    PLAIN(WWID, "WWID", uint64)
// clang-format on

namespace qvk
{
namespace core
{
namespace properties
{
// The table is passed by name, without arguments, so it is not expanded until the receiving macro
// supplies the row macros. The namespace here must match the one around the definitions in
// DeviceProperties.cpp. It is also the one that the DIPM table names in its ALIAS row for
// DIPMEnabled, so renaming that row or moving the namespace calls for the same change there. The
// quoted text need not follow from the identifier: ProductFamily carries "Marketing String" and
// Lun carries "Logical Unit Number", so neither can be worked out from the other.
QVK_PROPERTY_DECLARATIONS(QVK_DEVICE_PROPERTY_ROWS)
} // namespace properties
} // namespace core
} // namespace qvk
