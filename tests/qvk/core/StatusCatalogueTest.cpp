/*
 * Holds written-out copies of three status catalogues and compares the library's factories with
 * them. A Catalogue entry points at one table of rows and adds the category and the lowest and
 * highest code; the parameterized tests walk the table and call each row's factory. A separate
 * test expands the library's own row lists to count their entries, so a row added on one side
 * alone is noticed. The last tests pin single facts, such as the gap in the core codes and
 * equality across categories.
 */
#include "qvk/core/Status.h"
#include "qvk/core/statuses/CoreStatuses.h"
#include "qvk/core/statuses/FeatureStatuses.h"
#include "qvk/core/statuses/InterfaceStatuses.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using qvk::core::Status;
namespace cs = qvk::core::statuses;
namespace is = qvk::interfaces::qvki::statuses;
namespace fs = qvk::features::statuses;

namespace
{

// One expected status. The category is not stored here because all rows of a table share it; it
// sits in Catalogue. The code is compared with what the factory returns, so a row that names the
// wrong factory fails even if its message happens to be right. For example, the row for
// invalidDevicePartition demands that calling the factory yields code 6.
struct CatalogueRow
{
    // Unique within its own table only. Code 6 stands in all three tables, for an invalid
    // partition, an invalid input and several selected devices, and the category tells them apart.
    int code;
    // A plain function pointer: the factory takes no arguments and returns a Status by value. The
    // tables can therefore be filled with addresses, and no status is built until a test makes the
    // call, as often as it needs to.
    Status (*factory)();
    // The full text, compared exactly, so a changed capital letter or full stop in the library has
    // to be repeated here.
    const char* message;
};

// Expected catalogues, written out independently of the row lists in the library.
// clang-format off
const CatalogueRow kCoreRows[] = {
    {0, &cs::completedSuccessfully, "Completed successfully."},
    {1, &cs::notRun, "Not run."},
    {2, &cs::deviceHasPartitions, "Device has one or more partitions."},
    {3, &cs::deviceHasNoPartitions, "Device has no partitions."},
    {4, &cs::invalidDeviceIndex, "Provided device index is invalid. Device could not be found."},
    {5, &cs::invalidDeviceSerial, "Provided device serial is invalid. Device could not be found."},
    {6, &cs::invalidDevicePartition, "Provided device partition is invalid. Device could not be found."},
    {7, &cs::invalidDeviceId, "Provided device ID is invalid. Device could not be found."},
    {8, &cs::invalidDevicePath, "Provided device path is invalid. Device could not be found."},
    {9, &cs::partitionCheckFailed, "Unable to check if partition exists on the selected device."},
    {10, &cs::ataCommandProblem, "ATA command reported a problem."},
    {11, &cs::scsiCommandProblem, "SCSI command reported a problem."},
    {12, &cs::asyncCommandWaiting, "The asynchronous command is waiting for completion."},
    {13, &cs::commandHistoryEmpty, "Device's command history is empty."},
    {14, &cs::requestOutOfBounds, "Request is out of bounds."},
    {15, &cs::noAtaReturnDescriptor, "No ATA return descriptor found when attempting to get returned task file."},
    {16, &cs::notEnoughSenseData, "Not enough sense data for ATA return descriptor when attempting to get returned task file."},
    {17, &cs::noSenseData, "No sense data available when attempting to get returned task file."},
    {18, &cs::noScsiProtocolResult, "No protocol result available from the SCSI transfer."},
    {19, &cs::onlySmartCommandsSupported, "Unsupported command. Only SMART commands are supported by this CommandPath."},
    {20, &cs::onlyScsiCommandsSupported, "Unsupported command. Only SCSI commands are supported by this CommandPath."},
    {21, &cs::onlyAtaCommandsSupported, "Unsupported command. Only ATA commands are supported by this CommandPath."},
    {22, &cs::onlyBlockCommandsSupported, "Unsupported command. Only Block commands are supported by this CommandPath."},
    {23, &cs::invalidSasAddress, "Invalid SAS address found when attempting to send CSMI command."},
    {24, &cs::onlyNvmeCommandsSupported, "Unsupported command. Only NVMe commands are supported by this CommandPath."},
    {25, &cs::nvmeCommandProblem, "NVMe command reported a problem."},
    {26, &cs::blockCommandQueued, "Block command has been queued successfully."},
    {27, &cs::ataToScsiConversionFailed, "Unable to convert ATA command into an ATA-SCSI command."},
    {28, &cs::dllFunctionLoadFailed, "Failed to load function from the dll."},
    {29, &cs::cdbTooLarge, "The CDB is too large for this CommandPath."},
    {30, &cs::onlyMmioCommandsSupported, "Unsupported command. Only MMIO commands are supported by this CommandPath."},
    {31, &cs::onlyTcpCommandsSupported, "Unsupported command. Only TCP commands are supported by this CommandPath."},
    {32, &cs::onlyTgiCommandsSupported, "Unsupported command. Only TGI commands are supported by this CommandPath."},
    {33, &cs::onlyFmiCommandsSupported, "Unsupported command. Only FMI commands are supported by this CommandPath."},
    {34, &cs::notEnoughCompletionData, "Not enough data available when retrieving the NVMe completion entry."},
    {35, &cs::commandSetNotSupported, "Device does not support this command set."},
    {36, &cs::invalidArguments, "Invalid arguments."},
    {37, &cs::bufferTooSmall, "Provided buffer is not large enough."},
    {38, &cs::commandNotSupportedByPath, "The given command is not supported by this CommandPath."},
    {39, &cs::systemRescanFailed, "System rescan failed."},
    {40, &cs::invalidValueType, "Invalid value type provided for the attribute."},
    {41, &cs::ideModeFirmwareUpdate, "Your system is in IDE Mode making it incompatible with Windows-based firmware updates. Please use the Orvex Kestrune in DOS to complete the firmware update."},
    {42, &cs::aerCommandQueued, "AER command has been queued successfully."},
    {43, &cs::onlyGenericIoctlCommandsSupported, "Unsupported Command. Only Generic IOCTL commands are supported by this command path."},
    {44, &cs::unsupportedIdentifyCns, "Unsupported CNS value for NVMe Identify. The MSFT NVMe driver only supports Identify Namespace and Identify Controller."},
    {45, &cs::unsupportedQueryPropertyCommand, "Unsupported command sent towards IOCTL_STORAGE_QUERY_PROPERTY. The only supported commands via this flow are Identify, Get Log Page, and Get Features."},
    {46, &cs::commandNotSupportedByDriver, "The sent command is not supported by the MSFT NVMe driver. Consider using a different NVMe driver to pass down the command."},
    {47, &cs::commandNotSupportedBySpecReturn, "The sent command is not supported by Spec Return command path."},
    {48, &cs::noDriverProtocolResult, "No protocol result data was returned from the driver."},
    {49, &cs::unexpectedDataAmount, "The IO command passed, but did not return the expected amount of data."},
    {50, &cs::adminCommandNotSent, "The given admin command could not be sent down the given command path."},
    {53, &cs::noConnectionToClose, "There was no connection to close."},
    {54, &cs::fmiCommandProblem, "FMI command reported a problem."},
    {55, &cs::onlyOpenChannelCommandsSupported, "Unsupported command. Only Open-Channel SSD commands are supported by this CommandPath."},
    {56, &cs::invalidDevicePathSignature, "Invalid device path signature."},
    {57, &cs::noMatchingConnection, "A matching connection is not available to send the given command."},
};

// Codes run from 1 to 10 without a gap, and there is no row for 0; of the three tables only the
// core one has a code 0, for success. The messages here end without a full stop, unlike the core
// ones, and the comparison is exact, so the punctuation matters. Some texts resemble core entries:
// code 8 is "Invalid buffer size" here, while the core table has its own buffer message under 37.
const CatalogueRow kInterfaceRows[] = {
    {1, &is::invalidJobIdentifier, "Invalid job identifier"},
    {2, &is::noInputXml, "No input XML"},
    {3, &is::invalidJobName, "Invalid job name"},
    {4, &is::jobNotFound, "Job not found"},
    {5, &is::invalidMethodType, "Invalid method type"},
    {6, &is::invalidInput, "Invalid input"},
    {7, &is::notInitialized, "Not initialized"},
    {8, &is::invalidBufferSize, "Invalid buffer size"},
    {9, &is::blockedByRunningJob, "Blocked by running job"},
    {10, &is::invalidDriveIdentifier, "Invalid drive identifier"},
};

// The largest table, with codes 1 to 217 and no gaps. Some rows are easy to mix up: 45 and 215
// differ in nothing but capital letters, "Drive self-test failed." against "Drive Self-Test
// failed.", so they must be told apart by code. Codes 155 and 169 have messages without a final
// full stop. The factory names of 215 and 216 carry the number and not the subject, so their texts
// get a test of their own further down.
const CatalogueRow kFeatureRows[] = {
    {1, &fs::driveNotOrvexSsd, "Drive is not an Orvex SSD."},
    {2, &fs::driveInDisableLogicalState, "Selected drive is in a disable logical state."},
    {3, &fs::driveDoesNotSupportFeature, "The selected drive does not support this feature."},
    {4, &fs::invalidLogId, "Invalid log ID given."},
    {5, &fs::noDeviceSelected, "No device selected."},
    {6, &fs::multipleDevicesSelected, "Multiple devices selected."},
    {7, &fs::securityFrozen, "The selected Orvex SSD is in the Security Frozen state. Secure Erase cannot run until the Security Freeze Lock is cleared. To remove the lock, power-cycle the SSD while the operating system is running. This can be done by unplugging and plugging in the SSD."},
    {8, &fs::secureErasePrepareFailed, "Secure Erase Prepare command failed. Reboot your system and try again. If error persists, consider using a DOS-based tool for Secure Erase."},
    {9, &fs::secureEraseUnitFailed, "Secure Erase Unit command failed. Reboot and try again. If error persists, consider using a DOS-based tool for Secure Erase."},
    {10, &fs::securitySetPasswordFailed, "Security Set Password command failed. Reboot your system and try again. If error persists, consider using a DOS-based tool for Secure Erase."},
    {11, &fs::cannotRunOnRaidVolume, "This feature cannot run on a RAID volume. Select a specific RAID member to run this feature."},
    {12, &fs::cannotRunOnRaidMember, "This feature cannot run on a RAID member."},
    {13, &fs::driveInStorageSpace, "The selected Orvex SSD is part of a Storage Space. The SSD must be removed from the Storage Space to use this feature."},
    {14, &fs::ataSecurityNotSupported, "Secure Erase cannot be run on the selected drive because ATA security is not supported."},
    {15, &fs::firmwareUpdateBlockedByAtaSecurity, "The firmware cannot be updated on the selected drive because ATA security is enabled. Consider turning off ATA security before updating the firmware with the tool."},
    {16, &fs::standbyImmediateFailed, "Standby Immediate command failed. Reboot your system and try again. If error persists, consider using a DOS-based tool for Secure Erase."},
    {17, &fs::invalidFeatureId, "Invalid feature ID given."},
    {18, &fs::invalidPowerMode, "Invalid power mode given. Valid modes are 0 1 and 2."},
    {19, &fs::invalidTemperatureThreshold, "Invalid temperature threshold given."},
    {20, &fs::sanitizeNotSupported, "Sanitize command not supported on the selected device."},
    {21, &fs::sanitizeCryptoScrambleNotSupported, "Sanitize crypto scramble not supported on the selected device."},
    {22, &fs::sanitizeBlockEraseNotSupported, "Sanitize block erase not supported on the selected device."},
    {23, &fs::sanitizeFrozen, "The selected device is in the Sanitize Frozen state. Sanitize cannot run until the Sanitize Freeze is cleared. To remove the freeze, power-cycle the SSD while the operating system is running. This can be done by unplugging and plugging in the SSD."},
    {24, &fs::unsupportedSanitizeValue, "Unsupported value for sanitize."},
    {25, &fs::sanitizeCommandFailed, "Sanitize command failed."},
    {26, &fs::sanitizeFailedUnknownReason, "Sanitize failed for an unknown reason."},
    {27, &fs::invalidSecureEraseSetting, "Invalid setting for secure erase."},
    {28, &fs::invalidLbaFormat, "Invalid LBA format."},
    {29, &fs::invalidProtectionInformation, "Invalid protection information value."},
    {30, &fs::invalidProtectionInformationLocation, "Invalid protection information location."},
    {31, &fs::invalidMetadataSettings, "Invalid metadata settings."},
    {32, &fs::invalidFormatType, "Invalid format type. Supported types are ATA sanitize, ATA secure erase, delete, and NVMe format."},
    {33, &fs::failedToRetrieveDeviceData, "Failed to retrieve data from selected device."},
    {34, &fs::featureNotSupported, "Feature is not supported."},
    {35, &fs::invalidSmBusAddress, "Invalid SM Bus address."},
    {36, &fs::invalidProperty, "Invalid property specified."},
    {37, &fs::tooManyProperties, "Too many properties specified for this feature."},
    {38, &fs::noPropertiesSpecified, "No properties specified for this feature."},
    {39, &fs::noPropertyValue, "No value associated with specified property."},
    {40, &fs::sanitizeNotSupportedByOs, "Sanitize cannot be run on the selected drive because it is not a supported feature under Windows Server 2012 R2, Windows 8, or newer."},
    {41, &fs::secureEraseNotSupportedByOs, "Secure Erase cannot be run on the selected drive because it is not a supported feature under Windows Server 2012, Windows 8, or newer."},
    {42, &fs::invalidMaxAddressValue, "Invalid max address value. Please select a positive value less than or equal to the native max LBA."},
    {43, &fs::invalidMaxAddressParameter, "Invalid parameter for max address feature. Supported parameters are capacity, native, percent, and value."},
    {44, &fs::smartSelfTestNotSupported, "The selected device does not support SMART Self-Test."},
    {45, &fs::driveSelfTestFailed, "Drive self-test failed."},
    {46, &fs::invalidSelfTestParameters, "Invalid parameter(s) for drive self test feature."},
    {47, &fs::dipmNotSupported, "Drive does not support DIPM."},
    {48, &fs::writeCacheNotSupported, "Drive does not support Write Cache."},
    {49, &fs::noSctActionCode, "No action code specified for SCT command."},
    {50, &fs::noSctFunctionCode, "No function code specified for SCT command."},
    {51, &fs::invalidPhySpeed, "Invalid PHY speed given. Supported values are: 1.5 3.0 and 6.0."},
    {52, &fs::noFirmwareFileOrModule, "No firmware file provided or module found."},
    {53, &fs::firmwareUpdateFailed, "Firmware update failed."},
    {54, &fs::failedReadingFile, "Failed reading a file necessary for the feature."},
    {55, &fs::invalidSctDataTableCommand, "Invalid SCT Data Table command."},
    {56, &fs::invalidSctFeatureControlCommand, "Invalid SCT Feature Control command."},
    {57, &fs::invalidWriteCacheState, "Invalid write cache state option given. Valid options are: 1 2 and 3."},
    {58, &fs::invalidPliTestInterval, "Invalid value given for PLI test time interval. Valid values are: 0-6 (inclusive)."},
    {59, &fs::invalidSectorSize, "Invalid sector size."},
    {60, &fs::smartNotEnabled, "SMART is not enabled."},
    {61, &fs::invalidNlogData, "Invalid Nlog data."},
    {62, &fs::invalidErrorRecoveryTimer, "Invalid Error Recovery Timer value."},
    {63, &fs::enduranceAnalyzerInvalidGeneration, "Failed to start Endurance Analyzer. Invalid SSD Generation. Orvex SSD must have firmware version 02M0 or newer."},
    {64, &fs::firmwareIsCurrent, "The selected Orvex SSD contains current firmware as of this tool release."},
    {65, &fs::firmwareUpdateAvailable, "Firmware update available for the selected Orvex SSD as of this tool release."},
    {66, &fs::unsupportedFirmware, "Your Orvex SSD has unsupported firmware. Please contact Orvex Customer Support for further assistance."},
    {67, &fs::preProductionFirmware, "Your Orvex SSD has pre-production firmware. Please contact Orvex Customer Support for further assistance."},
    {68, &fs::contactCustomerSupport, "Please contact Orvex Customer Support for further assistance."},
    {69, &fs::firmwareUpdateNeedsKestrune, "The firmware update process cannot be completed in Windows or Linux for this firmware. Please use the Orvex Kestrune."},
    {70, &fs::contactRepresentativeForFirmware, "Please contact your Orvex representative about firmware update for this drive."},
    {71, &fs::noFirmwareModule, "No firmware module found."},
    {72, &fs::invalidTargetAudience, "Invalid target audience."},
    {73, &fs::invalidFirmwareModuleType, "Invalid firmware module type."},
    {74, &fs::workloadInducedNoWear, "Workload did not induce any wear on the drive. Expected life calculation is invalid. Ensure that workloads run for an hour or more for valid calculations."},
    {75, &fs::mediaWorkloadIndicatorsReset, "Media Workload Indicators have reset values. Run 60+ minute workload prior to running the endurance analyzer."},
    {76, &fs::noNamespaceId, "No namespace ID given."},
    {77, &fs::noControllerId, "No controller ID given."},
    {78, &fs::noNamespaceSize, "No namespace size given."},
    {79, &fs::invalidNamespaceAction, "Invalid namespace management action. Supported actions are create, delete, attach, and detach."},
    {80, &fs::invalidNamespaceId, "Invalid namespace ID given."},
    {81, &fs::lbaFormatNotSupported, "The LBA Format specified is not supported."},
    {82, &fs::notEnoughFreeSpaceForNamespace, "More free space is required to create the namespace."},
    {83, &fs::namespaceLimitExceeded, "The number of namespaces supported has been exceeded."},
    {84, &fs::thinProvisioningNotSupported, "Thin provisioning is not supported by the controller."},
    {85, &fs::controllerAlreadyAttached, "The specified controller is already attached to the given namespace."},
    {86, &fs::namespacePrivateAndAttached, "Could not attach the given controller. The specified namespace is private and is already attached to one controller."},
    {87, &fs::controllerNotAttached, "The specified controller is not attached to the given namespace."},
    {88, &fs::invalidControllerList, "The controller list provided is invalid."},
    {89, &fs::invalidPhyConfigValue, "Invalid PHY Config value given. Supported values are: 0 1 2 and 3."},
    {90, &fs::invalidPhyConfigSettings, "Invalid PHY Config settings given."},
    {91, &fs::enduranceManagerNotSupported, "Enabling endurance manager is not supported."},
    {92, &fs::invalidAssertLogData, "Invalid assert log data."},
    {93, &fs::invalidEventLogData, "Invalid event log data."},
    {94, &fs::driveHasPartition, "Selected Drive contains a partition. Remove all partitions to proceed."},
    {95, &fs::timedWorkloadResetFailed, "Failed to reset the timed workload attributes."},
    {96, &fs::trimNotSupported, "Drive does not support Trim."},
    {97, &fs::partitionHasNoDriveLetter, "Selected Partition has no drive letter."},
    {98, &fs::partitionNotNtfs, "Selected Partition is not NTFS."},
    {99, &fs::partitionIsDynamic, "Selected Partition is a dynamic partition."},
    {100, &fs::partitionLacksFreeSpace, "Selected Partition does not have enough free space for this feature."},
    {101, &fs::partitionOffsetUnreadable, "Unable to read the partition offset."},
    {102, &fs::vssServiceDisabled, "VSS service is disabled. Unable to run this feature."},
    {103, &fs::partitionHandleFailed, "Unable to create HANDLE for the partition."},
    {104, &fs::fileCreateFailed, "Unable to create file."},
    {105, &fs::fileResizeFailed, "Failed to change the size of the file."},
    {106, &fs::filePinFailed, "Failed to pin the file."},
    {107, &fs::operatingSystemNotSupported, "This feature is not supported on this operating system."},
    {108, &fs::partitionNotFound, "This selected partition was not found on the selected device."},
    {109, &fs::canceled, "Canceled."},
    {110, &fs::optimizerNeedsRaid0, "The Orvex SSD Optimizer can only run on a RAID0 array using an Orvex KVL driver version 11.0 or later."},
    {111, &fs::optimizerRaidDriverTooOld, "The Orvex SSD Optimizer cannot run on a RAID array using an Orvex KVL driver version earlier than 11.0. Consider upgrading to Orvex KVL 11.0 or newer to utilize the SSD Optimizer with a RAID0 array."},
    {112, &fs::optimizerRaidNotHealthy, "The Orvex SSD Optimizer cannot run on the selected RAID array because it is degraded, rebuilding, or in a failed state."},
    {113, &fs::optimizerRaidNotSupportedByOs, "The Orvex SSD Optimizer cannot run on a RAID array under Windows Server 2012, Windows 8, or newer."},
    {114, &fs::vssQueryFailed, "Failed to query the VSS service."},
    {115, &fs::temporaryFileLbaReadFailed, "Failed to read LBAs associated with the temporary file."},
    {116, &fs::setPrivilegesFailed, "Failed to set required privileges."},
    {117, &fs::restorePrivilegesFailed, "Failed to restore privileges."},
    {118, &fs::serviceConnectFailed, "Failed to connect to the service."},
    {119, &fs::lbaOutOfUserRange, "Given LBA is not in user LBA range."},
    {120, &fs::countExceedsLbaRange, "Given count will exceed LBA range."},
    {121, &fs::invalidWriteSamePattern, "Invalid write same pattern given."},
    {122, &fs::noFormattedPartition, "The selected Orvex SSD does not have a formatted partition. This feature requires a formatted partition to run."},
    {123, &fs::driveReadError, "An error was detected reading data from the selected Orvex SSD."},
    {124, &fs::failedOpeningFile, "Failed opening a file necessary for the feature. Reboot and try again."},
    {125, &fs::featureOptimized, "Feature is optimized."},
    {126, &fs::featureNotOptimized, "Feature is not optimized."},
    {127, &fs::featureNotImplemented, "Feature is not implemented."},
    {128, &fs::disableDefragFailed, "Failed to disable defrag."},
    {129, &fs::defragStateNotSettable, "The tool cannot set the state of defrag, but the operating system may do so automatically for SSDs."},
    {130, &fs::configDefragError, "Config Defrag encountered an error. See tool log for more details."},
    {131, &fs::configDefragNotFound, "Config Defrag not found."},
    {132, &fs::orvexRaidDetected, "Orvex RAID Detected."},
    {133, &fs::windowsServiceStopped, "Windows service is stopped."},
    {134, &fs::windowsServiceNotStopped, "Windows service is not stopped."},
    {135, &fs::windowsServiceError, "Error with Windows service."},
    {136, &fs::windowsServiceDisabled, "Windows service is disabled."},
    {137, &fs::windowsServiceNotDisabled, "Windows service is not disabled."},
    {138, &fs::systemTunerRollbackFailed, "System tuner rollback failed."},
    {139, &fs::systemNotTuned, "System configuration was not tuned."},
    {140, &fs::systemAlreadyTuned, "System configuration is already tuned."},
    {141, &fs::registryReadError, "Error reading the registry."},
    {142, &fs::registrySettingEnabled, "Registry setting is enabled."},
    {143, &fs::registrySettingDisabled, "Registry setting is disabled."},
    {144, &fs::superfetchRegistryError, "Error checking superfetch registry."},
    {145, &fs::superfetchServiceError, "Error checking superfetch service."},
    {146, &fs::readyboostServiceError, "Error checking Readyboost service."},
    {147, &fs::integrityScanMismatch, "Data mismatch during data inegrity scan."},
    {148, &fs::optimizerRaidCheckSeekError, "Error setting file pointer in Optimizer RAID check."},
    {149, &fs::optimizerRaidCheckWriteError, "Error with WriteFile in Optimizer RAID check."},
    {150, &fs::optimizerRaidCheckVendorReadError, "Vendor Read error in Optimizer RAID check."},
    {151, &fs::optimizerRaidDetected, "Optimizer RAID detected."},
    {152, &fs::optimizerRaidPrompt, "Optimizer RAID prompt."},
    {153, &fs::optimizerDecompressFailed, "Optimizer failed to decompress files."},
    {154, &fs::optimizerBufferCreateFailed, "Optimizer failed to create buffers."},
    {155, &fs::running, "Running"},
    {156, &fs::driverDoesNotSupportDipm, "Current storage driver does not support DIPM settings."},
    {157, &fs::systemNotLaptop, "System is not a laptop."},
    {158, &fs::firmwareUpdateNeedsZemta, "The firmware update process cannot be completed. Please use the Orvex SSD Zemta."},
    {159, &fs::featurePending, "The feature is pending."},
    {160, &fs::opalNotActivated, "The selected drive cannot run this feature. Opal is not activated or is in an unknown state."},
    {161, &fs::eDriveEnableNotSupported, "Enabling eDrive with this tool is not supported on the selected Orvex SSD. Please ensure the tool and the drive's firmware are up to date."},
    {162, &fs::eDriveAlreadySupported, "eDrive is already supported."},
    {163, &fs::configurationBlockedBySecurity, "The configuration cannot be updated on the selected drive because security is enabled. Consider turning off security before changing the configuration with the tool."},
    {164, &fs::configurationUpdateFailed, "Configuration update failed."},
    {165, &fs::nvmeDriverRequired, "This feature cannot be ran with the current driver. Try installing the Orvex NVMe driver and run the feature again."},
    {166, &fs::opalActivated, "Device is Opal Activated."},
    {167, &fs::streamResourcesAllocationFailed, "Failed to allocate stream resources."},
    {168, &fs::fileWriteFailed, "Failed to write to file."},
    {169, &fs::invalidPpid, "Invalid PPID. Max size is 24 characters"},
    {170, &fs::setPpidFailed, "Failed to set PPID."},
    {171, &fs::formatDriveFailed, "Failed to format drive."},
    {172, &fs::driveNotAsserted, "Drive is not asserted."},
    {173, &fs::statusNotFound, "Failed to find a status."},
    {174, &fs::invalidFirmwareCommitAction, "Invalid firmware commit action value."},
    {175, &fs::invalidFirmwareSlot, "Invalid firmware slot value."},
    {176, &fs::resetAfterFirmwareActivateFailed, "Reset failed after successful firmware activate. Attempt a power cycle to apply firmware."},
    {177, &fs::nlogAnalysisFailed, "Failed to analyze nlogs."},
    {178, &fs::nlogBufferEnd, "Reached the end of the nLog buffer."},
    {179, &fs::invalidNlogEvent, "Not a valid nLog event."},
    {180, &fs::dieOffline, "Die offline. Data loss possible."},
    {181, &fs::criticalErrorDisableLogical, "Critical error caught by drive. Drive is in a disable logical state."},
    {182, &fs::potentialHardwareError, "Potentially critical hardware error."},
    {183, &fs::potentialNandError, "Potentially critical NAND error."},
    {184, &fs::potentialFirmwareError, "Potentially critical firmware error."},
    {185, &fs::dataLossLbaMismatch, "Data loss due to caught LBA mismatch."},
    {186, &fs::dataLossNandError, "Data loss due to NAND error(s)."},
    {187, &fs::xorDisabling, "XOR disabling. Data loss will occur on the next NAND fatal event."},
    {188, &fs::wmiInitializeFailed, "Failed to initialize WMI."},
    {189, &fs::wmiQueryFailed, "Failed to query desired WMI object."},
    {190, &fs::wmiNextObjectFailed, "Failed to retrieve next WMI class object."},
    {191, &fs::logDataFailure, "Failure detected in log data."},
    {192, &fs::restrictedOnOsDrive, "Restricted feature on OS drive."},
    {193, &fs::noPartitionsForDriveLetter, "No partitions found for specified drive letter."},
    {194, &fs::directoryCreateFailed, "Failed to create directory."},
    {195, &fs::invalidNlogHeader, "Invalid Nlog Header."},
    {196, &fs::directoryMissing, "Directory does not exist."},
    {197, &fs::driveNotInDisableLogicalState, "Drive needs to be in disable logical state to run feature."},
    {198, &fs::backgroundProcessRunning, "Background process is running."},
    {199, &fs::backgroundProcessNotRunning, "Background process is not running."},
    {200, &fs::telemetryRetrieveFailed, "Failed to retrieve telemetry data."},
    {201, &fs::invalidAggregateThreshold, "Invalid Aggregate threshold given."},
    {202, &fs::invalidAggregateTime, "Invalid Aggregate Time given."},
    {203, &fs::aggregateDataRetrieveFailed, "Failed to retrieve Aggregate Data."},
    {204, &fs::invalidSerDesGroup, "Invalid SerDes group specified."},
    {205, &fs::invalidSerDesLane, "Invalid SerDes lane specified."},
    {206, &fs::alreadyLoggingToFile, "Already logging tool debug to file."},
    {207, &fs::deviceUnhealthy, "Device is unhealthy based on device status calculations."},
    {208, &fs::selfTestNotSupported, "Drive Self-Test Not Supported."},
    {209, &fs::selfTestInProgress, "Drive Self-Test Already In Progress."},
    {210, &fs::invalidMaxAddressSectorSize, "Invalid sector size for max address."},
    {211, &fs::firmwareUpdateNeedsReboot, "Firmware update successful. Please reboot to apply update."},
    {212, &fs::pcieLinkTestFailed, "PCIe link test failed."},
    {213, &fs::telemetryFileTooSmall, "Telemetry file size too small for valid telemetry data."},
    {214, &fs::telemetryObjectOverrun, "Telemetry object size overruns telemetry data size."},
    {215, &fs::featureStatus215, "Drive Self-Test failed."},
    {216, &fs::featureStatus216, "Invalid MultiPathIoCapabilities input."},
    {217, &fs::eventLoggingNotSupported, "Drive does not support Event Logging."},
};
// clang-format on

struct Catalogue
{
    // Used for the test name suffix, the printed parameter and the trace text, so it has to be
    // unique among the entries and made of letters, digits or underscores, as GoogleTest requires
    // for parameter names.
    const char* name;
    // Borrowed pointers into one of the constant tables above. Those tables have static lifetime,
    // so copies of a Catalogue, which GoogleTest makes for its parameters, stay valid through the
    // run.
    const CatalogueRow* begin;
    const CatalogueRow* end;
    // The category that each factory of the table must return: 0 for core, 10 for feature and 11
    // for interface. Together with the code it forms the identity of a status.
    int category;
    int firstCode;
    // Highest code, not the number of rows. For core it is 57 while the table has 56 rows, since
    // codes start at 0 and two are left out: 58 - 2 = 56. For the other two the numbers coincide,
    // because they start at 1 and have no gap.
    int lastCode;
};

// Ties each table to its category and code range. std::begin and std::end take the bounds from the
// array itself, so a row added to a table is visited without a change here, but a new highest code
// makes the range test fail until the last number is raised. A feature row with code 218, for
// instance, needs 217 changed to 218. The category numbers do not follow the order of the entries:
// interface has 11 and feature 10.
const Catalogue kCatalogues[] = {
    {"core", std::begin(kCoreRows), std::end(kCoreRows), 0, 0, 57},
    {"interface", std::begin(kInterfaceRows), std::end(kInterfaceRows), 11, 1, 10},
    {"feature", std::begin(kFeatureRows), std::end(kFeatureRows), 10, 1, 217},
};

// GoogleTest finds this overload through the argument's type and uses it when it reports a
// parameter. Without it the struct would be shown as raw bytes, among them pointer values that can
// change from run to run.
void PrintTo(const Catalogue& cat, std::ostream* os)
{
    *os << cat.name;
}

class CatalogueTest : public ::testing::TestWithParam<Catalogue>
{
};

// Compares the parts one by one before comparing whole objects. The separate message check is
// needed because equality looks at category and code but not at the text, so a wrong message would
// pass the final comparison. All checks are EXPECTs, so a wrong row is reported and the loop goes
// on to the next one.
TEST_P(CatalogueTest, EveryFactoryGivesItsCategoryCodeAndMessage)
{
    const Catalogue& cat = GetParam();
    for (const CatalogueRow* row = cat.begin; row != cat.end; ++row)
    {
        // Adds text such as "feature code 42" to a failure reported in this pass of the loop.
        // Without it a failed comparison would show two values but not the row they came from. The
        // trace ends with the loop body, so it never names an earlier row.
        SCOPED_TRACE(std::string(cat.name) + " code " + std::to_string(row->code));
        const Status status = row->factory();
        EXPECT_EQ(cat.category, status.getCategory());
        EXPECT_EQ(row->code, status.getCode());
        EXPECT_EQ(row->message, status.getMessage());
        // Builds the same status by hand from its three parts. For core code 7 this is Status(0,
        // 7, ...), and it must equal what invalidDeviceId() returns, so the constructor's argument
        // order and the factory have to agree.
        EXPECT_TRUE(status == Status(cat.category, row->code, row->message));
    }
}

// Takes the codes from the factories and not from the table, so it tests what callers would
// receive. Uniqueness and the two end points also settle the gaps: 217 distinct codes between 1
// and 217 leave none out, ten between 1 and 10 likewise, and 56 between 0 and 57 leave exactly two
// out, which a later test names.
TEST_P(CatalogueTest, CodesAreUniqueAndCoverTheRange)
{
    const Catalogue& cat = GetParam();
    std::set<int> codes;
    for (const CatalogueRow* row = cat.begin; row != cat.end; ++row)
    {
        // insert reports in second whether the value was new, so a repeated code gives false and
        // the row's code is printed. The loop then carries on and finds further repeats.
        EXPECT_TRUE(codes.insert(row->factory().getCode()).second) << row->code;
    }
    // An ASSERT because the checks below dereference begin and rbegin, which is undefined for an
    // empty set. An empty table would run no loop pass and so raise no failure before this point.
    ASSERT_FALSE(codes.empty());
    // std::set keeps its values sorted, so the first is the lowest and the first in reverse order
    // the highest. The order of the rows in a table therefore does not matter.
    EXPECT_EQ(cat.firstCode, *codes.begin());
    EXPECT_EQ(cat.lastCode, *codes.rbegin());
}

// Guards against factories that hand out a shared object. A caller may alter the status it
// received, for example by setting another message, and the next caller must still get the
// catalogue's values.
TEST_P(CatalogueTest, FactoriesReturnIndependentValues)
{
    const Catalogue& cat = GetParam();
    for (const CatalogueRow* row = cat.begin; row != cat.end; ++row)
    {
        // Left non-const so that it can be altered. No row has the code -1, so a change that
        // leaked into the second status would fail the comparison whatever the row.
        Status first = row->factory();
        first.setMessage("changed");
        first.setCode(-1);
        const Status second = row->factory();
        EXPECT_EQ(row->code, second.getCode());
        EXPECT_EQ(row->message, second.getMessage());
    }
}

// The generator names each run after its catalogue, giving
// Statuses/CatalogueTest.CodesAreUniqueAndCoverTheRange/core and so on in place of a number. The
// runs are made from kCatalogues, so a further catalogue needs just one more entry there.
INSTANTIATE_TEST_SUITE_P(Statuses, CatalogueTest, ::testing::ValuesIn(kCatalogues),
                         [](const ::testing::TestParamInfo<Catalogue>& info) { return info.param.name; });

// The library's row lists hold exactly the rows above, no more.
TEST(CatalogueRowLists, MatchTheExpectedRowCounts)
{
    int core = 0, interface = 0, feature = 0;
// The library lists are macros that apply a given macro to each row. Here a row turns into a
// statement, for example ++core; and so the whole list becomes a run of increments.
#define QVK_COUNT_ROW(counter) ++counter;
// Takes the three fields of a library row and ignores them all, since only the number of rows
// matters. One macro per list is needed because the list passes the row's fields and has no place
// for the counter's name.
#define QVK_COUNT_CORE(code, name, message) QVK_COUNT_ROW(core)
#define QVK_COUNT_INTERFACE(code, name, message) QVK_COUNT_ROW(interface)
#define QVK_COUNT_FEATURE(code, name, message) QVK_COUNT_ROW(feature)
    // No semicolon follows these uses, as each expanded row already ends with one. The helper
    // macros are undefined right after, so they cannot reach the rest of the file.
    QVK_CORE_STATUS_LIST(QVK_COUNT_CORE)
    QVK_INTERFACE_STATUS_LIST(QVK_COUNT_INTERFACE)
    QVK_FEATURE_STATUS_LIST(QVK_COUNT_FEATURE)
#undef QVK_COUNT_CORE
#undef QVK_COUNT_INTERFACE
#undef QVK_COUNT_FEATURE
#undef QVK_COUNT_ROW
    EXPECT_EQ(56, core);
    // The literal numbers are a third record beside the library list and the table here. If a row
    // is added to both of those, the sizes still agree, but the literal fails until it is raised
    // too.
    EXPECT_EQ(10, interface);
    EXPECT_EQ(217, feature);
    // Covers what the table tests cannot see: they visit just the rows written here and would not
    // notice a library row missing from the table. With this comparison an extra core row in the
    // library shows up as 57 against 56.
    EXPECT_EQ(static_cast<int>(std::size(kCoreRows)), core);
    EXPECT_EQ(static_cast<int>(std::size(kInterfaceRows)), interface);
    EXPECT_EQ(static_cast<int>(std::size(kFeatureRows)), feature);
}

// The codes jump from 50 to 53. The general tests would accept any two missing codes between the
// end points, so this one names them. Closing the gap by renumbering would shift
// noConnectionToClose from 53 to 51, and the last two checks pin the codes on either side.
TEST(CoreCatalogue, HasNoCodes51And52)
{
    std::set<int> codes;
    for (const CatalogueRow& row : kCoreRows)
    {
        codes.insert(row.factory().getCode());
    }
    EXPECT_EQ(0u, codes.count(51));
    EXPECT_EQ(0u, codes.count(52));
    EXPECT_EQ(53, cs::noConnectionToClose().getCode());
    EXPECT_EQ(50, cs::adminCommandNotSent().getCode());
}

// Equality rests on category and code. A caller can therefore compare a status with a catalogue
// factory even when its message was replaced with something more specific, but must compare
// messages separately if the text matters.
TEST(CoreCatalogue, MakeCoreStatusAndEqualityIgnoreTheMessage)
{
    // makeCoreStatus takes a code and a text but no category; the core category 0 comes from the
    // helper, or the result could not equal invalidDeviceId().
    EXPECT_EQ(cs::invalidDeviceId(), cs::makeCoreStatus(7, "something else"));
    // A default-constructed Status equals the success entry, category 0 and code 0. An object that
    // was never assigned therefore reads as success in a comparison, not as notRun, which is code
    // 1.
    EXPECT_EQ(Status(), cs::completedSuccessfully());
    // The waiting and queued entries, codes 12, 26 and 42, do not report a fault, yet none of them
    // equals success. Code that compares with completedSuccessfully() has to handle them as
    // separate outcomes.
    EXPECT_NE(cs::completedSuccessfully(), cs::asyncCommandWaiting());
    EXPECT_NE(cs::completedSuccessfully(), cs::blockCommandQueued());
    EXPECT_NE(cs::completedSuccessfully(), cs::aerCommandQueued());
}

// Codes repeat between the catalogues, so a code identifies nothing without its category. Both
// pairs here have equal numbers: 6 in interface and core, 37 in feature and core.
TEST(CrossCatalogue, SameCodeInAnotherCategoryDiffers)
{
    // Category 11 code 6 against category 0 code 6. The next check shows that the codes really are
    // equal, so the difference can come only from the category.
    EXPECT_NE(is::invalidInput(), cs::invalidDevicePartition());
    EXPECT_EQ(is::invalidInput().getCode(), cs::invalidDevicePartition().getCode());
    EXPECT_NE(fs::tooManyProperties(), cs::bufferTooSmall());
    EXPECT_EQ(8, is::invalidBufferSize().getCode());
    EXPECT_EQ(6, is::invalidInput().getCode());
}

// These two factory names do not tell what the status is about, so a mix-up would be easy to miss
// where they are used. The texts written out here show it.
TEST(FeatureCatalogue, DistinctMessagesFor215And216)
{
    EXPECT_EQ("Drive Self-Test failed.", fs::featureStatus215().getMessage());
    EXPECT_EQ("Invalid MultiPathIoCapabilities input.", fs::featureStatus216().getMessage());
}

// The feature factories take no arguments, so their messages are given out with nothing filled in.
// A text that still asks for a value, through a percent sign or a phrase announcing more to come,
// would reach the reader unfinished. The search covers the feature table alone.
TEST(FeatureCatalogue, NoMessageHoldsAPlaceholder)
{
    for (const CatalogueRow& row : kFeatureRows)
    {
        const std::string message = row.factory().getMessage();
        EXPECT_EQ(std::string::npos, message.find("followed by")) << row.code;
        // Any percent sign fails, even one meant as a unit, so a message has to spell the word
        // out, as code 43 does with "percent".
        EXPECT_EQ(std::string::npos, message.find('%')) << row.code;
        EXPECT_EQ(std::string::npos, message.find("website: ")) << row.code;
        // An empty text would pass the three searches above, so it needs its own check.
        EXPECT_FALSE(message.empty()) << row.code;
    }
}

} // namespace
