/*
 * Lists the options of a scan job once, for the declarations here and the definitions in the .cpp.
 * The scan kinds are separate booleans rather than one enumerated value, so the list itself does
 * not stop several from being set together.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the HealthScan job.
// clang-format off
#define QVK_HEALTH_SCAN_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(StoreLogs, "Store Logs", boolean)                      \
    PLAIN(DataIntegrityScan, "Data Integrity Scan", boolean)     \
    PLAIN(HealthScan, "Health Scan", boolean)                    \
    PLAIN(FullScan, "Full Scan", boolean)                        \
    PLAIN(IncludeOS, "Include OS", boolean)                      \
    PLAIN(IncludeSystemInfo, "Include System Info", boolean)     \
    PLAIN(ReadScan, "Read Scan", boolean)                        \
    PLAIN(DirectoryPath, "DirectoryPath", string)                \
    PLAIN(Path, "Path", string)                                  \
    PLAIN(SpecificScan, "Specific Scan", boolean)                \
    PLAIN(LBA, "LBA", list_uint64)
// clang-format on

namespace qvk
{
namespace features
{
namespace health_scan
{
namespace properties
{
// LBA is the one list type here, list_uint64, so it can carry several 64-bit addresses. With no
// ALIAS rows, the .cpp needs only this header.
QVK_PROPERTY_DECLARATIONS(QVK_HEALTH_SCAN_PROPERTY_ROWS)
} // namespace properties
} // namespace health_scan
} // namespace features
} // namespace qvk
