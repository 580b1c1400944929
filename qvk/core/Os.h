#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvk
{
namespace core
{
namespace os
{

std::string getErrorText(std::int32_t errorNumber);
// Folder of the running program ending with "/"; "./" when it cannot be found.
std::string getExecutableDirectory();

// dlopen with RTLD_LAZY; null when the library cannot be loaded.
void* loadLibrary(const std::string& path);
// Address of a symbol of a loaded library; null when it has none.
void* getFunction(void* library, const std::string& name);
// Closes a file descriptor; returns the result of close.
int closeHandle(std::int32_t& descriptor);

// Both runners hand their text to the shell unchanged: pass trusted text only,
// never anything taken from the command line, a file or a drive.
//
// Runs "command arguments 2>&1"; returns its output without line feeds and stores
// the shell's exit status (1 when the command cannot be started).
std::string runCommand(const std::string& command, const std::string& arguments, std::int32_t& exitCode);
// Runs the command and appends every non-empty output line; false when it cannot be started.
bool runCommand(const std::string& command, std::vector<std::string>& lines);

} // namespace os
} // namespace core
} // namespace qvk
