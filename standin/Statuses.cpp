/*
 * Holds the numbers and message text of each status in one constant table and hands out entries by
 * StatusId. The identifier serves directly as the index, so a lookup needs no search. That works
 * because two compile-time checks tie the table to the enumeration: one compares the number of
 * rows with StatusId::Count, the other compares the position of each row with its identifier. A
 * table that drifts from the enumeration stops the build instead of answering with the wrong text.
 */
#include "standin/Statuses.h"

#include <array>
#include <cstddef>

namespace zemta
{
namespace standin
{
namespace
{

// Pairs an entry with its identifier. The identifier is there for the order check at compile time;
// status() returns the entry alone.
struct Row
{
    StatusId id;
    StatusEntry entry;
};

// Rows stand in the order of StatusId, not in the order of their numbers, so {10, 4} may follow
// {10, 205}. To add a status, put the enumerator before Count and its row at the same position
// here. Identifiers need not differ in their numbers: Success and SetSuccess both carry 0 and 0
// and differ in the text, which is empty for SetSuccess.
constexpr Row ROWS[] = {
    {StatusId::Success, {0, 0, "Completed successfully."}},
    {StatusId::SetSuccess, {0, 0, ""}},
    {StatusId::InvalidJobIdentifier, {11, 1, "Invalid job identifier"}},
    {StatusId::NoInputXml, {11, 2, "No input XML"}},
    {StatusId::InvalidJobName, {11, 3, "Invalid job name"}},
    {StatusId::JobNotFound, {11, 4, "Job not found"}},
    {StatusId::InvalidMethodType, {11, 5, "Invalid method type"}},
    {StatusId::InvalidInput, {11, 6, "Invalid input"}},
    {StatusId::NotInitialized, {11, 7, "Not initialized"}},
    {StatusId::InvalidBufferSize, {11, 8, "Invalid buffer size"}},
    {StatusId::BlockedByRunningJob, {11, 9, "Blocked by running job"}},
    {StatusId::InvalidDriveIdentifier, {11, 10, "Invalid drive identifier"}},
    {StatusId::InvalidDeviceIndex, {0, 4, "Provided device index is invalid. Device could not be found."}},
    {StatusId::InvalidDeviceSerial, {0, 5, "Provided device serial is invalid. Device could not be found."}},
    {StatusId::InvalidDevicePath, {0, 8, "Provided device path is invalid. Device could not be found."}},
    {StatusId::InvalidValueType, {0, 40, "Invalid value type provided for the attribute."}},
    {StatusId::DriveDoesNotSupportFeature, {10, 3, "The selected drive does not support this feature."}},
    {StatusId::NoDeviceSelected, {10, 5, "No device selected."}},
    {StatusId::MultipleDevicesSelected, {10, 6, "Multiple devices selected."}},
    {StatusId::InvalidPowerMode, {10, 18, "Invalid power mode given. Valid modes are 0 1 and 2."}},
    {StatusId::InvalidTemperatureThreshold, {10, 19, "Invalid temperature threshold given."}},
    {StatusId::FailedToRetrieveDeviceData, {10, 33, "Failed to retrieve data from selected device."}},
    {StatusId::FeatureNotSupported, {10, 34, "Feature is not supported."}},
    {StatusId::InvalidSmBusAddress, {10, 35, "Invalid SM Bus address."}},
    {StatusId::InvalidProperty, {10, 36, "Invalid property specified."}},
    {StatusId::TooManyProperties, {10, 37, "Too many properties specified for this feature."}},
    {StatusId::NoPropertiesSpecified, {10, 38, "No properties specified for this feature."}},
    {StatusId::NoPropertyValue, {10, 39, "No value associated with specified property."}},
    {StatusId::InvalidMaxAddressValue,
     {10, 42,
      "Invalid max address value. Please select a positive value less than or equal to the native max LBA."}},
    {StatusId::InvalidMaxAddressParameter,
     {10, 43,
      "Invalid parameter for max address feature. Supported parameters are capacity, native, percent, and "
      "value."}},
    {StatusId::DipmNotSupported, {10, 47, "Drive does not support DIPM."}},
    {StatusId::WriteCacheNotSupported, {10, 48, "Drive does not support Write Cache."}},
    {StatusId::InvalidPhySpeed, {10, 51, "Invalid PHY speed given. Supported values are: 1.5 3.0 and 6.0."}},
    {StatusId::InvalidSctFeatureControlCommand, {10, 56, "Invalid SCT Feature Control command."}},
    {StatusId::InvalidWriteCacheState,
     {10, 57, "Invalid write cache state option given. Valid options are: 1 2 and 3."}},
    {StatusId::InvalidPliTestInterval,
     {10, 58, "Invalid value given for PLI test time interval. Valid values are: 0-6 (inclusive)."}},
    {StatusId::InvalidSectorSize, {10, 59, "Invalid sector size."}},
    {StatusId::InvalidErrorRecoveryTimer, {10, 62, "Invalid Error Recovery Timer value."}},
    {StatusId::InvalidPhyConfigValue,
     {10, 89, "Invalid PHY Config value given. Supported values are: 0 1 2 and 3."}},
    {StatusId::FileWriteFailed, {10, 168, "Failed to write to file."}},
    {StatusId::InvalidAggregateThreshold, {10, 201, "Invalid Aggregate threshold given."}},
    {StatusId::InvalidAggregateTime, {10, 202, "Invalid Aggregate Time given."}},
    {StatusId::InvalidSerDesGroup, {10, 204, "Invalid SerDes group specified."}},
    {StatusId::InvalidSerDesLane, {10, 205, "Invalid SerDes lane specified."}},
    {StatusId::InvalidLogId, {10, 4, "Invalid log ID given."}},
    {StatusId::InvalidSecureEraseSetting, {10, 27, "Invalid setting for secure erase."}},
    {StatusId::InvalidLbaFormat, {10, 28, "Invalid LBA format."}},
    {StatusId::InvalidProtectionInformation, {10, 29, "Invalid protection information value."}},
    {StatusId::InvalidMetadataSettings, {10, 31, "Invalid metadata settings."}},
    {StatusId::InvalidFormatType,
     {10, 32,
      "Invalid format type. Supported types are ATA sanitize, ATA secure erase, delete, and NVMe format."}},
    {StatusId::SmartSelfTestNotSupported, {10, 44, "The selected device does not support SMART Self-Test."}},
    {StatusId::InvalidSelfTestParameters, {10, 46, "Invalid parameter(s) for drive self test feature."}},
    {StatusId::FirmwareIsCurrent,
     {10, 64, "The selected Orvex SSD contains current firmware as of this tool release."}},
    {StatusId::NoNamespaceId, {10, 76, "No namespace ID given."}},
    {StatusId::NoNamespaceSize, {10, 78, "No namespace size given."}},
    {StatusId::InvalidNamespaceAction,
     {10, 79,
      "Invalid namespace management action. Supported actions are create, delete, attach, and detach."}},
    {StatusId::InvalidNamespaceId, {10, 80, "Invalid namespace ID given."}},
    {StatusId::InvalidControllerList, {10, 88, "The controller list provided is invalid."}},
    {StatusId::DriveNotAsserted, {10, 172, "Drive is not asserted."}},
    {StatusId::InvalidMultiPathIoCapabilities, {10, 216, "Invalid MultiPathIoCapabilities input."}},
};

// Relies on Count standing after the real statuses, so that its value equals how many there are.
// An enumerator placed behind it would not be counted and would have no row.
constexpr std::size_t COUNT = static_cast<std::size_t>(StatusId::Count);
// Catches a forgotten or surplus row. The order check below walks COUNT rows, so on its own it
// would not notice an extra row at the end.
static_assert(sizeof(ROWS) / sizeof(ROWS[0]) == COUNT, "one row per status");

// Walks the table and compares each identifier's value with its position. If the first two rows
// changed places, position 0 would hold SetSuccess, whose value is 1, and the result would be
// false. Being constexpr, it can run inside the static_assert below and costs nothing at run time.
constexpr bool rowsInOrder()
{
    for (std::size_t i = 0; i < COUNT; ++i)
    {
        if (static_cast<std::size_t>(ROWS[i].id) != i)
        {
            return false;
        }
    }
    return true;
}
// Needed besides the row count: two swapped rows leave the count right, yet each of the two
// statuses would answer with the other's numbers and text.
static_assert(rowsInOrder(), "rows follow the order of StatusId");

} // namespace

// Returns a reference into the constant table, which lasts as long as the program, so callers may
// keep it. The id must be a real status: Count, or a number cast to StatusId from beyond it, would
// index past the last row, and nothing tests for that at run time.
const StatusEntry& status(StatusId id)
{
    return ROWS[static_cast<std::size_t>(id)].entry;
}

} // namespace standin
} // namespace zemta
