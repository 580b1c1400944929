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
// Why a write failed: the system's error number of the step that failed and, when a file written
// in place could not be given its old bytes back, the error number of that too (0: not needed, or
// the old bytes are back).
struct WriteFailure
{
    int error = 0;
    int restoreError = 0;
};

// Writing replaces an existing file as a whole (the old content stays when the write fails), or
// appends. The file keeps its owner, group, mode and access ACL, and one with more than one name
// is written in place. A file the caller may not write is refused, as opening it for writing would
// refuse it.
bool writeFile(const std::string& path, const std::string& text, bool append);
// An empty payload writes nothing and leaves an existing file untouched.
bool writeFile(const std::string& path, const Payload& data, bool append);
// As above; a failure says why.
bool writeFile(const std::string& path, const std::string& text, bool append, WriteFailure& failure);
bool writeFile(const std::string& path, const Payload& data, bool append, WriteFailure& failure);
// The reason of a failed write of path, to follow a message: ": No space left on device", and, when
// the old bytes could not be put back, what that leaves.
std::string describeFailure(const WriteFailure& failure, const std::string& path);

} // namespace files
} // namespace core
} // namespace qvk
