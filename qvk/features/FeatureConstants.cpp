#include "qvk/features/FeatureConstants.h"

// All texts live in this one file so that they are built in a fixed order.

namespace qvk
{
namespace features
{
const std::string PROPERTY_NOT_FOUND = "Property not found";

namespace format
{
namespace types
{
const std::string ATA_SANITIZE = "ATASanitize";
const std::string ATA_SECURE_ERASE = "ATASecureErase";
const std::string DELETE_TYPE = "Delete";
const std::string NVME_FORMAT = "NVMeFormat";
} // namespace types
} // namespace format

namespace nvme_get_log
{
namespace log_names
{
const std::string ChangedNamespaceList = "ChangedNamespaceList";
const std::string CommandEffectsLog = "CommandEffectsLog";
const std::string ErrorInfo = "ErrorInfo";
const std::string FirmwareSlotInfo = "FirmwareSlotInfo";
const std::string QueueMetrics = "QueueMetrics";
const std::string SmartHealthInfo = "SmartHealthInfo";
const std::string TemperatureStatistics = "TemperatureStatistics";
const std::string PerformanceBooster = "PerformanceBooster";
} // namespace log_names
} // namespace nvme_get_log

namespace drive_self_test
{
namespace constants
{
const std::string OFFLINE_MODE = "offline";
const std::string CAPTIVE_MODE = "captive";
const std::string TEST_TYPE_SHORT = "short";
const std::string TEST_TYPE_EXTENDED = "extended";
const std::string TEST_TYPE_CONVEYANCE = "conveyance";
const std::string TEST_TYPE_VENDOR = "vendor";
const std::string TEST_TYPE_STATUS = "status";
const std::string TEST_TYPE_ABORT = "abort";
} // namespace constants
} // namespace drive_self_test

namespace namespace_management
{
namespace actions
{
const std::string CREATE = "create";
const std::string DELETE_ACTION = "delete";
const std::string ATTACH = "attach";
const std::string DETACH = "detach";
} // namespace actions
} // namespace namespace_management

namespace health_scan
{
const std::string HEALTH_SCAN_STATUS_CODE_NAME = "HealthScanStatusCode";
} // namespace health_scan
} // namespace features
} // namespace qvk
