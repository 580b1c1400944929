// Run-time constants of the drive feature: library names and search folders, the
// firmware module folder, the default and hidden property lists and the property prompts.
#pragma once

#include "tool/MessagePrompt.h"

#include <map>
#include <string>
#include <vector>

namespace zemta
{
namespace orvexssd
{

extern const std::string INTERFACE_LIBRARY_NAME;
extern const std::string LSI_ADAPTER_LIBRARY_NAME;
extern const std::string FIRMWARE_MODULES_FOLDER;

// Folder candidates, tried in order. The executable-folder entries are left out when the
// executable's folder cannot be determined: the library is never taken from the current folder.
// Built on first use, so that only a command that loads the library looks the folder up.
const std::vector<std::string>& INTERFACE_LIBRARY_CANDIDATES();
const std::vector<std::string>& LSI_ADAPTER_CANDIDATES();

extern const std::vector<std::string> FIRMWARE_MODULE_DIRS;
extern const std::vector<std::string> DEFAULT_SHOW_PROPERTIES;
extern const std::vector<std::string> HIDDEN_PROPERTIES;
extern const std::map<std::string, zemta::prompt::MessagePrompt> PROPERTY_PROMPTS;

// The candidate list for one file name: the executable folder (when known), then the fixed folder.
std::vector<std::string> buildCandidates(const std::string& executableFolder, const std::string& fixedFolder,
                                         const std::string& fileName);

} // namespace orvexssd
} // namespace zemta
