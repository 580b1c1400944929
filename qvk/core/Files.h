#pragma once

#include "qvk/core/Payload.h"

#include <cstdint>
#include <string>

namespace qvk
{
namespace core
{
namespace files
{

// True when the path can be opened for reading.
bool fileExists(const std::string& path);
// Stores the file's size; false (size untouched) when it cannot be opened.
bool getFileSize(const std::string& path, std::uint64_t& size);
// The whole content, bytes unchanged; "" when the file cannot be opened.
std::string readFile(const std::string& path);
// The whole content; an empty payload when the file cannot be read or holds 4 GiB or more.
Payload readBinaryFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& text, bool append);
// An empty payload writes nothing and leaves an existing file untouched.
bool writeFile(const std::string& path, const Payload& data, bool append);

} // namespace files
} // namespace core
} // namespace qvk
