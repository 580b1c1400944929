/*
 * Holds the attribute names, category values and identifier names that XML elements are written
 * with and matched against. XmlConverter uses the same constants in both directions, so changing a
 * text here changes the XML it writes as well as the XML it accepts. The variables are inline, so
 * all source files that include the header share one object for each.
 */
#pragma once

#include <string>

namespace qvk
{
namespace core
{
namespace xml
{

// Attribute names of the kit's XML elements.
namespace tags
{
inline const std::string Category{"category"};
inline const std::string Description{"description"};
inline const std::string DisplayName{"displayName"};
inline const std::string Identifier{"identifier"};
inline const std::string Key{"key"};
inline const std::string MaxSize{"maxSize"};
inline const std::string Name{"name"};
inline const std::string Size{"size"};
inline const std::string Type{"type"};
inline const std::string Value{"value"};
} // namespace tags

// Values of the "category" attribute.
namespace categories
{
inline const std::string Attribute{"attribute"};
inline const std::string AttributeList{"attributeList"};
inline const std::string Command{"command"};
inline const std::string CommandPath{"commandPath"};
inline const std::string CommandHistory{"commandHistory"};
inline const std::string CommandPathList{"commandPathList"};
inline const std::string CommandResult{"commandResult"};
inline const std::string CommandSet{"commandSet"};
inline const std::string CommandSetList{"commandSetList"};
inline const std::string Connection{"connection"};
inline const std::string ConnectionList{"connectionList"};
inline const std::string Device{"device"};
inline const std::string DeviceList{"deviceList"};
// Starts with a capital, unlike the other categories. String comparison is case-sensitive, so the
// spelling matters.
inline const std::string Output{"Output"};
inline const std::string Partition{"partition"};
inline const std::string PartitionList{"partitionList"};
inline const std::string Payload{"payload"};
inline const std::string ProtocolResult{"protocolResult"};
inline const std::string Status{"status"};
} // namespace categories

// Kinds of drive identifier, and the names of a request's device elements.
namespace identifiers
{
// The text is plural although the constant is singular.
inline const std::string CSMIIdentifier{"CSMIIdentifiers"};
// Differs from categories::Device only by its capital letter, so the two cannot stand in for each
// other.
inline const std::string Device{"Device"};
inline const std::string Devices{"Devices"};
inline const std::string DriveId{"DriveId"};
inline const std::string DriveLetter{"DriveLetter"};
inline const std::string Index{"Index"};
inline const std::string Path{"Path"};
inline const std::string SerialNumber{"SerialNumber"};
} // namespace identifiers

} // namespace xml
} // namespace core
} // namespace qvk
