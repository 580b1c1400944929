/*
 * Declares one attribute function for each row of a list that the matching source expands again
 * into the definitions. The two controller rows use a list-of-strings type, while the other rows
 * hold a single string.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the SystemParser job.
// clang-format off
#define QVK_SYSTEM_PARSER_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                    \
    PLAIN(ComputerCPU, "Computer CPU", string)                                        \
    PLAIN(ComputerManufacturer, "Computer Manufacturer", string)                      \
    PLAIN(ComputerModel, "Computer Model", string)                                    \
    PLAIN(IDEController, "IDE Controller", vectorOfStrings)                           \
    PLAIN(OperatingSystem, "Operating System", string)                                \
    PLAIN(OperatingSystemVersion, "Operating System Version", string)                 \
    PLAIN(SCSIController, "SCSI Controller", vectorOfStrings)                         \
    KEYED(WindowsServicePack, "Windows Service Pack", "Windows Service Pack", string)
// clang-format on

namespace qvk
{
namespace features
{
namespace system_parser
{
namespace properties
{
// WindowsServicePack() is the exception in naming: its key is "Windows Service Pack" with blanks,
// so a lookup by function name would miss it.
QVK_PROPERTY_DECLARATIONS(QVK_SYSTEM_PARSER_PROPERTY_ROWS)
} // namespace properties
} // namespace system_parser
} // namespace features
} // namespace qvk
