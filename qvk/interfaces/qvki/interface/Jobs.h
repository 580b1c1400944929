/*
 * Gives one shared spelling for the job names, so that code naming a job and code comparing a name
 * use the same text. The constants are inline, so every source file that includes them refers to
 * the same string objects instead of getting its own copies. In a request the chosen name becomes
 * the name of the root object, so changing the text here changes what is sent, while renaming a
 * constant does not.
 */
#pragma once

#include <string>

namespace qvk
{
namespace interfaces
{
namespace qvki
{

// Names of the jobs the Interface library performs.
namespace jobs
{
inline const std::string AssertLog{"AssertLog"};
inline const std::string BackgroundProcessing{"BackgroundProcessing"};
inline const std::string BridgeNlog{"BridgeNlog"};
inline const std::string DIPM{"DIPM"};
inline const std::string Directives{"Directives"};
inline const std::string DriveSelfTest{"DriveSelfTest"};
inline const std::string EnduranceAnalyzer{"EnduranceAnalyzer"};
inline const std::string EnduranceManager{"EnduranceManager"};
inline const std::string EraseAssert{"EraseAssert"};
inline const std::string ErrorRecoveryControl{"ErrorRecoveryControl"};
inline const std::string EventLog{"EventLog"};
inline const std::string EyeDiagram{"EyeDiagram"};
inline const std::string FirmwareActivate{"FirmwareActivate"};
inline const std::string FirmwareUpdate{"FirmwareUpdate"};
inline const std::string ForceFlush{"ForceFlush"};
inline const std::string Format{"Format"};
inline const std::string GetFeature{"GetFeature"};
inline const std::string GPL{"GPL"};
inline const std::string HDATemperature{"HDATemperature"};
inline const std::string HealthMetrics{"HealthMetrics"};
inline const std::string HealthScan{"HealthScan"};
inline const std::string Identify{"Identify"};
// The constant and its text differ here: the name that goes into a request is "EnableEdrive", so a
// search for IEEE1667 in a request document will not find this job. Code must use the constant and
// not build the text from its identifier.
inline const std::string IEEE1667{"EnableEdrive"};
inline const std::string LatencyTracking{"LatencyTracking"};
inline const std::string LedActivity{"LedActivity"};
inline const std::string LowLevelFormat{"LowLevelFormat"};
inline const std::string MaxAddress{"MaxAddress"};
inline const std::string NamespaceManagement{"NamespaceManagement"};
inline const std::string NCQSupport{"NCQSupport"};
inline const std::string Nlog{"Nlog"};
inline const std::string NVMeAdminCommand{"NVMeAdminCommand"};
inline const std::string NVMeFeatures{"NVMeFeatures"};
// The text is "NVMeLog", without the "Get" of the constant. It is also distinct from "Nlog" and
// "BridgeNlog", so names have to be compared whole and not by their ending.
inline const std::string NVMeGetLog{"NVMeLog"};
inline const std::string Optimizer{"Optimizer"};
inline const std::string OrvexSSD{"OrvexSSD"};
inline const std::string PartitionInformation{"PartitionInformation"};
inline const std::string Performance{"Performance"};
inline const std::string PhyConfig{"PhyConfig"};
inline const std::string PhyCounters{"PhyCounters"};
inline const std::string PhySpeed{"PhySpeed"};
inline const std::string PowerGovernor{"PowerGovernor"};
inline const std::string PSIDRevert{"PSIDRevert"};
inline const std::string SCTFeatureControl{"SCTFeatureControl"};
inline const std::string SecurityInformation{"SecurityInformation"};
inline const std::string SMART{"SMART"};
inline const std::string SpreadSpectrumClocking{"SpreadSpectrumClocking"};
inline const std::string StandbyImmediate{"StandbyImmediate"};
inline const std::string SystemParser{"SystemParser"};
inline const std::string TelemetryLog{"TelemetryLog"};
inline const std::string TelemetryLogParse{"TelemetryLogParse"};
inline const std::string ThermalThrottle{"ThermalThrottle"};
inline const std::string TimeToReady{"TimeToReady"};
inline const std::string Trim{"Trim"};
inline const std::string WriteCache{"WriteCache"};
inline const std::string WriteSame{"WriteSame"};
} // namespace jobs

} // namespace qvki
} // namespace interfaces
} // namespace qvk
