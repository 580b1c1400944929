/*
 * Walks a folder with the POSIX directory calls and hands back its entry names in byte order, so
 * that a test can compare them with a fixed list.
 */
#include "support/FolderEntries.h"

#include <dirent.h>

#include <algorithm>

namespace zemta
{
namespace testing
{

std::vector<std::string> folderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
    {
        return names;
    }
    while (const dirent* entry = ::readdir(listing))
    {
        // The name is copied at once, as the next readdir may overwrite the entry.
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
        {
            names.push_back(name);
        }
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace testing
} // namespace zemta
