/*
 * Keeps the self-test job's properties in one row list, which this header expands into
 * declarations and the matching source file into definitions, so a row added or removed here
 * changes both together.
 */
#pragma once

#include "qvk/features/PropertyRows.h"

// Properties of the DriveSelfTest job.
// clang-format off
#define QVK_DRIVE_SELF_TEST_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED)                     \
    PLAIN(TestType, "Test Type", string)                                                 \
    PLAIN(Mode, "Mode", string)                                                          \
    PLAIN(SelfTestStatus, "Self Test Status", string)                                    \
    PLAIN(SelfTestStatusCode, "Self Test Status Code", uint8)                            \
    PLAIN(SelfTestProgress, "Self Test Progress", uint8)                                 \
    PLAIN(ShortSelfTestEstimatedTime, "Short Self Test Estimated Time", uint16)          \
    PLAIN(ConveyanceSelfTestEstimatedTime, "Conveyance Self Test Estimated Time", uint8) \
    PLAIN(ExtendedSelfTestEstimatedTime, "Extended Self Test Estimated Time", uint16)
// clang-format on

namespace qvk
{
namespace features
{
namespace drive_self_test
{
namespace properties
{
// TestType and Mode are strings that take their values from drive_self_test::constants, for
// example "short" with "captive". The status has two separate rows, a string and a uint8 code.
QVK_PROPERTY_DECLARATIONS(QVK_DRIVE_SELF_TEST_PROPERTY_ROWS)
} // namespace properties
} // namespace drive_self_test
} // namespace features
} // namespace qvk
