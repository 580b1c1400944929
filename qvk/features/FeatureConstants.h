#pragma once

#include <cstdint>
#include <string>

// Fixed texts and numbers of the feature groups: the values that requests carry in the
// groups' properties (format types, log names, self-test modes, namespace actions) and the
// NVMe log page and Identify selectors. The texts are built before main and never change.

namespace qvk
{
namespace features
{
extern const std::string PROPERTY_NOT_FOUND;

namespace format
{
// Values of format::properties::Type.
namespace types
{
extern const std::string ATA_SANITIZE;
extern const std::string ATA_SECURE_ERASE;
extern const std::string DELETE_TYPE;
extern const std::string NVME_FORMAT;
} // namespace types
} // namespace format

namespace nvme_get_log
{
// NVMe log page names; each value equals its constant's name.
namespace log_names
{
extern const std::string ChangedNamespaceList;
extern const std::string CommandEffectsLog;
extern const std::string ErrorInfo;
extern const std::string FirmwareSlotInfo;
extern const std::string QueueMetrics;
extern const std::string SmartHealthInfo;
extern const std::string TemperatureStatistics;
extern const std::string PerformanceBooster;
} // namespace log_names

// NVMe log page identifiers, sent as decimal text in nvme_get_log::properties::LogId.
namespace log_ids
{
constexpr std::uint32_t ERROR_INFO = 1;
constexpr std::uint32_t SMART_HEALTH = 2;
constexpr std::uint32_t FIRMWARE_SLOT_INFO = 3;
constexpr std::uint32_t TEMP_STATISTICS = 0xC5;
constexpr std::uint32_t QUEUE_METRICS = 0xCB;
} // namespace log_ids
} // namespace nvme_get_log

namespace drive_self_test
{
// Values of drive_self_test::properties::Mode and TestType.
namespace constants
{
extern const std::string OFFLINE_MODE;
extern const std::string CAPTIVE_MODE;
extern const std::string TEST_TYPE_SHORT;
extern const std::string TEST_TYPE_EXTENDED;
extern const std::string TEST_TYPE_CONVEYANCE;
extern const std::string TEST_TYPE_VENDOR;
extern const std::string TEST_TYPE_STATUS;
extern const std::string TEST_TYPE_ABORT;
} // namespace constants
} // namespace drive_self_test

namespace namespace_management
{
// Values of namespace_management::properties::Action.
namespace actions
{
extern const std::string CREATE;
extern const std::string DELETE_ACTION;
extern const std::string ATTACH;
extern const std::string DETACH;
} // namespace actions
} // namespace namespace_management

namespace health_scan
{
extern const std::string HEALTH_SCAN_STATUS_CODE_NAME;
} // namespace health_scan

namespace identify
{
namespace nvme
{
// Controller or Namespace Structure (CNS) selectors of the NVMe Identify command, sent as
// decimal text in identify::properties::ControllerNamespaceStructure.
namespace structures
{
constexpr std::uint8_t CONTROLLER_DATA = 0x01;
constexpr std::uint8_t ATTACHED_NAMESPACE_LIST = 0x02;
constexpr std::uint8_t ALLOCATED_NAMESPACE_LIST = 0x10;
constexpr std::uint8_t NAMESPACE_DATA_WITH_NSID = 0x11;
constexpr std::uint8_t CONTROLLERS_ATTACHED_TO_NSID = 0x12;
constexpr std::uint8_t ALL_CONTROLLERS = 0x13;
} // namespace structures
} // namespace nvme
} // namespace identify
} // namespace features
} // namespace qvk
