// Every status the stand-in reports, in one table (Statuses.cpp).
#pragma once

#include <cstdint>

namespace zemta
{
namespace standin
{

// Ties a symbolic status id to the category, number and message text that an answer reports for
// it. Callers pass a StatusId, status hands back the entry by reference, and resultCode takes the
// number alone as the return value of an entry point. The same entry can also be turned into a
// status object of an answer document, where category and code appear as decimal text.
struct StatusEntry
{
    int32_t category;
    int32_t code;
    // Must not be null: building a status object makes a std::string of it.
    const char* message;
};

enum class StatusId
{
    Success,
    SetSuccess,
    // Interface catalogue (category 11): entry-point results and request faults.
    InvalidJobIdentifier,
    NoInputXml,
    InvalidJobName,
    JobNotFound,
    InvalidMethodType,
    InvalidInput,
    NotInitialized,
    InvalidBufferSize,
    BlockedByRunningJob,
    InvalidDriveIdentifier,
    // Core catalogue (category 0).
    InvalidDeviceIndex,
    InvalidDeviceSerial,
    InvalidDevicePath,
    InvalidValueType,
    // Feature catalogue (category 10).
    DriveDoesNotSupportFeature,
    NoDeviceSelected,
    MultipleDevicesSelected,
    InvalidPowerMode,
    InvalidTemperatureThreshold,
    FailedToRetrieveDeviceData,
    FeatureNotSupported,
    InvalidSmBusAddress,
    InvalidProperty,
    TooManyProperties,
    NoPropertiesSpecified,
    NoPropertyValue,
    InvalidMaxAddressValue,
    InvalidMaxAddressParameter,
    DipmNotSupported,
    WriteCacheNotSupported,
    InvalidPhySpeed,
    InvalidSctFeatureControlCommand,
    InvalidWriteCacheState,
    InvalidPliTestInterval,
    InvalidSectorSize,
    InvalidErrorRecoveryTimer,
    InvalidPhyConfigValue,
    FileWriteFailed,
    InvalidAggregateThreshold,
    InvalidAggregateTime,
    InvalidSerDesGroup,
    InvalidSerDesLane,
    InvalidLogId,
    InvalidSecureEraseSetting,
    InvalidLbaFormat,
    InvalidProtectionInformation,
    InvalidMetadataSettings,
    InvalidFormatType,
    SmartSelfTestNotSupported,
    InvalidSelfTestParameters,
    FirmwareIsCurrent,
    NoNamespaceId,
    NoNamespaceSize,
    InvalidNamespaceAction,
    InvalidNamespaceId,
    InvalidControllerList,
    DriveNotAsserted,
    InvalidMultiPathIoCapabilities,
    // Stays last: the enumerators count up from 0, so its value equals the number of statuses
    // before it.
    Count
};

const StatusEntry& status(StatusId id);

// The numeric result an entry point returns for a status.
inline int32_t resultCode(StatusId id)
{
    // The category is dropped, so equal codes of two catalogues would look the same to the caller.
    return status(id).code;
}

} // namespace standin
} // namespace zemta
