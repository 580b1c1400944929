/*
 * Gathers the request settings and the decoded results of an NVMe log read in one row list,
 * expanded here into declarations and in the .cpp into definitions. The first rows, from file to
 * LogPageOffset, describe what to read, and the rest mostly hold health values. This list is also
 * a source for others: HealthMetrics aliases ControllerBusyTime, DataUnitsRead, DataUnitsWritten,
 * HostReadCommands and HostWriteCommands from this namespace. Renaming or removing one of those
 * rows means changing the HealthMetrics list as well, and a new type or text has to suit both
 * jobs.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the NVMeGetLog job.
// clang-format off
#define QVK_NVME_GET_LOG_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                                                   \
    PLAIN(file, "file", string)                                                                                     \
    PLAIN(LogId, "Log Id", uint32)                                                                                  \
    ALIAS(NamespaceId, ::qvk::core::properties)                                                                     \
    PLAIN(NumDWORDs, "NumDWORDs", uint16)                                                                           \
    PLAIN(LogPageOffset, "Log Page Offset", uint64)                                                                 \
    PLAIN(AvailableSpare, "Available Spare Normalized percentage of the remaining spare capacity available", uint8) \
    PLAIN(AvailableSpareThreshold, "Available Spare Threshold Percentage", uint8)                                   \
    PLAIN(AvailableSpareWarning, "Available Spare Space has fallen below the threshold", boolean)                   \
    PLAIN(ControllerBusyTime, "Controller Busy Time", hexValue)                                                     \
    PLAIN(CriticalCompositeTemperatureTime, "Critical Composite Temperature Time", uint32)                          \
    PLAIN(CriticalWarnings, "Critical Warnings", uint8)                                                             \
    PLAIN(DataUnitsRead, "Data Units Read", hexValue)                                                               \
    PLAIN(DataUnitsWritten, "Data Units Written", hexValue)                                                         \
    PLAIN(HostReadCommands, "Host Read Commands", hexValue)                                                         \
    PLAIN(HostWriteCommands, "Host Write Commands", hexValue)                                                       \
    PLAIN(MediaErrors, "Media Errors", hexValue)                                                                    \
    PLAIN(NumErrorInfoLogEntries, "Number of Error Info Log Entries", hexValue)                                     \
    PLAIN(PercentageUsed, "Percentage Used", uint8)                                                                 \
    PLAIN(PowerCycles, "Power Cycles", hexValue)                                                                    \
    PLAIN(PowerOnHours, "Power On Hours", hexValue)                                                                 \
    PLAIN(ReadOnlyWarning, "Media is in a read-only mode", boolean)                                                 \
    PLAIN(ReliabilityWarning, "Device reliability has degraded", boolean)                                           \
    UNIT(Temperature, "Temperature", uint16, "Celsius")                                                             \
    PLAIN(TemperatureSensor1, "Temperature Sensor 1", uint16)                                                       \
    PLAIN(TemperatureSensor2, "Temperature Sensor 2", uint16)                                                       \
    PLAIN(TemperatureSensor3, "Temperature Sensor 3", uint16)                                                       \
    PLAIN(TemperatureSensor4, "Temperature Sensor 4", uint16)                                                       \
    PLAIN(TemperatureSensor5, "Temperature Sensor 5", uint16)                                                       \
    PLAIN(TemperatureSensor6, "Temperature Sensor 6", uint16)                                                       \
    PLAIN(TemperatureSensor7, "Temperature Sensor 7", uint16)                                                       \
    PLAIN(TemperatureSensor8, "Temperature Sensor 8", uint16)                                                       \
    PLAIN(TemperatureWarning, "Temperature has exceeded a critical threshold", boolean)                             \
    PLAIN(UnsafeShutdowns, "Unsafe Shutdowns", hexValue)                                                            \
    PLAIN(VolatileMemoryWarning, "Volatile memory backup device has failed", boolean)                               \
    PLAIN(WarningCompositeTemperatureTime, "Warning Composite Temperature Time", uint32)                            \
    PLAIN(QLCAverageCycles, "QLC Average Cycles", uint32)                                                           \
    PLAIN(QLCMaxCycles, "QLC Max Cycles", uint32)                                                                   \
    PLAIN(QLCMinCycles, "QLC Min Cycles", uint32)                                                                   \
    PLAIN(DSLCAverageCycles, "DSLC Average Cycles", uint32)                                                         \
    PLAIN(DSLCMaxCycles, "DSLC Max Cycles", uint32)                                                                 \
    PLAIN(DSLCMinCycles, "DSLC Min Cycles", uint32)
// clang-format on

namespace qvk
{
namespace features
{
namespace nvme_get_log
{
namespace properties
{
// The ten hexValue rows are counters that the NVMe health log stores in 128 bits, which is more
// than uint64 can hold, so do not narrow them to an integer type. CriticalWarnings is a whole
// uint8, and the five boolean warning rows exist beside it as properties of their own, so nothing
// in the list keeps the two forms in agreement. Only Temperature has a unit, Celsius; the eight
// sensor rows have none. Texts can differ between jobs for one name: AvailableSpare has a long
// descriptive text here and just "Available Spare" in health_metrics, so match by qualified name
// and not by text.
QVK_PROPERTY_DECLARATIONS(QVK_NVME_GET_LOG_PROPERTY_ROWS)
} // namespace properties
} // namespace nvme_get_log
} // namespace features
} // namespace qvk
