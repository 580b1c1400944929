// The names a folder holds, for tests that check which files a write left behind.
#pragma once

#include <string>
#include <vector>

namespace zemta
{
namespace testing
{

// The entries of the folder but "." and "..", sorted (file systems list them in orders of their
// own); none when it cannot be opened.
std::vector<std::string> folderEntries(const std::string& folder);

} // namespace testing
} // namespace zemta
