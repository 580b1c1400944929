/*
 * Keeps the settings of the NVMe features job in one row list that feeds both the declarations
 * here and the definitions in the .cpp. Each row is PLAIN, so nothing is borrowed from another job
 * and no unit is attached to a value, not even to AggregationTime or TempThreshold. Types cannot
 * be guessed from the names: CoalescingDisable and WriteAtomicityDisableNormal read like switches
 * but are uint32, while VolatileWriteCacheEnabled is boolean.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the NVMeFeatures job.
// clang-format off
#define QVK_NVME_FEATURES_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                                         \
    PLAIN(AggregationThreshold, "Aggregation Threshold", uint32)                                           \
    PLAIN(AggregationTime, "Aggregation Time", uint32)                                                     \
    PLAIN(ArbitrationBurst, "Arbitration Burst", uint32)                                                   \
    PLAIN(CoalescingDisable, "Coalescing Disable", uint32)                                                 \
    PLAIN(DynamicMMIOEnabled, "Dynamic MMIO Enabled", boolean)                                             \
    PLAIN(FirmwareActivationNoticesConfiguration, "Firmware Activation Notices Configuration", boolean)    \
    PLAIN(HighPriorityWeightArbitration, "High Priority Weight Arbitration", uint32)                       \
    PLAIN(InterruptVector, "Interrupt Vector", uint32)                                                     \
    PLAIN(IOCompletionQueuesRequested, "IO Completion Queues Requested", uint32)                           \
    PLAIN(IOSubmissionQueuesRequested, "IO Submission Queues Requested", uint32)                           \
    PLAIN(LowPriorityWeightArbitration, "Low Priority Weight Arbitration", uint32)                         \
    PLAIN(MediumPriorityWeightArbitration, "Medium Priority Weight Arbitration", uint32)                   \
    PLAIN(NamespaceAttributeNoticesConfiguration, "Namespace Attribute Notices Configuration", boolean)    \
    PLAIN(NativeMaxLBA, "Native Max LBA", uint64)                                                          \
    PLAIN(NVMePowerState, "NVMe Power State", uint32)                                                      \
    PLAIN(Raw, "Raw", uint64)                                                                              \
    PLAIN(ResetCRCError, "Reset CRC Error", boolean)                                                       \
    PLAIN(SMBusAddress, "SM Bus Address", uint32)                                                          \
    PLAIN(SMARTHealthCriticalWarningsConfiguration, "SMART Health Critical Warnings Configuration", uint8) \
    PLAIN(TelemetryLogNoticesConfiguration, "Telemetry Log Notices Configuration", boolean)                \
    PLAIN(TempThreshold, "Temperature Threshold", sint32)                                                  \
    PLAIN(ThermalThrottleEnabled, "Thermal Throttle Enabled", boolean)                                     \
    PLAIN(TimeLimitedErrorRecovery, "Time Limited Error Recovery", uint32)                                 \
    PLAIN(VolatileWriteCacheEnabled, "Volatile Write Cache Enabled", boolean)                              \
    PLAIN(WriteAtomicityDisableNormal, "Write Atomicity Disable Normal", uint32)
// clang-format on

namespace qvk
{
namespace features
{
namespace nvme_features
{
namespace properties
{
// SMARTHealthCriticalWarningsConfiguration is a uint8, so it can hold up to eight separate flags,
// whereas the firmware, namespace and telemetry notices are one boolean each. TempThreshold is
// signed and can hold values below zero. Two names recur elsewhere without being aliases:
// NativeMaxLBA has an equal row in max_address that must be edited separately, and Raw is uint64
// here but boolean in partition_information, so qualify the name when both namespaces are in use.
QVK_PROPERTY_DECLARATIONS(QVK_NVME_FEATURES_PROPERTY_ROWS)
} // namespace properties
} // namespace nvme_features
} // namespace features
} // namespace qvk
