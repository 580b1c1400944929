#pragma once

// Feature outcomes (category 10).
// One row per code: X(code, factory, message).

// clang-format off
#define QVK_FEATURE_STATUS_LIST(X) \
    X(1, driveNotOrvexSsd, "Drive is not an Orvex SSD.") \
    X(2, driveInDisableLogicalState, "Selected drive is in a disable logical state.") \
    X(3, driveDoesNotSupportFeature, "The selected drive does not support this feature.") \
    X(4, invalidLogId, "Invalid log ID given.") \
    X(5, noDeviceSelected, "No device selected.") \
    X(6, multipleDevicesSelected, "Multiple devices selected.") \
    X(7, securityFrozen, "The selected Orvex SSD is in the Security Frozen state. Secure Erase cannot run until the Security Freeze Lock is cleared. To remove the lock, power-cycle the SSD while the operating system is running. This can be done by unplugging and plugging in the SSD.") \
    X(8, secureErasePrepareFailed, "Secure Erase Prepare command failed. Reboot your system and try again. If error persists, consider using a DOS-based tool for Secure Erase.") \
    X(9, secureEraseUnitFailed, "Secure Erase Unit command failed. Reboot and try again. If error persists, consider using a DOS-based tool for Secure Erase.") \
    X(10, securitySetPasswordFailed, "Security Set Password command failed. Reboot your system and try again. If error persists, consider using a DOS-based tool for Secure Erase.") \
    X(11, cannotRunOnRaidVolume, "This feature cannot run on a RAID volume. Select a specific RAID member to run this feature.") \
    X(12, cannotRunOnRaidMember, "This feature cannot run on a RAID member.") \
    X(13, driveInStorageSpace, "The selected Orvex SSD is part of a Storage Space. The SSD must be removed from the Storage Space to use this feature.") \
    X(14, ataSecurityNotSupported, "Secure Erase cannot be run on the selected drive because ATA security is not supported.") \
    X(15, firmwareUpdateBlockedByAtaSecurity, "The firmware cannot be updated on the selected drive because ATA security is enabled. Consider turning off ATA security before updating the firmware with the tool.") \
    X(16, standbyImmediateFailed, "Standby Immediate command failed. Reboot your system and try again. If error persists, consider using a DOS-based tool for Secure Erase.") \
    X(17, invalidFeatureId, "Invalid feature ID given.") \
    X(18, invalidPowerMode, "Invalid power mode given. Valid modes are 0 1 and 2.") \
    X(19, invalidTemperatureThreshold, "Invalid temperature threshold given.") \
    X(20, sanitizeNotSupported, "Sanitize command not supported on the selected device.") \
    X(21, sanitizeCryptoScrambleNotSupported, "Sanitize crypto scramble not supported on the selected device.") \
    X(22, sanitizeBlockEraseNotSupported, "Sanitize block erase not supported on the selected device.") \
    X(23, sanitizeFrozen, "The selected device is in the Sanitize Frozen state. Sanitize cannot run until the Sanitize Freeze is cleared. To remove the freeze, power-cycle the SSD while the operating system is running. This can be done by unplugging and plugging in the SSD.") \
    X(24, unsupportedSanitizeValue, "Unsupported value for sanitize.") \
    X(25, sanitizeCommandFailed, "Sanitize command failed.") \
    X(26, sanitizeFailedUnknownReason, "Sanitize failed for an unknown reason.") \
    X(27, invalidSecureEraseSetting, "Invalid setting for secure erase.") \
    X(28, invalidLbaFormat, "Invalid LBA format.") \
    X(29, invalidProtectionInformation, "Invalid protection information value.") \
    X(30, invalidProtectionInformationLocation, "Invalid protection information location.") \
    X(31, invalidMetadataSettings, "Invalid metadata settings.") \
    X(32, invalidFormatType, "Invalid format type. Supported types are ATA sanitize, ATA secure erase, delete, and NVMe format.") \
    X(33, failedToRetrieveDeviceData, "Failed to retrieve data from selected device.") \
    X(34, featureNotSupported, "Feature is not supported.") \
    X(35, invalidSmBusAddress, "Invalid SM Bus address.") \
    X(36, invalidProperty, "Invalid property specified.") \
    X(37, tooManyProperties, "Too many properties specified for this feature.") \
    X(38, noPropertiesSpecified, "No properties specified for this feature.") \
    X(39, noPropertyValue, "No value associated with specified property.") \
    X(40, sanitizeNotSupportedByOs, "Sanitize cannot be run on the selected drive because it is not a supported feature under Windows Server 2012 R2, Windows 8, or newer.") \
    X(41, secureEraseNotSupportedByOs, "Secure Erase cannot be run on the selected drive because it is not a supported feature under Windows Server 2012, Windows 8, or newer.") \
    X(42, invalidMaxAddressValue, "Invalid max address value. Please select a positive value less than or equal to the native max LBA.") \
    X(43, invalidMaxAddressParameter, "Invalid parameter for max address feature. Supported parameters are capacity, native, percent, and value.") \
    X(44, smartSelfTestNotSupported, "The selected device does not support SMART Self-Test.") \
    X(45, driveSelfTestFailed, "Drive self-test failed.") \
    X(46, invalidSelfTestParameters, "Invalid parameter(s) for drive self test feature.") \
    X(47, dipmNotSupported, "Drive does not support DIPM.") \
    X(48, writeCacheNotSupported, "Drive does not support Write Cache.") \
    X(49, noSctActionCode, "No action code specified for SCT command.") \
    X(50, noSctFunctionCode, "No function code specified for SCT command.") \
    X(51, invalidPhySpeed, "Invalid PHY speed given. Supported values are: 1.5 3.0 and 6.0.") \
    X(52, noFirmwareFileOrModule, "No firmware file provided or module found.") \
    X(53, firmwareUpdateFailed, "Firmware update failed.") \
    X(54, failedReadingFile, "Failed reading a file necessary for the feature.") \
    X(55, invalidSctDataTableCommand, "Invalid SCT Data Table command.") \
    X(56, invalidSctFeatureControlCommand, "Invalid SCT Feature Control command.") \
    X(57, invalidWriteCacheState, "Invalid write cache state option given. Valid options are: 1 2 and 3.") \
    X(58, invalidPliTestInterval, "Invalid value given for PLI test time interval. Valid values are: 0-6 (inclusive).") \
    X(59, invalidSectorSize, "Invalid sector size.") \
    X(60, smartNotEnabled, "SMART is not enabled.") \
    X(61, invalidNlogData, "Invalid Nlog data.") \
    X(62, invalidErrorRecoveryTimer, "Invalid Error Recovery Timer value.") \
    X(63, enduranceAnalyzerInvalidGeneration, "Failed to start Endurance Analyzer. Invalid SSD Generation. Orvex SSD must have firmware version 02M0 or newer.") \
    X(64, firmwareIsCurrent, "The selected Orvex SSD contains current firmware as of this tool release.") \
    X(65, firmwareUpdateAvailable, "Firmware update available for the selected Orvex SSD as of this tool release.") \
    X(66, unsupportedFirmware, "Your Orvex SSD has unsupported firmware. Please contact Orvex Customer Support for further assistance.") \
    X(67, preProductionFirmware, "Your Orvex SSD has pre-production firmware. Please contact Orvex Customer Support for further assistance.") \
    X(68, contactCustomerSupport, "Please contact Orvex Customer Support for further assistance.") \
    X(69, firmwareUpdateNeedsKestrune, "The firmware update process cannot be completed in Windows or Linux for this firmware. Please use the Orvex Kestrune.") \
    X(70, contactRepresentativeForFirmware, "Please contact your Orvex representative about firmware update for this drive.") \
    X(71, noFirmwareModule, "No firmware module found.") \
    X(72, invalidTargetAudience, "Invalid target audience.") \
    X(73, invalidFirmwareModuleType, "Invalid firmware module type.") \
    X(74, workloadInducedNoWear, "Workload did not induce any wear on the drive. Expected life calculation is invalid. Ensure that workloads run for an hour or more for valid calculations.") \
    X(75, mediaWorkloadIndicatorsReset, "Media Workload Indicators have reset values. Run 60+ minute workload prior to running the endurance analyzer.") \
    X(76, noNamespaceId, "No namespace ID given.") \
    X(77, noControllerId, "No controller ID given.") \
    X(78, noNamespaceSize, "No namespace size given.") \
    X(79, invalidNamespaceAction, "Invalid namespace management action. Supported actions are create, delete, attach, and detach.") \
    X(80, invalidNamespaceId, "Invalid namespace ID given.") \
    X(81, lbaFormatNotSupported, "The LBA Format specified is not supported.") \
    X(82, notEnoughFreeSpaceForNamespace, "More free space is required to create the namespace.") \
    X(83, namespaceLimitExceeded, "The number of namespaces supported has been exceeded.") \
    X(84, thinProvisioningNotSupported, "Thin provisioning is not supported by the controller.") \
    X(85, controllerAlreadyAttached, "The specified controller is already attached to the given namespace.") \
    X(86, namespacePrivateAndAttached, "Could not attach the given controller. The specified namespace is private and is already attached to one controller.") \
    X(87, controllerNotAttached, "The specified controller is not attached to the given namespace.") \
    X(88, invalidControllerList, "The controller list provided is invalid.") \
    X(89, invalidPhyConfigValue, "Invalid PHY Config value given. Supported values are: 0 1 2 and 3.") \
    X(90, invalidPhyConfigSettings, "Invalid PHY Config settings given.") \
    X(91, enduranceManagerNotSupported, "Enabling endurance manager is not supported.") \
    X(92, invalidAssertLogData, "Invalid assert log data.") \
    X(93, invalidEventLogData, "Invalid event log data.") \
    X(94, driveHasPartition, "Selected Drive contains a partition. Remove all partitions to proceed.") \
    X(95, timedWorkloadResetFailed, "Failed to reset the timed workload attributes.") \
    X(96, trimNotSupported, "Drive does not support Trim.") \
    X(97, partitionHasNoDriveLetter, "Selected Partition has no drive letter.") \
    X(98, partitionNotNtfs, "Selected Partition is not NTFS.") \
    X(99, partitionIsDynamic, "Selected Partition is a dynamic partition.") \
    X(100, partitionLacksFreeSpace, "Selected Partition does not have enough free space for this feature.") \
    X(101, partitionOffsetUnreadable, "Unable to read the partition offset.") \
    X(102, vssServiceDisabled, "VSS service is disabled. Unable to run this feature.") \
    X(103, partitionHandleFailed, "Unable to create HANDLE for the partition.") \
    X(104, fileCreateFailed, "Unable to create file.") \
    X(105, fileResizeFailed, "Failed to change the size of the file.") \
    X(106, filePinFailed, "Failed to pin the file.") \
    X(107, operatingSystemNotSupported, "This feature is not supported on this operating system.") \
    X(108, partitionNotFound, "This selected partition was not found on the selected device.") \
    X(109, canceled, "Canceled.") \
    X(110, optimizerNeedsRaid0, "The Orvex SSD Optimizer can only run on a RAID0 array using an Orvex KVL driver version 11.0 or later.") \
    X(111, optimizerRaidDriverTooOld, "The Orvex SSD Optimizer cannot run on a RAID array using an Orvex KVL driver version earlier than 11.0. Consider upgrading to Orvex KVL 11.0 or newer to utilize the SSD Optimizer with a RAID0 array.") \
    X(112, optimizerRaidNotHealthy, "The Orvex SSD Optimizer cannot run on the selected RAID array because it is degraded, rebuilding, or in a failed state.") \
    X(113, optimizerRaidNotSupportedByOs, "The Orvex SSD Optimizer cannot run on a RAID array under Windows Server 2012, Windows 8, or newer.") \
    X(114, vssQueryFailed, "Failed to query the VSS service.") \
    X(115, temporaryFileLbaReadFailed, "Failed to read LBAs associated with the temporary file.") \
    X(116, setPrivilegesFailed, "Failed to set required privileges.") \
    X(117, restorePrivilegesFailed, "Failed to restore privileges.") \
    X(118, serviceConnectFailed, "Failed to connect to the service.") \
    X(119, lbaOutOfUserRange, "Given LBA is not in user LBA range.") \
    X(120, countExceedsLbaRange, "Given count will exceed LBA range.") \
    X(121, invalidWriteSamePattern, "Invalid write same pattern given.") \
    X(122, noFormattedPartition, "The selected Orvex SSD does not have a formatted partition. This feature requires a formatted partition to run.") \
    X(123, driveReadError, "An error was detected reading data from the selected Orvex SSD.") \
    X(124, failedOpeningFile, "Failed opening a file necessary for the feature. Reboot and try again.") \
    X(125, featureOptimized, "Feature is optimized.") \
    X(126, featureNotOptimized, "Feature is not optimized.") \
    X(127, featureNotImplemented, "Feature is not implemented.") \
    X(128, disableDefragFailed, "Failed to disable defrag.") \
    X(129, defragStateNotSettable, "The tool cannot set the state of defrag, but the operating system may do so automatically for SSDs.") \
    X(130, configDefragError, "Config Defrag encountered an error. See tool log for more details.") \
    X(131, configDefragNotFound, "Config Defrag not found.") \
    X(132, orvexRaidDetected, "Orvex RAID Detected.") \
    X(133, windowsServiceStopped, "Windows service is stopped.") \
    X(134, windowsServiceNotStopped, "Windows service is not stopped.") \
    X(135, windowsServiceError, "Error with Windows service.") \
    X(136, windowsServiceDisabled, "Windows service is disabled.") \
    X(137, windowsServiceNotDisabled, "Windows service is not disabled.") \
    X(138, systemTunerRollbackFailed, "System tuner rollback failed.") \
    X(139, systemNotTuned, "System configuration was not tuned.") \
    X(140, systemAlreadyTuned, "System configuration is already tuned.") \
    X(141, registryReadError, "Error reading the registry.") \
    X(142, registrySettingEnabled, "Registry setting is enabled.") \
    X(143, registrySettingDisabled, "Registry setting is disabled.") \
    X(144, superfetchRegistryError, "Error checking superfetch registry.") \
    X(145, superfetchServiceError, "Error checking superfetch service.") \
    X(146, readyboostServiceError, "Error checking Readyboost service.") \
    X(147, integrityScanMismatch, "Data mismatch during data inegrity scan.") \
    X(148, optimizerRaidCheckSeekError, "Error setting file pointer in Optimizer RAID check.") \
    X(149, optimizerRaidCheckWriteError, "Error with WriteFile in Optimizer RAID check.") \
    X(150, optimizerRaidCheckVendorReadError, "Vendor Read error in Optimizer RAID check.") \
    X(151, optimizerRaidDetected, "Optimizer RAID detected.") \
    X(152, optimizerRaidPrompt, "Optimizer RAID prompt.") \
    X(153, optimizerDecompressFailed, "Optimizer failed to decompress files.") \
    X(154, optimizerBufferCreateFailed, "Optimizer failed to create buffers.") \
    X(155, running, "Running") \
    X(156, driverDoesNotSupportDipm, "Current storage driver does not support DIPM settings.") \
    X(157, systemNotLaptop, "System is not a laptop.") \
    X(158, firmwareUpdateNeedsZemta, "The firmware update process cannot be completed. Please use the Orvex SSD Zemta.") \
    X(159, featurePending, "The feature is pending.") \
    X(160, opalNotActivated, "The selected drive cannot run this feature. Opal is not activated or is in an unknown state.") \
    X(161, eDriveEnableNotSupported, "Enabling eDrive with this tool is not supported on the selected Orvex SSD. Please ensure the tool and the drive's firmware are up to date.") \
    X(162, eDriveAlreadySupported, "eDrive is already supported.") \
    X(163, configurationBlockedBySecurity, "The configuration cannot be updated on the selected drive because security is enabled. Consider turning off security before changing the configuration with the tool.") \
    X(164, configurationUpdateFailed, "Configuration update failed.") \
    X(165, nvmeDriverRequired, "This feature cannot be ran with the current driver. Try installing the Orvex NVMe driver and run the feature again.") \
    X(166, opalActivated, "Device is Opal Activated.") \
    X(167, streamResourcesAllocationFailed, "Failed to allocate stream resources.") \
    X(168, fileWriteFailed, "Failed to write to file.") \
    X(169, invalidPpid, "Invalid PPID. Max size is 24 characters") \
    X(170, setPpidFailed, "Failed to set PPID.") \
    X(171, formatDriveFailed, "Failed to format drive.") \
    X(172, driveNotAsserted, "Drive is not asserted.") \
    X(173, statusNotFound, "Failed to find a status.") \
    X(174, invalidFirmwareCommitAction, "Invalid firmware commit action value.") \
    X(175, invalidFirmwareSlot, "Invalid firmware slot value.") \
    X(176, resetAfterFirmwareActivateFailed, "Reset failed after successful firmware activate. Attempt a power cycle to apply firmware.") \
    X(177, nlogAnalysisFailed, "Failed to analyze nlogs.") \
    X(178, nlogBufferEnd, "Reached the end of the nLog buffer.") \
    X(179, invalidNlogEvent, "Not a valid nLog event.") \
    X(180, dieOffline, "Die offline. Data loss possible.") \
    X(181, criticalErrorDisableLogical, "Critical error caught by drive. Drive is in a disable logical state.") \
    X(182, potentialHardwareError, "Potentially critical hardware error.") \
    X(183, potentialNandError, "Potentially critical NAND error.") \
    X(184, potentialFirmwareError, "Potentially critical firmware error.") \
    X(185, dataLossLbaMismatch, "Data loss due to caught LBA mismatch.") \
    X(186, dataLossNandError, "Data loss due to NAND error(s).") \
    X(187, xorDisabling, "XOR disabling. Data loss will occur on the next NAND fatal event.") \
    X(188, wmiInitializeFailed, "Failed to initialize WMI.") \
    X(189, wmiQueryFailed, "Failed to query desired WMI object.") \
    X(190, wmiNextObjectFailed, "Failed to retrieve next WMI class object.") \
    X(191, logDataFailure, "Failure detected in log data.") \
    X(192, restrictedOnOsDrive, "Restricted feature on OS drive.") \
    X(193, noPartitionsForDriveLetter, "No partitions found for specified drive letter.") \
    X(194, directoryCreateFailed, "Failed to create directory.") \
    X(195, invalidNlogHeader, "Invalid Nlog Header.") \
    X(196, directoryMissing, "Directory does not exist.") \
    X(197, driveNotInDisableLogicalState, "Drive needs to be in disable logical state to run feature.") \
    X(198, backgroundProcessRunning, "Background process is running.") \
    X(199, backgroundProcessNotRunning, "Background process is not running.") \
    X(200, telemetryRetrieveFailed, "Failed to retrieve telemetry data.") \
    X(201, invalidAggregateThreshold, "Invalid Aggregate threshold given.") \
    X(202, invalidAggregateTime, "Invalid Aggregate Time given.") \
    X(203, aggregateDataRetrieveFailed, "Failed to retrieve Aggregate Data.") \
    X(204, invalidSerDesGroup, "Invalid SerDes group specified.") \
    X(205, invalidSerDesLane, "Invalid SerDes lane specified.") \
    X(206, alreadyLoggingToFile, "Already logging tool debug to file.") \
    X(207, deviceUnhealthy, "Device is unhealthy based on device status calculations.") \
    X(208, selfTestNotSupported, "Drive Self-Test Not Supported.") \
    X(209, selfTestInProgress, "Drive Self-Test Already In Progress.") \
    X(210, invalidMaxAddressSectorSize, "Invalid sector size for max address.") \
    X(211, firmwareUpdateNeedsReboot, "Firmware update successful. Please reboot to apply update.") \
    X(212, pcieLinkTestFailed, "PCIe link test failed.") \
    X(213, telemetryFileTooSmall, "Telemetry file size too small for valid telemetry data.") \
    X(214, telemetryObjectOverrun, "Telemetry object size overruns telemetry data size.") \
    X(215, featureStatus215, "Drive Self-Test failed.") \
    X(216, featureStatus216, "Invalid MultiPathIoCapabilities input.") \
    X(217, eventLoggingNotSupported, "Drive does not support Event Logging.")
// clang-format on
