/*
 * Lists the format job's properties once, for both declaration and definition. Every row but one
 * carries its own text and type; NamespaceId is an ALIAS row that names ::qvk::core::properties
 * instead, so this list gives no text or type for it.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the Format job.
// clang-format off
#define QVK_FORMAT_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                        \
    PLAIN(Force, "Force", boolean)                                                 \
    PLAIN(Type, "Type", string)                                                    \
    PLAIN(EnhancedErase, "Enhanced Erase", boolean)                                \
    PLAIN(CryptoErase, "Crypto Erase", boolean)                                    \
    PLAIN(ReturnImmediately, "Return Immediately", boolean)                        \
    PLAIN(LBAFormat, "LBA Format", uint8)                                          \
    PLAIN(MetadataSettings, "Metadata Settings", uint8)                            \
    ALIAS(NamespaceId, ::qvk::core::properties)                                    \
    PLAIN(ProtectionInformation, "Protection Information", uint8)                  \
    PLAIN(ProtectionInformationLocation, "Protection Information Location", uint8) \
    PLAIN(SecureEraseSetting, "Secure Erase Setting", uint8)
// clang-format on

namespace qvk
{
namespace features
{
namespace format
{
namespace properties
{
// Type takes its value from format::types, for example "NVMeFormat". The source file includes
// DeviceProperties.h as well as this header before it expands the same rows.
QVK_PROPERTY_DECLARATIONS(QVK_FORMAT_PROPERTY_ROWS)
} // namespace properties
} // namespace format
} // namespace features
} // namespace qvk
