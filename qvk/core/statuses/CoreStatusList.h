#pragma once

// Core outcomes (category 0).
// One row per code: X(code, factory, message).

// clang-format off
#define QVK_CORE_STATUS_LIST(X) \
    X(0, completedSuccessfully, "Completed successfully.") \
    X(1, notRun, "Not run.") \
    X(2, deviceHasPartitions, "Device has one or more partitions.") \
    X(3, deviceHasNoPartitions, "Device has no partitions.") \
    X(4, invalidDeviceIndex, "Provided device index is invalid. Device could not be found.") \
    X(5, invalidDeviceSerial, "Provided device serial is invalid. Device could not be found.") \
    X(6, invalidDevicePartition, "Provided device partition is invalid. Device could not be found.") \
    X(7, invalidDeviceId, "Provided device ID is invalid. Device could not be found.") \
    X(8, invalidDevicePath, "Provided device path is invalid. Device could not be found.") \
    X(9, partitionCheckFailed, "Unable to check if partition exists on the selected device.") \
    X(10, ataCommandProblem, "ATA command reported a problem.") \
    X(11, scsiCommandProblem, "SCSI command reported a problem.") \
    X(12, asyncCommandWaiting, "The asynchronous command is waiting for completion.") \
    X(13, commandHistoryEmpty, "Device's command history is empty.") \
    X(14, requestOutOfBounds, "Request is out of bounds.") \
    X(15, noAtaReturnDescriptor, "No ATA return descriptor found when attempting to get returned task file.") \
    X(16, notEnoughSenseData, "Not enough sense data for ATA return descriptor when attempting to get returned task file.") \
    X(17, noSenseData, "No sense data available when attempting to get returned task file.") \
    X(18, noScsiProtocolResult, "No protocol result available from the SCSI transfer.") \
    X(19, onlySmartCommandsSupported, "Unsupported command. Only SMART commands are supported by this CommandPath.") \
    X(20, onlyScsiCommandsSupported, "Unsupported command. Only SCSI commands are supported by this CommandPath.") \
    X(21, onlyAtaCommandsSupported, "Unsupported command. Only ATA commands are supported by this CommandPath.") \
    X(22, onlyBlockCommandsSupported, "Unsupported command. Only Block commands are supported by this CommandPath.") \
    X(23, invalidSasAddress, "Invalid SAS address found when attempting to send CSMI command.") \
    X(24, onlyNvmeCommandsSupported, "Unsupported command. Only NVMe commands are supported by this CommandPath.") \
    X(25, nvmeCommandProblem, "NVMe command reported a problem.") \
    X(26, blockCommandQueued, "Block command has been queued successfully.") \
    X(27, ataToScsiConversionFailed, "Unable to convert ATA command into an ATA-SCSI command.") \
    X(28, dllFunctionLoadFailed, "Failed to load function from the dll.") \
    X(29, cdbTooLarge, "The CDB is too large for this CommandPath.") \
    X(30, onlyMmioCommandsSupported, "Unsupported command. Only MMIO commands are supported by this CommandPath.") \
    X(31, onlyTcpCommandsSupported, "Unsupported command. Only TCP commands are supported by this CommandPath.") \
    X(32, onlyTgiCommandsSupported, "Unsupported command. Only TGI commands are supported by this CommandPath.") \
    X(33, onlyFmiCommandsSupported, "Unsupported command. Only FMI commands are supported by this CommandPath.") \
    X(34, notEnoughCompletionData, "Not enough data available when retrieving the NVMe completion entry.") \
    X(35, commandSetNotSupported, "Device does not support this command set.") \
    X(36, invalidArguments, "Invalid arguments.") \
    X(37, bufferTooSmall, "Provided buffer is not large enough.") \
    X(38, commandNotSupportedByPath, "The given command is not supported by this CommandPath.") \
    X(39, systemRescanFailed, "System rescan failed.") \
    X(40, invalidValueType, "Invalid value type provided for the attribute.") \
    X(41, ideModeFirmwareUpdate, "Your system is in IDE Mode making it incompatible with Windows-based firmware updates. Please use the Orvex Kestrune in DOS to complete the firmware update.") \
    X(42, aerCommandQueued, "AER command has been queued successfully.") \
    X(43, onlyGenericIoctlCommandsSupported, "Unsupported Command. Only Generic IOCTL commands are supported by this command path.") \
    X(44, unsupportedIdentifyCns, "Unsupported CNS value for NVMe Identify. The MSFT NVMe driver only supports Identify Namespace and Identify Controller.") \
    X(45, unsupportedQueryPropertyCommand, "Unsupported command sent towards IOCTL_STORAGE_QUERY_PROPERTY. The only supported commands via this flow are Identify, Get Log Page, and Get Features.") \
    X(46, commandNotSupportedByDriver, "The sent command is not supported by the MSFT NVMe driver. Consider using a different NVMe driver to pass down the command.") \
    X(47, commandNotSupportedBySpecReturn, "The sent command is not supported by Spec Return command path.") \
    X(48, noDriverProtocolResult, "No protocol result data was returned from the driver.") \
    X(49, unexpectedDataAmount, "The IO command passed, but did not return the expected amount of data.") \
    X(50, adminCommandNotSent, "The given admin command could not be sent down the given command path.") \
    X(53, noConnectionToClose, "There was no connection to close.") \
    X(54, fmiCommandProblem, "FMI command reported a problem.") \
    X(55, onlyOpenChannelCommandsSupported, "Unsupported command. Only Open-Channel SSD commands are supported by this CommandPath.") \
    X(56, invalidDevicePathSignature, "Invalid device path signature.") \
    X(57, noMatchingConnection, "A matching connection is not available to send the given command.")
// clang-format on
