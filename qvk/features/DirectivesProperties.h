#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the Directives job request (the NVMe Streams directive).
// clang-format off
#define QVK_DIRECTIVES_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)            \
    PLAIN(EnableStreams, "Enable Streams", boolean)                        \
    PLAIN(GetStatus, "Get Status", boolean)                                \
    PLAIN(IdentifyReturnParameters, "Identify Return Parameters", boolean) \
    PLAIN(NamespaceStreamsRequested, "NamespaceStreamsRequested", uint16)  \
    PLAIN(ReleaseStreams, "Release Streams", boolean)                      \
    PLAIN(ReleaseResources, "Release Resources", boolean)                  \
    PLAIN(StreamIdentifier, "Stream Identifier", uint8)                    \
    PLAIN(StreamsReturnParameters, "Streams Return Parameters", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace directives
{
namespace properties
{
QVK_PROPERTY_DECLARATIONS(QVK_DIRECTIVES_PROPERTY_ROWS)
} // namespace properties
} // namespace directives
} // namespace features
} // namespace qvk

// Streams directive answer: the Identify and Streams return parameters.
// clang-format off
#define QVK_DIRECTIVES_RETURN_PARAMETERS_ROWS(PLAIN, UNIT, ALIAS, KEYED)     \
    PLAIN(StreamsDirectiveSupported, "Streams Directive Supported", boolean) \
    PLAIN(StreamsDirectiveEnabled, "Stream Directive Enabled", boolean)      \
    PLAIN(MaxStreamsLimit, " Max Streams Limit", uint16)                     \
    PLAIN(NamespaceStreamsAllocated, "Namespace Streams Allocated", uint16)  \
    PLAIN(NamespaceStreamsOpen, "Namespace Streams Open", uint16)            \
    PLAIN(StreamSize, "Stream Size", uint32)                                 \
    PLAIN(StreamGranularitySize, "Stream Granularity Size", uint16)          \
    PLAIN(SubsystemStreamsAvailable, "Subsystem Streams Available", uint16)  \
    PLAIN(SubsystemStreamsOpen, "Subsystem Streams Open", uint16)
// clang-format on

namespace qvk
{
namespace features
{
namespace directives
{
namespace return_parameters
{
QVK_PROPERTY_DECLARATIONS(QVK_DIRECTIVES_RETURN_PARAMETERS_ROWS)
} // namespace return_parameters
} // namespace directives
} // namespace features
} // namespace qvk

// Streams directive answer: the Get Status data.
// clang-format off
#define QVK_DIRECTIVES_STATUS_ROWS(PLAIN, UNIT, ALIAS, KEYED) \
    PLAIN(OpenStreamCount, "Open Stream Count", uint16)       \
    PLAIN(StreamIdentifier, "Stream Identifier", uint16)
// clang-format on

namespace qvk
{
namespace features
{
namespace directives
{
namespace status
{
QVK_PROPERTY_DECLARATIONS(QVK_DIRECTIVES_STATUS_ROWS)
} // namespace status
} // namespace directives
} // namespace features
} // namespace qvk

// Streams directive answer: the result of Allocate Resources.
// clang-format off
#define QVK_DIRECTIVES_ALLOCATION_ROWS(PLAIN, UNIT, ALIAS, KEYED)            \
    PLAIN(NamespaceStreamsAllocated, "Namespace Streams Allocated", boolean)
// clang-format on

namespace qvk
{
namespace features
{
namespace directives
{
namespace allocation
{
QVK_PROPERTY_DECLARATIONS(QVK_DIRECTIVES_ALLOCATION_ROWS)
} // namespace allocation
} // namespace directives
} // namespace features
} // namespace qvk
