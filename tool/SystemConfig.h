// The tool's configuration file: its location, its three settings and how it is
// read, judged and written.
#pragma once

#include "build_settings.h"
#include "qvk/core/Attribute.h"
#include "qvk/core/AttributeList.h"

#include <memory>
#include <string>

namespace zemta
{
namespace system
{

inline const std::string CONFIG_FILE_PATH = ZEMTA_HOME_DIR "zemta_config.xml";
inline const std::string ALTERNATE_CONFIG_FILE_PATH = CONFIG_FILE_PATH;
inline const std::string CONFIG_ROOT_NAME = "ZEMTA Config";
inline const std::string DEFAULT_LOG_FILE = ZEMTA_QVKI_LOG_FILE;

// The alternate path when a file exists there, else the standard one.
std::string getConfigFilePath();

// Definitions of the settings: key, display name, type "string", no value.
qvk::core::Attribute getEnableLogProperty();
qvk::core::Attribute getLogFileProperty();
qvk::core::Attribute getEnableLSIAdapterProperty();

// The stored text of a string value without its terminating zero byte; "" when empty.
std::string valueText(const qvk::core::Attribute& attribute);

// The stored text of the entry found for the key (case ignored) without its
// terminating zero byte; "" when absent or empty.
std::string settingText(const qvk::core::AttributeList& settings, const std::string& key);

// The settings of a configuration document; null when the text is not a valid
// configuration (any defect discards the whole file).
std::unique_ptr<qvk::core::AttributeList> parseConfig(const std::string& text);

// The document text of the settings, one line, no line end.
std::string configText(const qvk::core::AttributeList& settings);

// Replaces the configuration file as a whole; false when it was not written.
bool writeConfig(const qvk::core::AttributeList& settings);

} // namespace system
} // namespace zemta
