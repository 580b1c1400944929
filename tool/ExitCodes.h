// The codes a result carries; the tool exits with its result's code. The framework's own results
// carry the codes named in FrameworkConstants.h (a syntax error exits with SYNTAX_ERROR_CODE).
#pragma once

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"

#include <cstdint>

namespace zemta
{
namespace exit_codes
{
// Success, help, version, a cancelled prompt, a dump whose answer arrived without a failing status
// beside its drives, or no result.
constexpr std::int32_t SUCCESS = 0;
// The Interface library not found, not loadable, of the wrong version, lacking functions or not
// loaded; a fault of the framework or of the program itself.
constexpr std::int32_t LIBRARY_OR_FRAMEWORK_FAULT = cli::framework::FRAMEWORK_FAULT_CODE;
// No answer could be received.
constexpr std::int32_t NO_ANSWER = 2;
// The Interface or a status object of its answer reported a failure; a command without a handler.
constexpr std::int32_t INTERFACE_ERROR = cli::framework::NOT_IMPLEMENTED_CODE;
// An empty, unreadable or unparsable configuration file, or a rejected debug log file.
constexpr std::int32_t INVALID_CONFIGURATION = 4;
// A file was not written.
constexpr std::int32_t FILE_NOT_WRITTEN = 5;
// A value that is neither true nor false.
constexpr std::int32_t INVALID_TRUE_FALSE = 6;
// A property that is not given or does not exist.
constexpr std::int32_t PROPERTY_NOT_FOUND = 7;
// An invalid target or value.
constexpr std::int32_t INVALID_VALUE = 8;
// An answer that is not XML.
constexpr std::int32_t INVALID_ANSWER = 10;
} // namespace exit_codes
} // namespace zemta
