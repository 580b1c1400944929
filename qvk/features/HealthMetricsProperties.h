/*
 * Holds one row list for health readings and passes it to the declaration macro, while
 * HealthMetricsProperties.cpp passes the same list to the definition macro, so both sides stay in
 * step from a single edit. The list emits nothing until it is given four row macros, and each row
 * picks one of them. PLAIN rows carry a name, a text and a type, and the UNIT row adds a unit.
 * ALIAS rows carry only a name and the namespace that owns the property, so their text and type
 * must be looked up there. Five of them point at the NVMeGetLog list, one at core and one at
 * endurance_analyzer.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the HealthMetrics job.
// clang-format off
#define QVK_HEALTH_METRICS_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                            \
    ALIAS(ControllerBusyTime, ::qvk::features::nvme_get_log::properties)                       \
    ALIAS(DataUnitsRead, ::qvk::features::nvme_get_log::properties)                            \
    ALIAS(DataUnitsWritten, ::qvk::features::nvme_get_log::properties)                         \
    ALIAS(HostReadCommands, ::qvk::features::nvme_get_log::properties)                         \
    ALIAS(HostWriteCommands, ::qvk::features::nvme_get_log::properties)                        \
    PLAIN(TotalLBAsRead, "Total LBAs Read", uint64)                                            \
    PLAIN(TotalLBAsWritten, "Total LBAs Written", uint64)                                      \
    PLAIN(AvailableSpare, "Available Spare", uint8)                                            \
    PLAIN(AvailableSpareBelowThreshold, "Available Spare Below Threshold", boolean)            \
    PLAIN(AverageNandEraseCycles, "Average NAND Erase Cycles", uint16)                         \
    PLAIN(CrcErrorCount, "CRC Error Count", uint64)                                            \
    ALIAS(DeviceStatus, ::qvk::core::properties)                                               \
    PLAIN(EndToEndErrorDetectionCount, "End-to-End Error Detection Count", uint64)             \
    ALIAS(EnduranceAnalyzer, ::qvk::features::endurance_analyzer::properties)                  \
    PLAIN(EraseFailCount, "Erase Fail Count", uint64)                                          \
    PLAIN(ErrorInfoLogEntries, "Number of Error Info Log Entries", string)                     \
    PLAIN(FailureLog, "Failure Log", string)                                                   \
    PLAIN(HighestLifetimeTemperature, "Highest Lifetime Temperature", uint64)                  \
    PLAIN(LowestLifetimeTemperature, "Lowest Lifetime Temperature", uint64)                    \
    PLAIN(MediaErrors, "Media Errors", string)                                                 \
    PLAIN(MaxNandEraseCycles, "Maximum NAND Erase Cycles", uint16)                             \
    PLAIN(MemoryBackupDeviceFailed, "MemoryBackupDeviceFailed", boolean)                       \
    PLAIN(MinNandEraseCycles, "Minimum NAND Erase Cycles", uint16)                             \
    PLAIN(PercentageUsed, "Percentage Used", uint8)                                            \
    PLAIN(PowerCycles, "Power Cycles", string)                                                 \
    PLAIN(PowerOnHours, "Power On Hours", string)                                              \
    PLAIN(ProgramFailCount, "Program Fail Count", uint64)                                      \
    PLAIN(ReadOnlyMode, "Read Only Mode", boolean)                                             \
    PLAIN(ReliabilityDegraded, "Reliability Degraded", boolean)                                \
    PLAIN(SMARTPrefail, "SMARTPrefail", string)                                                \
    PLAIN(SpecifiedPCBMaxOperatingTemp, "Specified PCB Maximum Operating Temperature", uint64) \
    PLAIN(SpecifiedPCBMinOperatingTemp, "Specified PCB Minimum Operating Temperature", uint64) \
    UNIT(Temperature, "Temperature", sint32, "Celsius")                                        \
    PLAIN(TemperatureThresholdExceeded, "Temperature Threshold Exceeded", boolean)             \
    PLAIN(ThermalThrottleCount, "Thermal Throttle Count", uint32)                              \
    PLAIN(ThermalThrottleStatus, "Thermal Throttle Status", uint8)                             \
    PLAIN(UnsafeShutdowns, "Unsafe Shutdowns", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace health_metrics
{
namespace properties
{
// The namespace is what keeps these names apart from equal names of other jobs. PowerCycles,
// PowerOnHours, MediaErrors and UnsafeShutdowns are string here but hexValue in nvme_get_log, and
// Temperature is sint32 here but uint16 there, so one cannot stand in for the other without
// checking the type. DataUnitsRead, by contrast, is an alias, and a change to its row in
// nvme_get_log concerns this job too. An ALIAS row to a new namespace also needs the header of
// that namespace included in the .cpp, as is done for the three used now.
QVK_PROPERTY_DECLARATIONS(QVK_HEALTH_METRICS_PROPERTY_ROWS)
} // namespace properties
} // namespace health_metrics
} // namespace features
} // namespace qvk
