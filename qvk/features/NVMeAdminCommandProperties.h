/*
 * Describes the inputs and outputs of a raw NVMe admin command as one row list, expanded here and
 * again in the .cpp. The widths follow the command format: Opcode is 8 bits, each command dword is
 * 32 bits, and the PRP entries and metadata pointer are 64 bits. NamespaceId is shared from core
 * instead of being declared anew.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the NVMeAdminCommand job.
// clang-format off
#define QVK_NVME_ADMIN_COMMAND_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(DataIn, "Data In", boolean)                                   \
    PLAIN(DataOut, "Data Out", boolean)                                 \
    PLAIN(DataPayload, "Data Payload", bytepointer)                     \
    PLAIN(DWORD10, "DWORD10", uint32)                                   \
    PLAIN(DWORD11, "DWORD11", uint32)                                   \
    PLAIN(DWORD12, "DWORD12", uint32)                                   \
    PLAIN(DWORD13, "DWORD13", uint32)                                   \
    PLAIN(DWORD14, "DWORD14", uint32)                                   \
    PLAIN(DWORD15, "DWORD15", uint32)                                   \
    PLAIN(MetadataPointer, "Metadata Pointer", uint64)                  \
    ALIAS(NamespaceId, ::qvk::core::properties)                         \
    PLAIN(Opcode, "Opcode", uint8)                                      \
    PLAIN(PRPEntry1, "PRP Entry 1", uint64)                             \
    PLAIN(PRPEntry2, "PRP Entry 2", uint64)                             \
    PLAIN(Timeout, "Timeout", uint32)                                   \
    PLAIN(TransferBytes, "Transfer Bytes", uint32)                      \
    PLAIN(OutputData, "Output Data", bytepointer)                       \
    PLAIN(IsEnable, "Is Enable", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace nvme_admin_command
{
namespace properties
{
// DataPayload and OutputData are two distinct bytepointer properties, while MetadataPointer is a
// plain uint64. DWORD11 and DWORD12 also exist in get_feature with the same text and type, but as
// separate rows, so an edit here does not reach them.
QVK_PROPERTY_DECLARATIONS(QVK_NVME_ADMIN_COMMAND_PROPERTY_ROWS)
} // namespace properties
} // namespace nvme_admin_command
} // namespace features
} // namespace qvk
