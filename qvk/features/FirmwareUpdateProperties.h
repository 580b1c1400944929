/*
 * Describes the firmware update properties as one row list that serves both the declarations here
 * and the definitions in the source file. Each row gives an identifier, a text name and a type
 * token, so CommitAction goes with "Commit Action" and uint8.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the FirmwareUpdate job.
// clang-format off
#define QVK_FIRMWARE_UPDATE_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)              \
    PLAIN(AdditionalModuleDirs, "Additional Module Directories", vectorOfStrings) \
    PLAIN(CommitAction, "Commit Action", uint8)                                   \
    PLAIN(FirmwareBinaryPayloads, "Firmware Binary Payloads", vectorOfPayloads)   \
    PLAIN(FirmwareFile, "Firmware File", string)                                  \
    PLAIN(FirmwareSlot, "Firmware Slot", uint8)                                   \
    PLAIN(TargetModuleAudience, "Target Module Audience", string)                 \
    PLAIN(Destination, "Destination", string)                                     \
    PLAIN(FirmwareUpdateAvailable, "Firmware Update Available", string)           \
    PLAIN(Package, "Package", vectorOfStrings)                                    \
    PLAIN(Source, "Source", string)                                               \
    PLAIN(Status, "Status", uint64)                                               \
    PLAIN(PPID, "PPID", string)                                                   \
    PLAIN(CustomMessage, "Custom Message", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace firmware_update
{
namespace properties
{
// Some row types are not what the names suggest: FirmwareUpdateAvailable is a string rather than a
// boolean, and Package is a vector of strings, while Status is a uint64.
QVK_PROPERTY_DECLARATIONS(QVK_FIRMWARE_UPDATE_PROPERTY_ROWS)
} // namespace properties
} // namespace firmware_update
} // namespace features
} // namespace qvk
