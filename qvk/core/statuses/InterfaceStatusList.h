#pragma once

// Interface job outcomes (category 11); also the result codes of the Interface library.
// One row per code: X(code, factory, message).

// clang-format off
#define QVK_INTERFACE_STATUS_LIST(X) \
    X(1, invalidJobIdentifier, "Invalid job identifier") \
    X(2, noInputXml, "No input XML") \
    X(3, invalidJobName, "Invalid job name") \
    X(4, jobNotFound, "Job not found") \
    X(5, invalidMethodType, "Invalid method type") \
    X(6, invalidInput, "Invalid input") \
    X(7, notInitialized, "Not initialized") \
    X(8, invalidBufferSize, "Invalid buffer size") \
    X(9, blockedByRunningJob, "Blocked by running job") \
    X(10, invalidDriveIdentifier, "Invalid drive identifier")
// clang-format on
